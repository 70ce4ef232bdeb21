#include <memory>

#include "PuzzleFixture.h"

using namespace puzzletest;
using zellora::BlockRootType;
using zellora::Boards;
using zellora::Pool;

namespace {
std::vector<Boards> Grid(int w, int h) {
    std::vector<Boards> out;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) out.emplace_back(Point(x, y), zellora::Vector3{}, -1);
    return out;
}
int& At(std::vector<Boards>& b, Point p) {
    for (auto& r : b)
        if (r.point == p) return r.index;
    static int none = -99;
    return none;
}
}  // namespace

// Pieces on a 4 x 3 board: 0 a single cell (1,1), 1 two cells (0,0),(1,0), 2 a straight column of
// three (3,0),(3,1),(3,2).
class PieceTest : public PuzzleTest {
protected:
    void SetUp() override { ASSERT_TRUE(Load(MakeLevel(4, 3, {{5}, {0, 1}, {3, 7, 11}}))); }
    BlockRootObj* Hint(int i) { return ctrl->blockHintRoots[static_cast<size_t>(i)]; }
};

TEST_F(PieceTest, TurnsAroundTheCellNearestTheMeanFirstOfEqualsWins) {
    EXPECT_EQ(Hint(2)->RotateRoot, Hint(2)->blocks[1]);
    EXPECT_EQ(Hint(1)->RotateRoot, Hint(1)->blocks[0]);
    EXPECT_EQ(Hint(0)->RotateRoot, Hint(0)->blocks[0]);
}

TEST_F(PieceTest, AnyCellOffTheRecordsOrOnAClaimedRecordRefusesThePlace) {
    // The hint pieces keep the level's board addresses.
    BlockRootObj* two = Hint(1);
    struct Case {
        Point anchor;
        bool fits;
    } cases[] = {
        {{0, 0}, true},
        // Odd column: the second cell lands on (2, 1).
        {{1, 0}, true},
        {{0, 1}, true},
        // The second cell falls off the three columns.
        {{2, 0}, false},
        {{2, 2}, false},
    };
    auto records = Grid(3, 3);
    for (const Case& c : cases)
        EXPECT_EQ(two->IsValidPosition(records, c.anchor), c.fits) << c.anchor.x << "," << c.anchor.y;
    At(records, {1, 0}) = 7;
    EXPECT_FALSE(two->IsValidPosition(records, {0, 0}));
}

TEST_F(PieceTest, ATrayReservationClaimsTheCellsAndTheirRing) {
    auto records = Grid(5, 5);
    BlockRootObj* single = Hint(0);
    single->SetInitValidPosition(records, {2, 2}, true);
    Point ring[6];
    zellora::Hex::Neighbours({2, 2}, ring);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            Point p(x, y);
            bool reserved = p == Point(2, 2);
            for (Point n : ring) reserved = reserved || n == p;
            EXPECT_EQ(single->IsValidPosition(records, p), !reserved) << x << "," << y;
            EXPECT_EQ(At(records, p), reserved ? 0 : -1);
        }
    single->SetInitValidPosition(records, {2, 2}, false);
    for (auto& r : records) EXPECT_EQ(r.index, -1);
}

TEST_F(PieceTest, SetValidPositionAndRemoveLastPositionTouchOnlyTheirOwnRecords) {
    auto records = Grid(3, 3);
    At(records, {2, 2}) = 2;
    Hint(1)->SetValidPosition(records, {0, 0});
    EXPECT_EQ(At(records, {0, 0}), 1);
    EXPECT_EQ(At(records, {1, 0}), 1);
    EXPECT_EQ(At(records, {0, 1}), -1);
    Hint(1)->RemoveLastPosition(records);
    EXPECT_EQ(At(records, {0, 0}), -1);
    EXPECT_EQ(At(records, {1, 0}), -1);
    EXPECT_EQ(At(records, {2, 2}), 2);
}

TEST_F(PieceTest, EachRoleHasItsLook) {
    struct Case {
        const std::vector<BlockRootObj*>* roots;
        const char* sprite;
        int alpha;
        bool shown;
        bool collider;
    } cases[] = {
        {&ctrl->blockRoots, "block_2", 255, true, true},
        {&ctrl->blockShadowRoots, "block_2", 150, true, false},
        {&ctrl->blockHintRoots, "block_2", -1, false, false},
        {&ctrl->blockInitRoots, "block_white", 255, true, false},
    };
    for (const Case& c : cases) {
        BlockObj* cell = (*c.roots)[2]->blocks[0];
        EXPECT_EQ(cell->image->sprite.Name(), c.sprite);
        if (c.alpha >= 0) {
            EXPECT_FLOAT_EQ(cell->image->color.a, c.alpha / 255.0f);
        }
        EXPECT_EQ(cell->image->Enabled(), c.shown);
        EXPECT_EQ(cell->boxCollider->Enabled(), c.collider);
        EXPECT_FALSE(cell->whiteLine->ActiveSelf());
    }
    EXPECT_EQ(ctrl->blockInitRoots[0]->blocks[0]->image->color, eng::Color::FromBytes(58, 65, 104, 255));
}

TEST_F(PieceTest, ANewRoleStopsTheHintPulse) {
    BlockObj* cell = Hint(0)->blocks[0];
    Frames(10);
    ASSERT_TRUE(cell->seq.IsActive());
    EXPECT_LT(cell->image->color.a, 150 / 255.0f);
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
    cell->StartRoutine(cell->StartParticle(0.1f));
    EXPECT_EQ(cell->particle->material, cell->materials[17]);
    EXPECT_FALSE(cell->particle->playing);
    Frames(8);
    EXPECT_TRUE(cell->particle->playing);
}

TEST_F(PieceTest, AColourOutsideThePaletteIsLoggedNotIndexed) {
    BlockObj* cell = Pool::Get<BlockObj>("BlockObj");
    cell->SetData(nullptr, std::make_shared<const zellora::Block>(0, 0), 18, BlockRootType::Root);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "outside 0..17"));
    EXPECT_EQ(cell->image->sprite.Name(), "block_0");
}
