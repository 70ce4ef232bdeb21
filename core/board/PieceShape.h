#pragma once
// A piece's shape as the player sees it, the same wherever it lies on a board `width` columns
// wide: its cells in axial form (column, row less half the column), sorted, less the first. Offset
// addresses would not do: a move by an odd number of columns changes their row steps. The
// generators' repeat rule, the endless decoys and the package findings all compare shapes by it.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/board/ByteArray.h"

namespace zellora {

using PieceShape = std::vector<std::pair<int32_t, int32_t>>;

// With `anyTurn`, the least of the six turned forms: one shape however the piece is turned.
PieceShape ShapeOf(const ByteArray& cells, int32_t width, bool anyTurn = false);

}  // namespace zellora
