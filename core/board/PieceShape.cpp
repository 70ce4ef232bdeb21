/*
 * Reduces a piece's cells to a comparable form by turning, sorting and shifting them; among
 * several turns the lexicographically least list wins.
 */
#include "core/board/PieceShape.h"

#include <algorithm>

#include "core/board/Hex.h"

namespace zellora {

PieceShape ShapeOf(const ByteArray& cells, int32_t width, bool anyTurn) {
    const int32_t columns = std::max(width, 1);
    PieceShape best;
    for (int turn = 0; turn < (anyTurn ? 6 : 1); ++turn) {
        PieceShape shape;
        shape.reserve(cells.size());
        for (uint8_t c : cells) {
            Hex::Axial a = Hex::TurnAxial(Hex::ToAxial(Point(c % columns, c / columns)), turn);
            shape.emplace_back(a.q, a.r);
        }
        std::sort(shape.begin(), shape.end());
        if (!shape.empty()) {
            // A copy, not a reference: the loop's first pass sets the front cell to (0, 0), which
            // would leave the rest unshifted.
            auto first = shape.front();
            for (auto& cell : shape) cell = {cell.first - first.first, cell.second - first.second};
        }
        if (turn == 0 || shape < best) best = std::move(shape);
    }
    return best;
}

}  // namespace zellora
