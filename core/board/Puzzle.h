#pragma once
// A level's puzzle as the catalogue stores it: the pieces' cells, the fixed cells, the board's
// size, the tray order and colours, the decoys and the start turns.
#include <cstdint>
#include <vector>

#include "core/board/ByteArray.h"

namespace zellora {

struct Puzzle {
    // Piece i lists its cells as board cell indices (x + y * width); the first cell is the anchor.
    std::vector<ByteArray> blocks;
    // Empty when the level has no fixed cells.
    ByteArray fixblocks;
    int32_t width = 0;
    int32_t height = 0;
    // Tray slot k holds piece index[k]; piece i is drawn in colour index[i].
    ByteArray index;
    bool isFake = false;
    int32_t fakeCount = 0;
    bool isRotate = false;
    // One turn (0..5, x 60 degrees counter-clockwise) per tray slot; empty unless isRotate.
    ByteArray rotateIndex;

    // Solution pieces are all pieces but the trailing decoys of a Fake level.
    int32_t SolutionCount() const { return static_cast<int32_t>(blocks.size()) - (isFake ? fakeCount : 0); }
};

}  // namespace zellora
