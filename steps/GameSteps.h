#pragma once
// The game's script steps and the pointer-driven solver behind them. Programs and tests that use
// these link the engine's test driver too.
//
//   play PACKAGE STAGE | solve-step | solve | solve-keys | hold-piece | let-go
//   expect-page NAME | expect-popup NAME|none | expect-locked true|false (input held by a fade)
//   expect-board cleared true|false | expect-board covered N | expect-board free N
//   expect-piece N tray|COL ROW [turns T] (piece N from 0, as the scene names them: Root_N)
//   expect-hints none|N... (the solution pieces whose hints are shown)
//   expect-clear-of-board PATH (the control's screen rectangle overlaps no free or fixed cell of
//   the board shown)
//   expect-wallet KEY N
//   expect-record level PACKAGE STAGE clear|open|locked|none
//   expect-record package PACKAGE clear|open|none
#include "engine/Result.h"

namespace eng {
class ScriptRunner;
class TestDriver;
}  // namespace eng

namespace zellora {

class PuzzleCtrl;

namespace GameSteps {
// Carries the next solution piece from wherever it lies to its place through pointer events,
// turning it first by taps on Rotate levels. Fails, saying why, when nothing can be placed.
eng::Status SolveStep(eng::TestDriver& driver, PuzzleCtrl& ctrl);
// As SolveStep, but the piece stays held over its place, its shadow on the board.
eng::Status HoldPiece(eng::TestDriver& driver, PuzzleCtrl& ctrl);
// Solve steps until the level is cleared.
eng::Status Solve(eng::TestDriver& driver, PuzzleCtrl& ctrl);
// Solves the level with key presses only: Tab to each piece, R to turn it, Enter to pick it up,
// the arrows to its place and Enter to drop it; pieces in the way are put back with Escape.
eng::Status SolveKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl);
// Adds the steps above to a runner (the menus' steps are MenuSteps::Register's).
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver);
}  // namespace GameSteps

}  // namespace zellora
