/*
 * Checks the cells that make up a piece: which one it turns around, how each role looks, and how
 * SetData handles a role change or a colour index at and past the end of the palette. The first
 * tests read pieces built by the loaded level; the last two take a bare cell from the pool and
 * give it no owner.
 */
#include <memory>

#include "PuzzleFixture.h"

using namespace puzzletest;
using zellora::BlockRootType;
using zellora::Pool;

// Pieces on a 4 x 3 board: 0 a single cell (1,1), 1 two cells (0,0),(1,0), 2 a straight column of
// three (3,0),(3,1),(3,2).
class PieceTest : public PuzzleTest {
protected:
    // A failed load here is fatal, so the test body does not run on missing pieces.
    void SetUp() override { ASSERT_TRUE(Load(MakeLevel(4, 3, {{5}, {0, 1}, {3, 7, 11}}))); }
    BlockRootObj* Hint(int i) { return ctrl->Piece(BlockRootType::Hint, i); }
    // Where the piece's fit, claim and free rules are tested: tests/core/board/BoardModelTest.cpp.
};

// The column's mean is (3,1), exactly its middle cell. The pair's mean (0.5,0) is equally far from
// both cells, so the first is taken.
TEST_F(PieceTest, TurnsAroundTheCellNearestTheMeanFirstOfEqualsWins) {
    EXPECT_EQ(Hint(2)->RotateRoot, Hint(2)->blocks[1]);
    EXPECT_EQ(Hint(1)->RotateRoot, Hint(1)->blocks[0]);
    EXPECT_EQ(Hint(0)->RotateRoot, Hint(0)->blocks[0]);
}

TEST_F(PieceTest, EachRoleHasItsLook) {
    struct Case {
        BlockRootType role;
        const char* sprite;
        // A negative value skips the alpha check, used for Hint because its pulse keeps changing
        // the alpha.
        int alpha;
        bool shown;
        bool collider;
    } cases[] = {
        {BlockRootType::Root, "block_2", 255, true, true},
        {BlockRootType::Shadow, "block_2", 150, true, false},
        {BlockRootType::Hint, "block_2", -1, false, false},
        {BlockRootType::Tray, "block_white", 255, true, false},
    };
    for (const Case& c : cases) {
        BlockObj* cell = ctrl->Piece(c.role, 2)->blocks[0];
        EXPECT_EQ(cell->image->sprite.Name(), c.sprite);
        if (c.alpha >= 0) {
            EXPECT_FLOAT_EQ(cell->image->color.a, c.alpha / 255.0f);
        }
        EXPECT_EQ(cell->image->Enabled(), c.shown);
        EXPECT_EQ(cell->boxCollider->Enabled(), c.collider);
        EXPECT_FALSE(cell->whiteLine->ActiveSelf());
    }
    EXPECT_EQ(ctrl->Piece(BlockRootType::Tray, 0)->blocks[0]->image->color,
              eng::Color::FromBytes(58, 65, 104, 255));
}

TEST_F(PieceTest, ANewRoleStopsTheHintPulse) {
    BlockObj* cell = Hint(0)->blocks[0];
    Frames(10);
    ASSERT_TRUE(cell->seq.IsActive());
    EXPECT_LT(cell->image->color.a, 150 / 255.0f);
    // Reusing the cell as Root must end the running sequence; otherwise the later frames would
    // pull alpha away from 1.
    cell->SetData(Hint(0), cell->block, 3, BlockRootType::Root);
    EXPECT_FALSE(cell->seq.IsActive());
    Frames(20);
    EXPECT_FLOAT_EQ(cell->image->color.a, 1.0f);
}

TEST_F(PieceTest, ColourSeventeenUsesTheLastSpriteAndMaterial) {
    BlockObj* cell = Pool::Get<BlockObj>("BlockObj");
    ASSERT_NE(cell, nullptr);
    cell->SetData(nullptr, std::make_shared<const zellora::Block>(0, 0), 17, BlockRootType::Root);
    EXPECT_EQ(cell->image->sprite.Name(), "block_17");
    // The material is set at once, but playing waits out the 0.1 s delay, about 6 frames at 60 per
    // second, so 8 frames pass it.
    cell->StartRoutine(cell->StartParticle(0.1f));
    EXPECT_EQ(cell->particle->material, cell->materials[17]);
    EXPECT_FALSE(cell->particle->playing);
    Frames(8);
    EXPECT_TRUE(cell->particle->playing);
}

TEST_F(PieceTest, AColourOutsideThePaletteIsLoggedNotIndexed) {
    BlockObj* cell = Pool::Get<BlockObj>("BlockObj");
    // 18 is the first index past the palette; the cell logs an error and shows sprite 0 instead.
    cell->SetData(nullptr, std::make_shared<const zellora::Block>(0, 0), 18, BlockRootType::Root);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "outside 0..17"));
    EXPECT_EQ(cell->image->sprite.Name(), "block_0");
}
