#pragma once
// Script steps for the editor page, for tests and automation:
//
//   editor-set FIELD VALUE          a conditions field by its name (packageName also opens it)
//   editor-command switch-view | load N | swap N M | delete N | shuffle N | generate N |
//                  generate-at N | update-info | cancel
//                                   as the panel's buttons run them; positions from 1 (generate N:
//                                   the new level shown afterwards); a generation goes on over the
//                                   frames after, and cancel ends it keeping what it made
//   wait-generation [MADE]          frames until the generation under way has made MADE levels or
//                                   ended (without MADE: until it ends)
//   paint left|right|middle COL ROW [COL ROW]
//                                   a press on the edit grid's cell, a drag through the cells in
//                                   between and a release, through pointer events
//   tap-panel LABEL                 moves to the panel's button or field (a text field by its
//                                   label: package, name, description) and taps it; `type` and
//                                   `key` then write into a text field
//   expect-editor-view play|edit | expect-editor-cells N | expect-package-levels N
//                                   the view shown, the free cells drawn, the levels of the
//                                   package file as it stands on disk
namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora {
namespace EditorSteps {
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace EditorSteps
}  // namespace zellora
