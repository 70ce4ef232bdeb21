#pragma once
// Script steps for the texts on screen, as the fonts the frames are drawn with measure them:
//
//   expect-texts-fit [WHERE]   every drawn text fits its box: none runs past its sides, has more
//                              lines than the box holds or was cut; the failure names each one
//                              (WHERE, e.g. "pause popup", goes in front of the message)
//   lengthen-texts PERCENT     from now on expect-texts-fit measures every text's words made
//                              PERCENT longer (accented), as a longer language would show them
//   list-texts                 logs every drawn text with its box and the size it needs (made
//                              longer after lengthen-texts)
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora::TextSteps {
// Each word of two letters or more made `percent` longer by letters of its own, accented; colour
// tags, numbers and signs stay as they are.
std::string Lengthen(std::string_view text, int percent);
// The texts of the driver's scene that do not fit (their words made `percent` longer), one line
// each; empty when all fit.
std::string TextsNotFitting(eng::TestDriver& driver, int percent = 0);
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace zellora::TextSteps
