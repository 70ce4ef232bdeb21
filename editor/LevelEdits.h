#pragma once
// A designer's hand edits of one level, as plain data: a cell moved to a neighbouring piece, a
// piece split or two merged, a Rotate level's start turns, decoys marked and unmarked. Each edit
// returns the edited level or says why it cannot be made; the edited level may still break a rule
// (a piece cut in two, say), which the solver's verdict then shows.
#include <cstdint>

#include "core/Level.h"
#include "core/board/Hex.h"
#include "engine/Result.h"

namespace zellora {

namespace LevelEdits {

// The cell (column, row) leaves its piece for `piece`, which it must touch.
eng::Result<Level> MoveCell(const Level& level, Point cell, int32_t piece);
// The cell leaves its piece as a new piece of its own, put before the decoys.
eng::Result<Level> SplitAt(const Level& level, Point cell);
// Piece `from` joins piece `into`; the two must touch. Both must be real pieces or both decoys.
eng::Result<Level> Merge(const Level& level, int32_t into, int32_t from);
// The tray slot's start turn goes one step further (Rotate levels only).
eng::Result<Level> TurnStart(const Level& level, int32_t slot);
// A real piece becomes a decoy, or a decoy a real piece; the level is Fake while it has decoys.
eng::Result<Level> ToggleDecoy(const Level& level, int32_t piece);

// The piece holding the cell, or -1.
int32_t PieceAt(const Level& level, Point cell);

}  // namespace LevelEdits

}  // namespace zellora
