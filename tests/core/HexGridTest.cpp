/*
 * Checks the conversions between cell coordinates, cell indices and scene positions on a hexagonal
 * grid whose odd columns sit half a cell higher than the even ones. Expected values are either
 * written out or derived by going to the scene and back. Most of the edge cases come from that
 * half-cell shift and from ties in rounding.
 */
#include <gtest/gtest.h>

#include "core/HexGrid.h"

using namespace zellora;

// Columns are 0.75 of a cell width apart and the grid is centred on the origin, so column 0 of 5
// lies at -2 * 0.75 = -1.5. Column 1 is raised by half of 0.866: -1.732 + 0.433 = -1.299.
TEST(HexGrid, CellCentresOfTheFiveByFiveGridAndBack) {
    Coordinate c(5, 5, 1.0f, 0.866f);
    Vector3 p00 = c.PuzzleToWorld(0, 0);
    Vector3 p10 = c.PuzzleToWorld(1, 0);
    EXPECT_FLOAT_EQ(p00.x, -1.5f);
    EXPECT_FLOAT_EQ(p00.y, -1.732f);
    EXPECT_FLOAT_EQ(p10.x, -0.75f);
    EXPECT_FLOAT_EQ(p10.y, -1.299f);
    EXPECT_EQ(p00.z, 0.0f);
    EXPECT_EQ(c.WorldToPuzzle(p00), Point(0, 0));
    EXPECT_EQ(c.WorldToPuzzle(p10), Point(1, 0));
}

TEST(HexGrid, WorldToPuzzleIsExactAtEveryCentreOfOddAndEvenGrids) {
    const Coordinate grids[] = {{5, 5, 1.0f, 0.866f}, {4, 6, 0.7f, 0.7f * 0.866f},
                                {17, 6, 0.96f, 0.83136f}, {16, 16, 0.31f, 0.31f * 0.866f},
                                {15, 10, 1.0f, 0.866f}, {1, 1, 2.0f, 1.732f}};
    for (const Coordinate& c : grids)
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(c.WorldToPuzzle(c.PuzzleToWorld(x, y)), Point(x, y))
                    << c.width << "x" << c.height << " at " << x << "," << y;
}

TEST(HexGrid, ExactHalvesRoundToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. As a float, 2.4999999f is 2.5
    // itself, while 2.5000002f is the next value above it and gives 3.
    struct Case {
        float value;
        int expected;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-1.5f, -2}, {0.5f, 0}, {2.4999999f, 2},
                 {2.5000002f, 3}, {-0.49f, 0}, {7.0f, 7}};
    for (auto c : cases) EXPECT_EQ(Hex::RoundHalfEven(c.value), c.expected) << c.value;

    // Half-way between column centres 0 and 1 of a 4-wide grid goes to column 0.
    Coordinate c(4, 4, 1.0f, 0.866f);
    float mid = (c.PuzzleToWorld(0, 1).x + c.PuzzleToWorld(1, 1).x) / 2;
    EXPECT_EQ(c.WorldToPuzzle(Vector3{mid, c.PuzzleToWorld(0, 1).y, 0}).x, 0);
    // Half-way between columns 1 and 2 the tie is at 1.5, which goes up to the even column 2.
    float mid12 = (c.PuzzleToWorld(1, 1).x + c.PuzzleToWorld(2, 1).x) / 2;
    EXPECT_EQ(c.WorldToPuzzle(Vector3{mid12, c.PuzzleToWorld(2, 1).y, 0}).x, 2);
}

TEST(HexGrid, IndexConversionsAndContains) {
    Coordinate c(5, 5, 1.0f, 0.866f);
    EXPECT_EQ(c.IndexToPuzzle(12), Point(2, 2));
    EXPECT_EQ(c.PuzzleToIndex(2, 2), 12);
    // Division truncates towards zero: -7 / 5 is -1 with remainder -2, so a negative index gives a
    // point outside the grid.
    EXPECT_EQ(c.IndexToPuzzle(-7), Point(-2, -1));
    EXPECT_TRUE(c.Contains(Point(4, 4)));
    for (Point p : {Point(5, 0), Point(0, 5), Point(-1, 0), Point(0, -1)}) EXPECT_FALSE(c.Contains(p));
}

TEST(HexGrid, NeighboursFollowColumnParity) {
    Point even[6], odd[6], negative[6];
    Hex::Neighbours(Point(2, 2), even);
    Hex::Neighbours(Point(3, 2), odd);
    // Column -1 must count as odd, although -1 % 2 is -1 in C++ and not 1.
    Hex::Neighbours(Point(-1, 0), negative);
    const Point evenExpected[6] = {{1, 2}, {1, 1}, {3, 2}, {3, 1}, {2, 3}, {2, 1}};
    const Point oddExpected[6] = {{2, 3}, {2, 2}, {4, 3}, {4, 2}, {3, 3}, {3, 1}};
    const Point negativeExpected[6] = {{-2, 1}, {-2, 0}, {0, 1}, {0, 0}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(even[i], evenExpected[i]) << i;
        EXPECT_EQ(odd[i], oddExpected[i]) << i;
        EXPECT_EQ(negative[i], negativeExpected[i]) << i;
    }
    // Neighbours are neighbours in the scene too: centres are one cell apart.
    Coordinate c(9, 9, 1.0f, 0.866f);
    for (Point p : {Point(4, 4), Point(3, 4)}) {
        Point n[6];
        Hex::Neighbours(p, n);
        for (Point q : n) {
            Vector3 a = c.PuzzleToWorld(p), b = c.PuzzleToWorld(q);
            float d2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
            // The tolerance is needed because 0.866 is rounded: a side neighbour has 0.75² +
            // 0.433² = 0.749989, against 0.866² = 0.749956.
            EXPECT_NEAR(d2, 0.866f * 0.866f, 1e-4f);
        }
    }
}

TEST(HexGrid, TranslationKeepsSceneOffsets) {
    // Adding the offset (1, 0) would give (2, 0). The cell lies half a row above its anchor, and
    // from the raised column 1 another half row up is row 1 of column 2.
    EXPECT_EQ(Hex::Translate(Point(1, 0), Point(0, 0), Point(1, 0)), Point(2, 1));
    EXPECT_EQ(Hex::Translate(Point(1, 0), Point(0, 0), Point(2, 0)), Point(3, 0));

    Coordinate c(20, 20, 1.0f, 0.866f);
    const Point shape[] = {{4, 4}, {5, 4}, {5, 5}, {6, 3}, {3, 5}};
    for (Point target : {Point(7, 8), Point(8, 8), Point(9, 2), Point(4, 4), Point(11, 13)}) {
        Vector3 a0 = c.PuzzleToWorld(shape[0]);
        Vector3 t0 = c.PuzzleToWorld(target);
        for (Point cell : shape) {
            Point moved = Hex::Translate(cell, shape[0], target);
            Vector3 before = c.PuzzleToWorld(cell), after = c.PuzzleToWorld(moved);
            EXPECT_NEAR(after.x - t0.x, before.x - a0.x, 1e-4f);
            EXPECT_NEAR(after.y - t0.y, before.y - a0.y, 1e-4f);
        }
    }
}
