#pragma once
// Script steps of endless play:
//
//   open-endless MODE DIFFICULTY    from the main page, taps Endless, the mode and the difficulty
//   play-code CODE                  opens the level of a code on the play page, as --play-code does
//   enter-code CODE                 on the endless page, taps the code box, types CODE and Return
//   expect-code CODE|any            the play page shows that code (any: some code)
//   expect-fingerprint HEX          the level on the play page has that fingerprint (what
//                                   zellora-levels endless prints), so two builds made the same board
namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora::EndlessSteps {
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace zellora::EndlessSteps
