#pragma once
// One move of the player's on a level in play, as plain data: a piece placed, picked up off the
// board or turned, the board replayed, a hint shown. LevelInPlay makes moves on its board and keeps
// them as the list that undo, redo, a resume and the records of play read.
#include <cstdint>

#include "core/board/Hex.h"

namespace zellora {

struct Move {
    enum class Kind : uint8_t {
        // The piece's anchor onto the board cell `at` (from the tray or from another place).
        Place,
        // The piece off the board, back to the tray.
        PickUp,
        // The piece, resting in the tray, turned to `turns` (60-degree steps counter-clockwise from
        // the solution's orientation, 0..5).
        Turn,
        // Every piece back to the tray; turns and hints stay.
        Replay,
        // The solution place of the piece shown.
        Hint,
    };

    Kind kind = Kind::Replay;
    // The piece moved; -1 for a replay.
    int32_t piece = -1;
    Point at;
    int32_t turns = 0;

    static Move Place(int32_t piece, Point at) { return {Kind::Place, piece, at, 0}; }
    static Move PickUp(int32_t piece) { return {Kind::PickUp, piece, {}, 0}; }
    static Move Turn(int32_t piece, int32_t turns) { return {Kind::Turn, piece, {}, turns}; }
    static Move Replay() { return {}; }
    static Move Hint(int32_t piece) { return {Kind::Hint, piece, {}, 0}; }

    bool operator==(const Move& o) const {
        return kind == o.kind && piece == o.piece && (kind != Kind::Place || at == o.at) &&
               (kind != Kind::Turn || turns == o.turns);
    }
};

}  // namespace zellora
