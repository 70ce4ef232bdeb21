#pragma once
// Small hand-made levels for the solver's tests: pieces given as (column, row) cells.
#include <utility>
#include <vector>

#include "core/Level.h"

namespace zellora {

using Cells = std::vector<std::pair<int, int>>;

// Colours and tray order in piece order; Rotate levels start unturned; the last `fakes` pieces
// are decoys.
inline Level MakeLevel(int w, int h, const std::vector<Cells>& pieces, bool rotate = false, int fakes = 0) {
    Level level;
    level.width = w;
    level.height = h;
    for (const auto& piece : pieces) {
        ByteArray cells;
        for (auto [x, y] : piece) cells.push_back(static_cast<uint8_t>(x + y * w));
        level.blocks.push_back(cells);
    }
    for (size_t i = 0; i < pieces.size(); ++i) level.index.push_back(static_cast<uint8_t>(i));
    level.isRotate = rotate;
    if (rotate) level.rotateIndex.assign(pieces.size(), 0);
    level.isFake = fakes > 0;
    level.fakeCount = fakes;
    return level;
}

}  // namespace zellora
