#include "editor/LevelEdits.h"

#include <gtest/gtest.h>

#include "SmallLevel.h"
#include "editor/solver/LevelVerdict.h"

namespace zellora {
namespace {

using namespace LevelEdits;

// Three columns, two rows: a standing pair on the left, a single, and a pair across the top right.
//   row 1:  A  C  C
//   row 0:  A  B  .
Level Small(bool rotate = false) {
    return MakeLevel(3, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{1, 1}, {2, 1}}}, rotate);
}

std::vector<std::vector<int>> Cells(const Level& l) {
    std::vector<std::vector<int>> out;
    for (const auto& p : l.blocks) out.emplace_back(p.begin(), p.end());
    return out;
}

TEST(LevelEditsTest, EditsMadeAndTheirVerdicts) {
    struct Case {
        const char* name;
        eng::Result<Level> edited;
        std::vector<std::vector<int>> cells;
        bool unique;
    };
    std::vector<Case> cases = {
        // The single joins the pair above it: two pieces, and the level is still one tiling.
        {"merge", Merge(Small(), 2, 1), {{0, 3}, {4, 5, 1}}, true},
        // Two standing pairs and a single the right column alone can take.
        {"move a cell", MoveCell(Small(), Point(1, 1), 1), {{0, 3}, {1, 4}, {5}}, true},
        // Three singles beside a pair that stands in either column.
        {"split", SplitAt(Small(), Point(2, 1)), {{0, 3}, {1}, {4}, {5}}, false},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(c.edited.Ok()) << c.name << ": " << c.edited.Error();
        EXPECT_EQ(Cells(*c.edited), c.cells) << c.name;
        // Every tray slot still names one piece.
        std::vector<uint8_t> slots(c.edited->index.begin(), c.edited->index.end());
        std::sort(slots.begin(), slots.end());
        for (size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(slots[k], k) << c.name;
        EXPECT_EQ(JudgeLevel(*c.edited).Unique(), c.unique) << c.name << ": " << JudgeLevel(*c.edited).Summary();
    }
}

TEST(LevelEditsTest, EditsRefusedWithTheirReason) {
    Level fake = MakeLevel(3, 2, {{{0, 0}, {0, 1}}, {{1, 0}}, {{1, 1}, {2, 1}}, {{2, 0}}}, false, 1);
    struct Case {
        const char* name;
        eng::Result<Level> edited;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"not touching", MoveCell(Small(), Point(2, 1), 0), "piece 0 does not touch cell 2 1"},
        {"the last cell", MoveCell(Small(), Point(1, 0), 0), "piece 1 has no other cell; merge it instead"},
        {"no piece there", MoveCell(Small(), Point(2, 0), 0), "no piece covers cell 2 0"},
        {"off the board", SplitAt(Small(), Point(3, 0)), "cell 3 0 is outside the 3 x 2 board"},
        {"one cell", SplitAt(Small(), Point(1, 0)), "piece 1 is one cell; it cannot be split"},
        {"apart", Merge(MakeLevel(4, 1, {{{0, 0}}, {{1, 0}}, {{2, 0}, {3, 0}}}), 0, 2), "pieces 0 and 2 do not touch"},
        {"no such piece", Merge(Small(), 0, 7), "no piece 7 (the level has pieces 0 to 2)"},
        {"decoy and real", Merge(fake, 2, 3), "a real piece and a decoy cannot merge"},
        {"no turns", TurnStart(Small(), 0), "only a Rotate level has start turns"},
    };
    for (auto& c : cases) {
        ASSERT_FALSE(c.edited.Ok()) << c.name;
        EXPECT_EQ(c.edited.Error(), c.reason) << c.name;
    }
}

TEST(LevelEditsTest, DecoysAndTurnsMoveWithTheirPieces) {
    eng::Result<Level> turned = TurnStart(Small(true), 2);
    ASSERT_TRUE(turned.Ok());
    EXPECT_EQ(turned->rotateIndex, (ByteArray{0, 0, 1}));
    // The single becomes a decoy: it goes last, keeps its turn, and the board loses its cell.
    Level start = *TurnStart(*turned, 1);
    eng::Result<Level> decoy = ToggleDecoy(start, 1);
    ASSERT_TRUE(decoy.Ok()) << decoy.Error();
    EXPECT_TRUE(decoy->isFake);
    EXPECT_EQ(decoy->fakeCount, 1);
    EXPECT_EQ(Cells(*decoy), (std::vector<std::vector<int>>{{0, 3}, {4, 5}, {1}}));
    EXPECT_EQ(decoy->index.back(), 2);
    EXPECT_EQ(decoy->rotateIndex.back(), 1);
    eng::Result<Level> back = ToggleDecoy(*decoy, 2);
    ASSERT_TRUE(back.Ok());
    EXPECT_FALSE(back->isFake);
    EXPECT_EQ(Cells(*back), (std::vector<std::vector<int>>{{0, 3}, {4, 5}, {1}}));
    EXPECT_EQ(PieceAt(*back, Point(1, 0)), 2);
    EXPECT_FALSE(ToggleDecoy(MakeLevel(1, 1, {{{0, 0}}}), 0).Ok());
}

}  // namespace
}  // namespace zellora
