#pragma once
// Script steps for the texts on screen, as the fonts the frames are drawn with measure them:
//
//   expect-texts-fit [WHERE]   every drawn text fits its box: none runs past its sides, has more
//                              lines than the box holds or was cut; the failure names each one
//                              (WHERE, e.g. "pause popup", goes in front of the message)
//   list-texts                 logs every drawn text with its box and the size it needs
#include "engine/Result.h"

namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora::TextSteps {
// The texts of the driver's scene that do not fit, one line each; empty when all fit.
std::string TextsNotFitting(eng::TestDriver& driver);
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace zellora::TextSteps
