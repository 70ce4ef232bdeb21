#include "core/board/Hex.h"

#include <gtest/gtest.h>

#include <vector>

namespace zellora {
namespace {

TEST(HexTest, AxialStepsMatchTheGridTranslation) {
    // Moving a cell with its anchor must agree with the grid's own rigid move on both parities,
    // negative columns included.
    for (int ax = -2; ax < 4; ++ax)
        for (int tx = -1; tx < 5; ++tx)
            for (int cx = -3; cx < 4; ++cx) {
                Point anchor(ax, 3), target(tx, 5), cell(cx, 2);
                Hex::Axial a = Hex::ToAxial(anchor), t = Hex::ToAxial(target), c = Hex::ToAxial(cell);
                Point moved = Hex::FromAxial({c.q - a.q + t.q, c.r - a.r + t.r});
                EXPECT_EQ(moved, Hex::Translate(cell, anchor, target)) << ax << " " << tx << " " << cx;
                EXPECT_EQ(Hex::FromAxial(c), cell);
            }
}

TEST(HexTest, SixTurnsVisitTheSixNeighboursCounterClockwise) {
    // Up, then upper left, lower left, down, lower right, upper right: on both column parities.
    for (Point pivot : {Point(0, 0), Point(1, 0), Point(-1, 2)}) {
        std::vector<Point> seen;
        Point up = Hex::Neighbour(pivot, Hex::Direction::Up);
        for (int t = 0; t < 6; ++t) seen.push_back(Hex::Turn(up, pivot, t));
        using D = Hex::Direction;
        std::vector<Point> expected;
        for (D d : {D::Up, D::UpperLeft, D::LowerLeft, D::Down, D::LowerRight, D::UpperRight})
            expected.push_back(Hex::Neighbour(pivot, d));
        EXPECT_EQ(seen, expected) << pivot.x << "," << pivot.y;
        EXPECT_EQ(Hex::Turn(up, pivot, 6), up);
        EXPECT_EQ(Hex::Turn(up, pivot, -1), Hex::Turn(up, pivot, 5));
    }
}

TEST(HexTest, BoundsHoldTheExtremesOfTheCentres) {
    Hex::Bounds b;
    EXPECT_TRUE(b.Empty());
    b.Add(1, -2);
    b.Add(-3, 4);
    b.Add(0, 0);
    EXPECT_FALSE(b.Empty());
    EXPECT_FLOAT_EQ(b.minX, -3);
    EXPECT_FLOAT_EQ(b.maxX, 1);
    EXPECT_FLOAT_EQ(b.minY, -2);
    EXPECT_FLOAT_EQ(b.maxY, 4);
    EXPECT_FLOAT_EQ(b.MiddleX(), -1);
    EXPECT_FLOAT_EQ(b.MiddleY(), 1);
}

// A hexagon 2 across its corners and 1.732 across its flat sides, centred on (0, 0): its corners
// are (+-1, 0) and (+-0.5, +-0.866), so the corners of its bounding box lie outside it.
TEST(HexTest, AHexagonOverlapsABoxOnlyWhereTheyShareAnArea) {
    struct Case {
        const char* what;
        Hex::Box box;
        bool overlaps;
    } cases[] = {
        {"a box inside", {-0.2f, -0.2f, 0.2f, 0.2f}, true},
        {"a box around it", {-5, -5, 5, 5}, true},
        {"a box over the right corner", {0.9f, -0.1f, 2, 0.1f}, true},
        {"a box touching the right corner", {1, -1, 2, 1}, false},
        {"a box on the top side", {-0.1f, 0.8f, 0.1f, 2}, true},
        {"a box touching the top side", {-0.1f, 0.866f, 0.1f, 2}, false},
        {"a box in the bounding box's corner, off the slanted side", {0.85f, 0.7f, 1, 0.866f}, false},
        {"a box reaching over the slanted side", {0.6f, 0.5f, 1, 0.866f}, true},
        {"a box in the lower left corner of the bounding box", {-1, -0.866f, -0.85f, -0.7f}, false},
        {"a box far to the left", {-4, -1, -3, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex::Overlaps({0, 0}, 2, 1.732f, c.box), c.overlaps) << c.what;
    // Moved with its centre, the hexagon meets the same boxes moved alike.
    EXPECT_TRUE(Hex::Overlaps({10, -3}, 2, 1.732f, {10.6f, -2.5f, 11, -2.134f}));
    EXPECT_FALSE(Hex::Overlaps({10, -3}, 2, 1.732f, {10.85f, -2.3f, 11, -2.134f}));
}

}  // namespace
}  // namespace zellora
