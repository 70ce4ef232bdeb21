#include "editor/solver/LevelVerdict.h"

#include <gtest/gtest.h>

#include "SmallLevel.h"

namespace zellora {
namespace {

TEST(LevelVerdictTest, SolutionsAndHowAPlayerMeetsThem) {
    struct Case {
        const char* name;
        Level level;
        int64_t solutions;
        int32_t forced, guesses;
        const char* summary;
    };
    std::vector<Case> cases = {
        // The pair can only stand upright in the left column; the single then has one place.
        {"every move forced", MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}}), 1, 2, 0, "unique"},
        // Two equal singles and a pair across the row: swapping the singles is the same tiling.
        {"equal shapes once", MakeLevel(4, 1, {{{0, 0}}, {{1, 0}, {2, 0}}, {{3, 0}}}), 1, 3, 0, "unique"},
        {"pair and single in a column", MakeLevel(1, 3, {{{0, 0}, {0, 1}}, {{0, 2}}}), 2, 0, 0,
         "not unique (2+ solutions)"},
        // A decoy as large as the board is a second way to fill it.
        {"decoy fills the board",
         MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{0, 0}, {1, 0}, {0, 1}}}, false, 1), 2, 0, 0,
         "not unique (2+ solutions)"},
        {"decoy that fits nowhere",
         MakeLevel(2, 3, {{{0, 0}, {0, 1}}, {{1, 0}}, {{0, 0}, {0, 1}, {0, 2}}}, false, 1), 1, 2, 0,
         "unique"},
        // Turned, the pair lies on any of the triangle's three edges.
        {"turns open more ways", MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}}, true), 2, 0, 0,
         "not unique (2+ solutions)"},
    };
    for (const auto& c : cases) {
        LevelVerdict v = JudgeLevel(c.level);
        EXPECT_TRUE(v.Sound()) << c.name << ": " << v.Summary();
        EXPECT_EQ(v.solutions, c.solutions) << c.name;
        EXPECT_EQ(v.Unique(), c.solutions == 1) << c.name;
        EXPECT_EQ(v.forced, c.forced) << c.name;
        EXPECT_EQ(v.guesses, c.guesses) << c.name;
        EXPECT_EQ(v.Summary(), c.summary) << c.name;
        EXPECT_GT(v.effort, 0) << c.name;
    }
}

TEST(LevelVerdictTest, ABoardWithoutAForcedFirstMoveCostsAGuess) {
    // A 4 x 3 board of four pieces: every cell can first be covered two ways or more, and no piece
    // has one place only; once one piece is down the rest follow.
    Level level;
    level.width = 4;
    level.height = 3;
    level.blocks = {{7, 10, 11}, {2, 3}, {4, 5, 8, 9}, {0, 1, 6}};
    level.index = {0, 1, 2, 3};
    LevelVerdict v = JudgeLevel(level);
    ASSERT_TRUE(v.Unique()) << v.Summary();
    EXPECT_EQ(v.guesses, 1);
    EXPECT_EQ(v.forced, 3);
}

TEST(LevelVerdictTest, ASearchPastItsBudgetIsUndecided) {
    Level unique = MakeLevel(2, 2, {{{0, 0}, {0, 1}}, {{1, 0}}});
    Level twoWays = MakeLevel(1, 3, {{{0, 0}, {0, 1}}, {{0, 2}}});
    // The 4 x 3 board of four pieces that needs a guess: more than two placements to settle.
    Level larger;
    larger.width = 4;
    larger.height = 3;
    larger.blocks = {{7, 10, 11}, {2, 3}, {4, 5, 8, 9}, {0, 1, 6}};
    larger.index = {0, 1, 2, 3};
    const int64_t largerEffort = JudgeLevel(larger).effort;
    ASSERT_GT(largerEffort, 2);
    struct Case {
        const char* name;
        Level level;
        int64_t budget;
        bool unique, undecided;
        const char* summary;
    };
    std::vector<Case> cases = {
        {"unique", unique, kSolveBudget, true, false, "unique"},
        {"two solutions", twoWays, kSolveBudget, false, false, "not unique (2+ solutions)"},
        {"larger board, small budget", larger, 2, false, true, "undecided: the search gave up after 2 steps"},
        // The budget is the number of placements allowed: exactly enough still settles it.
        {"budget just enough", larger, largerEffort, true, false, "unique"},
        {"budget one short", larger, largerEffort - 1, false, true, nullptr},
    };
    for (const auto& c : cases) {
        LevelVerdict v = JudgeLevel(c.level, c.budget);
        EXPECT_TRUE(v.Sound()) << c.name;
        EXPECT_EQ(v.Unique(), c.unique) << c.name << ": " << v.Summary();
        EXPECT_EQ(v.undecided, c.undecided) << c.name;
        EXPECT_LE(v.effort, c.budget) << c.name;
        if (c.summary) {
            EXPECT_EQ(v.Summary(), c.summary) << c.name;
        }
        if (c.undecided) {
            EXPECT_EQ(v.effort, c.budget) << c.name;
            EXPECT_LT(v.solutions, 2) << c.name << ": an undecided search proves no second solution";
            // Not measured as a unique level would be.
            EXPECT_EQ(v.forced + v.guesses, 0) << c.name;
        }
    }
}

TEST(LevelVerdictTest, BrokenDataIsAProblemNotAVerdict) {
    Level overlap = MakeLevel(2, 1, {{{0, 0}, {1, 0}}, {{1, 0}}});
    Level offBoard = MakeLevel(2, 1, {{{0, 0}}});
    offBoard.blocks[0].push_back(7);
    for (const Level& level : {overlap, offBoard}) {
        LevelVerdict v = JudgeLevel(level);
        EXPECT_FALSE(v.Sound());
        EXPECT_FALSE(v.Solvable());
        EXPECT_FALSE(v.Unique());
        EXPECT_EQ(v.Summary(), v.problems.front());
    }
}

}  // namespace
}  // namespace zellora
