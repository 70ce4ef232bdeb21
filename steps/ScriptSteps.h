#pragma once
// Every script step of the game in one call, for the game program and the tests that play it: the
// game's (GameSteps.h), the menus' (MenuSteps.h) and, where the editor page is built, the editor's
// (EditorSteps.h). Each step is registered once, by the library it belongs to.
namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora::ScriptSteps {
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace zellora::ScriptSteps
