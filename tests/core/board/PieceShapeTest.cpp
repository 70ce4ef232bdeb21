#include "core/board/PieceShape.h"

#include <gtest/gtest.h>

namespace zellora {
namespace {

// Cells of a board 6 columns wide, as (column, row).
ByteArray At(std::initializer_list<std::pair<int, int>> cells) {
    ByteArray out;
    for (auto [x, y] : cells) out.push_back(static_cast<uint8_t>(x + y * 6));
    return out;
}

TEST(PieceShapeTest, OneShapeWhereverItLiesAndTurnedOnlyWhenAsked) {
    // A pair across a column boundary: moved one column on, the offset rows change, the shape not.
    ByteArray pair = At({{0, 0}, {1, 0}});
    ByteArray moved = At({{1, 1}, {2, 2}});
    ByteArray standing = At({{3, 0}, {3, 1}});
    struct Case {
        const char* name;
        ByteArray a, b;
        bool anyTurn, same;
    };
    std::vector<Case> cases = {
        {"moved by an odd column", pair, moved, false, true},
        {"turned, unturned compare", pair, standing, false, false},
        {"turned, any turn", pair, standing, true, true},
        {"other sizes", pair, At({{0, 0}}), true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShapeOf(c.a, 6, c.anyTurn) == ShapeOf(c.b, 6, c.anyTurn), c.same) << c.name;
    EXPECT_TRUE(ShapeOf({}, 6).empty());
    EXPECT_EQ(ShapeOf(At({{2, 0}}), 0), (PieceShape{{0, 0}}));
}

}  // namespace
}  // namespace zellora
