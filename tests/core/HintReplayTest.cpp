/*
 * Plays levels through the puzzle controller to check its hints, its replay and its clear
 * animation. Each test loads a level, drops pieces on board cells, calls the controller and then
 * steps frames to see the state before and after an animation ends. The model changes at once
 * while the pieces still move, so the order of calls, frames and checks matters.
 */
#include <algorithm>
#include <utility>

#include "PuzzleFixture.h"

using namespace puzzletest;

namespace {
// Pieces 0 and 1 are pairs of the same shape; piece 2 is the row above.
Level Pairs(int decoys = 0) {
    std::vector<std::vector<int>> pieces = {{0, 1}, {2, 3}, {4, 5, 6, 7}};
    // A nonzero count adds a single extra piece, as index 3 and with the shape of pieces 0 and 1,
    // so the count passed should be 0 or 1.
    if (decoys) pieces.push_back({0, 1});
    return MakeLevel(4, 2, pieces, decoys);
}
}  // namespace

class HintReplayTest : public PuzzleTest {
protected:
    // Hint indices UseHint reveals, in order, until it returns false.
    std::vector<int> Reveals() {
        std::vector<int> out;
        // The guard ends the loop after 10 hints in case UseHint never returns false. After each
        // call all hints are scanned, and those already in the list are passed over, so the result
        // keeps the order of revealing.
        for (int guard = 0; guard < 10 && ctrl->UseHint(); ++guard) {
            for (int h = 0; h < ctrl->Model().SolutionCount(); ++h)
                if (ctrl->Piece(BlockRootType::Hint, h)->UsedHint() &&
                    std::find(out.begin(), out.end(), static_cast<int>(h)) == out.end())
                    out.push_back(static_cast<int>(h));
        }
        return out;
    }
};

TEST_F(HintReplayTest, HintsSkipPlacesCoveredByTheRightShapeAndRevealTheRest) {
    // A hint belongs to a place, not to a piece. With piece 1 on cells 0 and 1, the place of piece
    // 0 is filled by the right shape, so hint 0 is skipped and hint 1 is still given. The
    // four-cell piece 2 on the same row covers both places with the wrong shape, so all three
    // hints come.
    struct Case {
        const char* what;
        Level level;
        // Drops (piece, anchor cell) made before asking.
        std::vector<std::pair<int, Point>> place;
        std::vector<int> reveals;
    } cases[] = {
        {"empty board", Pairs(), {}, {0, 1, 2}},
        {"piece in place", Pairs(), {{0, {0, 0}}}, {1, 2}},
        {"same shape, other piece", Pairs(), {{1, {0, 0}}}, {1, 2}},
        {"wrong shape on the anchors", Pairs(), {{2, {0, 0}}}, {0, 1, 2}},
        {"all in place", Pairs(), {{0, {0, 0}}, {1, {2, 0}}}, {2}},
        {"decoy of the right shape in place", Pairs(1), {{3, {0, 0}}}, {1, 2}},
        {"decoys are never hinted", Pairs(1), {}, {0, 1, 2}},
        // The pair is listed top cell first; lying one row higher it covers the anchor but not the place.
        {"same shape shifted", MakeLevel(1, 3, {{1, 0}, {2}}), {{0, {0, 2}}}, {0, 1}},
    };
    for (Case& c : cases) {
        ASSERT_TRUE(Load(c.level)) << c.what;
        for (auto [piece, cell] : c.place) DropOnCell(piece, cell);
        EXPECT_EQ(Reveals(), c.reveals) << c.what;
        for (int h = 0; h < ctrl->Model().SolutionCount(); ++h) {
            bool revealed =
                std::find(c.reveals.begin(), c.reveals.end(), static_cast<int>(h)) != c.reveals.end();
            EXPECT_EQ(ctrl->Piece(BlockRootType::Hint, h)->blocks[0]->image->Enabled(), revealed)
                << c.what << " hint " << h;
        }
    }
}

TEST_F(HintReplayTest, AHintPopsInAtTwiceItsSizeAndSettlesOnItsCellsInHalfASecond) {
    ASSERT_TRUE(Load(Pairs()));
    auto* hint = ctrl->Piece(BlockRootType::Hint, 1);
    ASSERT_TRUE(ctrl->UseHint());
    // On an empty board hints come in index order, so the second call is the one that reveals hint
    // 1.
    ASSERT_TRUE(ctrl->UseHint());
    // During the animation the hint hangs under a temporary parent that carries the scale of 2.
    // After 32 frames, just over half a second at 60 per second, it must be back under the grid.
    auto* pop = hint->GetTransform()->Parent();
    ASSERT_NE(pop, ctrl->grid);
    EXPECT_FLOAT_EQ(pop->LocalScale().x, 2.0f);
    Frames(32);
    EXPECT_EQ(hint->GetTransform()->Parent(), ctrl->grid);
    for (int i = 0; i < 2; ++i) {
        auto at = CellCentre(hint, i);
        auto want = BoardCell({2 + i, 0});
        EXPECT_NEAR(at.x, want.x, 1e-4f);
        EXPECT_NEAR(at.y, want.y, 1e-4f);
    }
    // Revealed hints keep pulsing.
    EXPECT_TRUE(hint->blocks[0]->seq.IsActive());
}

TEST_F(HintReplayTest, ReplaySendsEveryPieceHomeFreesTheBoardAndSoundsOnce) {
    ASSERT_TRUE(Load(Pairs()));
    DropOnCell(0, {0, 0});
    DropOnCell(2, {0, 1});
    // The place of piece 0 is filled, so this call reveals hint 1.
    ASSERT_TRUE(ctrl->UseHint());
    ClearSounds();
    ctrl->UseReply();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"block_wrong"});
    // The board is free before a single frame has run, while IsPermit() stays false until the
    // pieces have landed.
    EXPECT_EQ(ctrl->Model().CoveredCount(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(InTray(i));
        EXPECT_FALSE(ctrl->Piece(BlockRootType::Root, i)->IsPermit());
    }
    Frames(13);
    for (size_t i = 0; i < 3; ++i) {
        auto* piece = ctrl->Piece(BlockRootType::Root, i);
        EXPECT_TRUE(piece->IsPermit());
        auto lp = piece->GetTransform()->LocalPosition();
        auto home = ctrl->Piece(BlockRootType::Tray, i)->GetTransform()->LocalPosition();
        EXPECT_NEAR(lp.x, home.x, 1e-5f);
        EXPECT_NEAR(lp.y, home.y, 1e-5f);
        EXPECT_TRUE(ctrl->Piece(BlockRootType::Shadow, i)->GetGameObject()->ActiveSelf());
    }
    // The revealed hint stays; a second replay with everything home still flies and sounds.
    EXPECT_TRUE(ctrl->Piece(BlockRootType::Hint, 1)->UsedHint());
    EXPECT_TRUE(ctrl->Piece(BlockRootType::Hint, 1)->blocks[0]->image->Enabled());
    ctrl->UseReply();
    // The sounds were not cleared in between, so 2 means one for each replay and not one for each
    // piece.
    EXPECT_EQ(Sounds().size(), 2u);
    EXPECT_FALSE(ctrl->Piece(BlockRootType::Root, 1)->IsPermit());
}

TEST_F(HintReplayTest, TheClearAnimationCallsBackAfterTheLastCellsFade) {
    // Six rows of ten: 60 cells, so the callback comes 59 / 30 + 0.6 = 2.567 s after the start.
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < 6; ++r) {
        rows.emplace_back();
        for (int c = 0; c < 10; ++c) rows.back().push_back(r * 10 + c);
    }
    ASSERT_TRUE(Load(MakeLevel(10, 6, rows)));
    for (int r = 0; r < 6; ++r) DropOnCell(r, {0, r});
    // The rows fill the board, so the level must count as cleared once, before the animation is
    // started by hand.
    ASSERT_EQ(clears, 1);
    int calls = 0;
    ctrl->ClearAnimation([&] { ++calls; });
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ctrl->Piece(BlockRootType::Hint, i)->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(ctrl->Piece(BlockRootType::Shadow, i)->GetGameObject()->ActiveSelf());
    }
    // 2.567 s is frame 154 at 60 per second.
    Frames(152);
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 6; ++i)
        for (auto* cell : ctrl->Piece(BlockRootType::Root, i)->blocks) {
            EXPECT_FLOAT_EQ(cell->image->color.a, 0.0f);
            EXPECT_NEAR(cell->GetTransform()->LocalScale().x, 2 * Grids().board.sizeX, 1e-5f);
            EXPECT_TRUE(cell->particle->playing);
        }
    // More frames must not bring a second callback.
    Frames(10);
    EXPECT_EQ(calls, 1);
}
