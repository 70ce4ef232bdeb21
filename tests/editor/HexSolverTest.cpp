/*
 * Checks the tiling solver and the level checker on boards small enough to count by hand. Each
 * level is built from its pieces in solved position, and the cells of the real pieces make up the
 * board to be covered. The solver tests compare the number of tilings and the stop at a limit. The
 * checker tests break a sound level in one way at a time and look for the matching problem.
 */
#include "editor/solver/HexSolver.h"

#include <gtest/gtest.h>

#include "core/HexGrid.h"
#include "editor/solver/LevelCheck.h"

#include "SmallLevel.h"

namespace zellora {
namespace {

// (0,0), (1,0) and (0,1) touch each other: a triangle of three cells.
const Cells kTriangle = {{0, 0}, {1, 0}, {0, 1}};

TEST(HexSolverTest, CountsKnownTilings) {
    struct Case {
        const char* name;
        Level level;
        int64_t solutions;
    };
    // In the column of 3 the single can sit at either end, which gives 2; in the middle it would
    // split the pair's space. Swapping two equal pairs makes no new tiling. In the triangle a
    // turning pair can lie on any of the three edges, with the single on the cell left over.
    std::vector<Case> cases = {
        {"two single cells are one tiling", MakeLevel(2, 1, {{{0, 0}}, {{1, 0}}}), 1},
        {"column of 3, pair and single", MakeLevel(1, 3, {{{0, 0}, {0, 1}}, {{0, 2}}}), 2},
        // Two pairs and a single in a column of 5: the single goes in 3 of the 5 spots.
        {"column of 5, pairs interchangeable",
         MakeLevel(1, 5, {{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, {{0, 4}}}), 3},
        {"triangle, upright pair cannot turn", MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}}), 1},
        {"triangle, pair turns onto each edge", MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}}, true), 3},
        // The decoy alone is the whole board, so the real pieces may stay in the tray.
        {"triangle decoy covers the board",
         MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, kTriangle}, false, 1), 2},
        {"decoy that fits nowhere",
         MakeLevel(2, 3, {{{0, 0}, {0, 1}}, {{1, 0}}, {{0, 0}, {0, 1}, {0, 2}}}, false, 1), 1},
    };
    for (const auto& c : cases) {
        // The limit is far above the largest expected count of 3, so the count is complete and
        // capped must stay false.
        SolveResult r = HexSolver::Solve(c.level, 1000);
        EXPECT_TRUE(r.error.empty()) << c.name << ": " << r.error;
        EXPECT_EQ(r.solutions, c.solutions) << c.name;
        EXPECT_FALSE(r.capped) << c.name;
        EXPECT_GT(r.nodes, 0) << c.name;
    }
}

TEST(HexSolverTest, StopsAtTheLimit) {
    // This column has three tilings, so a limit of 2 stops the search early and must be reported
    // as capped.
    Level level = MakeLevel(1, 5, {{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, {{0, 4}}});
    SolveResult r = HexSolver::Solve(level, 2);
    EXPECT_EQ(r.solutions, 2);
    EXPECT_TRUE(r.capped);
}

TEST(HexSolverTest, NormalLevelsMustPlaceEveryPiece) {
    // Cell 1 is listed twice: the board has 2 cells but the pieces hold 3, so no tiling uses them all.
    Level level = MakeLevel(1, 2, {{{0, 0}, {0, 1}}, {{0, 1}}});
    EXPECT_EQ(HexSolver::Solve(level, 10).solutions, 0);
}

TEST(LevelCheckTest, ReportsBrokenRules) {
    struct Case {
        const char* name;
        std::function<void(Level&)> breakIt;
        const char* problem;
    };
    std::vector<Case> cases = {
        {"cell out of range", [](Level& l) { l.blocks[0][0] = 200; }, "outside the board"},
        {"cell twice", [](Level& l) { l.blocks[1] = {1}; }, "covered by pieces"},
        {"fixed cell under a piece", [](Level& l) { l.fixblocks = {2}; }, "lies under piece"},
        {"index not a permutation",
         [](Level& l) {
             // Two entries are the right number for two pieces, but 0 comes twice and 1 is
             // missing.
             l.index = {0, 0};
         },
         "not a permutation"},
        {"index too short", [](Level& l) { l.index = {0}; }, "entries for 2 pieces"},
        {"rotateIndex length", [](Level& l) { l.isRotate = true, l.rotateIndex = {1}; }, "rotateIndex has 1"},
        {"rotateIndex range",
         [](Level& l) {
             // There are six turns, 0 to 5, so 6 is the first value out of range.
             l.isRotate = true, l.rotateIndex = {1, 6};
         },
         "not a turn"},
        {"disconnected piece",
         [](Level& l) {
             // Cells 0 and 2 are the ends of the column, with the other piece between them. Each
             // cell is still covered once, so only the connection is broken.
             l.blocks[0] = {0, 2}, l.blocks[1] = {1};
         },
         "not connected"},
        {"too many pieces", [](Level& l) { l.blocks.resize(19, {2}); }, "at most 18"},
        {"board too big", [](Level& l) { l.width = 17, l.height = 16; }, "not 1 to 256"},
    };
    for (const auto& c : cases) {
        Level level = MakeLevel(1, 3, {{{0, 0}, {0, 1}}, {{0, 2}}});
        // The level must pass before it is broken, or the problem found below could have been
        // there from the start.
        ASSERT_TRUE(CheckLevel(level, 10).Ok());
        c.breakIt(level);
        LevelReport report = CheckLevel(level, 10);
        EXPECT_FALSE(report.Ok()) << c.name;
        bool found = false;
        // Searches all the problems, because one change can break several rules: filling up to 19
        // pieces also covers cell 2 many times.
        for (const auto& p : report.problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": wanted \"" << c.problem << "\"";
    }
}

TEST(LevelCheckTest, CountsPiecesCellsAndDecoys) {
    // The decoy counts as a piece but adds no cells, as it lies on the three the real pieces
    // cover. The two solutions are the real pieces together and the decoy alone.
    LevelReport r = CheckLevel(MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, kTriangle}, false, 1), 10);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.pieces, 3);
    EXPECT_EQ(r.cells, 3);
    EXPECT_EQ(r.decoys, 1);
    EXPECT_EQ(r.solve.solutions, 2);
}

}  // namespace
}  // namespace zellora
