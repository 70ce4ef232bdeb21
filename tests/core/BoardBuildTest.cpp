#include <cmath>

#include "PuzzleFixture.h"

using namespace puzzletest;
using zellora::PoolManager;
using zellora::PoolState;

namespace {
// One straight column of `height` cells on a one-column board.
Level Column(int height) {
    // With one column the cell number equals the row: a height of 3 gives the single piece {0, 1,
    // 2}.
    std::vector<int> cells;
    for (int i = 0; i < height; ++i) cells.push_back(i);
    return MakeLevel(1, height, {cells});
}
// A pool lists returned objects as well as those handed out, so its size tells how many were made,
// and this count how many are in the scene now.
int InUse(const char* pool) {
    int n = 0;
    for (auto& o : PoolManager::dic()[pool])
        if (o.Get() && o->State() == PoolState::USE) ++n;
    return n;
}
}  // namespace

using BoardBuildTest = PuzzleTest;

// Screen 540 x 960 with an orthographic size of 5: 5.625 x 10 scene units; the board area is 5
// high, the tray area 3.5.
TEST_F(BoardBuildTest, BoardCellsAreSizedForAtLeastNineByCols_SixRows) {
    // The smaller of two fits wins. A board of 9 x 12 could have cells of 5.625 / 9 = 0.625 by its
    // width, but its height allows just 5 / 12, about 0.417. A board 3 wide is treated as 9 wide,
    // so small levels do not get huge cells.
    struct Case {
        int w, h;
        float size;
    } cases[] = {
        {7, 8, 5.625f / 9}, {9, 8, 5.625f / 9}, {3, 2, 5.625f / 9}, {12, 6, 5.625f / 12}, {9, 12, 5.0f / 12},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(MakeLevel(c.w, c.h, {{0}})));
        EXPECT_FLOAT_EQ(Grids().board.sizeX, c.size) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(Grids().board.sizeY, c.size * 0.866f);
        EXPECT_EQ(Grids().board.width, c.w);
        EXPECT_EQ(Grids().board.height, c.h);
    }
    // The numbers fit together: half of the board's 5 units below 1.0 is -1.5, where the tray
    // frame sits, and 3.5 units further down is -5.
    EXPECT_FLOAT_EQ(area.playUICtrl->board->Position().y, 1.0f);
    EXPECT_FLOAT_EQ(area.playUICtrl->trayFrame->Position().y, -1.5f);
    EXPECT_FLOAT_EQ(area.playUICtrl->totalBoardScreenSize.y, 5.0f);
    EXPECT_FLOAT_EQ(area.playUICtrl->totalTrayScreenSize.y, 3.5f);
}

// A page's controls over the play area: a level whose cells would lie under one is moved clear of
// it (up or down, or the cells shrink on both sides alike so the board stays centred), as little
// as the room allows; a level clear of every control keeps the plain layout. The level is a full
// 9 x 6 board whose lower left cell is a fixed cell, which counts as a board cell.
TEST_F(BoardBuildTest, CellsKeepClearOfThePagesControls) {
    Level level = MakeLevel(9, 6, {});
    for (int row = 0; row < 6; ++row) {
        std::vector<uint8_t> cells;
        for (int x = row == 0 ? 1 : 0; x < 9; ++x) cells.push_back(static_cast<uint8_t>(x + row * 9));
        level.blocks.emplace_back(cells.begin(), cells.end());
        level.index.push_back(static_cast<uint8_t>(row));
    }
    level.fixblocks = {0};
    // Plain: cells 0.625 across, the board's origin at (0, 1); the lower left cell spans x -2.19 to
    // -1.56 and y -0.62 to -0.08, the top of the board is at 2.9.
    const float plain = 5.625f / 9;
    enum Expect { Plain, Moved, Smaller };
    struct Case {
        const char* what;
        std::vector<zellora::Hex::Box> controls;
        Expect expect;
    } cases[] = {
        {"a control beside the cells", {{-2.8f, -1.4f, -2.3f, -0.8f}}, Plain},
        {"a control under the lower left cell, room above", {{-2.8f, -1.4f, -1.5f, -0.3f}}, Moved},
        {"that control and one over the top", {{-2.8f, -1.4f, -1.5f, -0.3f}, {-1, 3.0f, 1, 5}}, Smaller},
        {"a control down the whole left side", {{-2.8f, -1.5f, -2.0f, 5}}, Smaller},
        {"a control over the middle", {{-0.5f, 0.5f, 0.5f, 1.5f}}, Smaller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.playUICtrl->keepClear = c.controls;
        ASSERT_TRUE(Load(level));
        float size = Grids().board.sizeX;
        eng::Vector3 at = area.playUICtrl->board->Position();
        // The board stays centred across the screen.
        EXPECT_FLOAT_EQ(at.x, 0);
        if (c.expect == Plain) {
            EXPECT_FLOAT_EQ(size, plain);
            EXPECT_FLOAT_EQ(at.y, 1);
        }
        if (c.expect == Moved) {
            EXPECT_FLOAT_EQ(size, plain);
            EXPECT_GT(at.y, 1.3f);
        }
        if (c.expect == Smaller) {
            EXPECT_LT(size, plain * 0.99f);
            EXPECT_GT(size, plain * 0.5f);
        }
        std::vector<eng::Transform*> cells;
        for (int k = 0; k < ctrl->BoardPictureCount(); ++k)
            cells.push_back(ctrl->BoardPicture(k)->GetTransform());
        cells.push_back(ctrl->FixedCell(0)->GetTransform());
        ASSERT_EQ(cells.size(), 54u);
        for (eng::Transform* cell : cells) {
            eng::Vector3 p = cell->Position();
            float w = cell->LossyScale().x, h = cell->LossyScale().y * 0.866f;
            for (const zellora::Hex::Box& box : c.controls)
                EXPECT_FALSE(zellora::Hex::Overlaps({p.x, p.y}, w, h, box)) << p.x << " " << p.y;
            // On the screen and above the tray.
            EXPECT_GE(p.x - w * 0.5f, -5.625f * 0.5f);
            EXPECT_LE(p.x + w * 0.5f, 5.625f * 0.5f);
            EXPECT_GE(p.y - h * 0.5f, -1.5f);
            EXPECT_LE(p.y + h * 0.5f, 5.0f);
        }
    }
    area.playUICtrl->keepClear.clear();
}

// The editor's play view and the play page each have a play area; the grids are each area's own.
TEST_F(BoardBuildTest, TwoPlayAreasEachKeepTheirOwnGrids) {
    ASSERT_TRUE(Load(MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}})));
    // A copy, not a reference. A reference would follow a change made by the second area, and the
    // comparisons below could not notice it.
    const zellora::PlayGrids before = Grids();
    zellora::PlayArea other = zellora::BuildPlayArea();
    // Nine cells in a column force the second tray to grow to 25 columns while the first stays at
    // 17, so a grid shared by both areas would show up at once.
    Level column = Column(9);
    other.playUICtrl->Init(column);
    ASSERT_TRUE(other.puzzleCtrl->LoadLevel(column, other.playUICtrl));
    EXPECT_EQ(other.puzzleCtrl->BoardGrid().height, 9);
    EXPECT_EQ(other.playUICtrl->grids.tray.width, 25);

    // Compares addresses: the controller must read the very grid its play area holds, since an
    // equal copy could go stale.
    EXPECT_EQ(&ctrl->BoardGrid(), &Grids().board);
    EXPECT_EQ(Grids().board.width, 3);
    EXPECT_EQ(Grids().board.height, 2);
    EXPECT_FLOAT_EQ(Grids().board.sizeX, before.board.sizeX);
    EXPECT_EQ(Grids().tray.width, 17);
    EXPECT_FLOAT_EQ(Grids().tray.sizeX, before.tray.sizeX);
    // The first board still takes a drop by its own grid.
    other.root->SetActive(false);
    DropOnCell(0, {0, 0});
    // On a board 3 wide, cells 0 and 1 of piece 0 are (0, 0) and (1, 0).
    EXPECT_EQ(Covered(0), (std::vector<Point>{{0, 0}, {1, 0}}));
}

TEST_F(BoardBuildTest, TheTrayGrowsByFourColumnsAndTwoRowsUntilEveryPieceFits) {
    // The tray starts at 17 x 6, which takes a column of 6. A column of 7 needs one growth, to 21
    // x 8. A column of 9 does not fit in 8 rows either and needs a second, to 25 x 10.
    struct Case {
        int column;
        int w, h;
    } cases[] = {{6, 17, 6}, {7, 21, 8}, {9, 25, 10}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(Column(c.column)));
        EXPECT_EQ(Grids().tray.width, c.w) << c.column;
        EXPECT_EQ(Grids().tray.height, c.h);
        // The tray's area stays 5.625 x 3.5 while the grid grows, so each growth makes the cells
        // smaller.
        EXPECT_FLOAT_EQ(Grids().tray.sizeX, zellora::PlayUICtrl::FitCellSize({5.625f, 3.5f}, c.w, c.h));
        EXPECT_EQ(ctrl->Model().TrayCells().size(), static_cast<size_t>(c.w * c.h));
        // Every pass started from fresh objects: one per role and cell, no leftovers.
        EXPECT_EQ(InUse("BlockRootObj"), 4);
        // The four roles are Root, Shadow, Tray and Hint. For the column of 9 that is 36 cells;
        // objects left over from the two passes that did not fit would push the count higher.
        EXPECT_EQ(InUse("BlockObj"), 4 * c.column);
    }
}

TEST_F(BoardBuildTest, DecoysGetTrayObjectsButNoHintAndNoBoardCells) {
    // The last argument makes the last piece a decoy. The first two pieces already fill the six
    // cells of the 3 x 2 board.
    ASSERT_TRUE(Load(MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}, {0, 3}}, 1)));
    for (BlockRootType role : {BlockRootType::Root, BlockRootType::Shadow, BlockRootType::Tray}) {
        // Index 2 is the decoy, which has its objects in the tray. Index 3 is past the last piece
        // and gives null rather than a bad access.
        EXPECT_NE(ctrl->Piece(role, 2), nullptr);
        EXPECT_EQ(ctrl->Piece(role, 3), nullptr);
    }
    EXPECT_NE(ctrl->Piece(BlockRootType::Hint, 1), nullptr);
    EXPECT_EQ(ctrl->Piece(BlockRootType::Hint, 2), nullptr);
    // The decoy's two cells must not be counted, or there would be 8.
    EXPECT_EQ(ctrl->Model().BoardCells().size(), 6u);
    EXPECT_EQ(ctrl->BoardPictureCount(), 6);
    for (int h = 0; h < 2; ++h)
        EXPECT_EQ(ctrl->Piece(BlockRootType::Hint, h)->GetTransform()->Parent(), ctrl->grid);
    EXPECT_FALSE(ctrl->IsClear());
}

TEST_F(BoardBuildTest, FixedCellsAreBuiltOnlyWhenTheLevelHasThem) {
    Level level = MakeLevel(3, 2, {{0, 1}, {3, 4}});
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(ctrl->FixedCell(0), nullptr);
    // Cells 2 and 5 are the right column, which the two pieces leave free. On a board 3 wide, cell
    // 5 is x = 5 % 3 = 2 and y = 5 / 3 = 1.
    level.fixblocks = {2, 5};
    ASSERT_TRUE(Load(level));
    ASSERT_NE(ctrl->FixedCell(1), nullptr);
    EXPECT_EQ(ctrl->FixedCell(2), nullptr);
    EXPECT_EQ(ctrl->FixedCell(1)->block->x, 2);
    EXPECT_EQ(ctrl->FixedCell(1)->block->y, 1);
    EXPECT_EQ(ctrl->FixedCell(1)->GetTransform()->Parent(), ctrl->boardParent);
    // Fixed cells are kept apart from the cells to be filled: the model holds the four piece
    // cells, not six.
    EXPECT_EQ(ctrl->Model().BoardCells().size(), 4u);
}

TEST_F(BoardBuildTest, TraySlotsFillInIndexOrderFromTheBottomLeft) {
    Level level = MakeLevel(3, 2, {{0, 1}, {3, 4, 5}});
    // The order is swapped on purpose, since with {0, 1} a layout that ignored index would pass as
    // well.
    level.index = {1, 0};
    ASSERT_TRUE(Load(level));
    // Piece 1 takes slot 0, so its anchor sits on the first tray place found.
    auto* first = ctrl->Piece(BlockRootType::Root, 1)->blocks[0]->block.get();
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(first->y, 0);
    // Colours follow `index`: piece 0 gets colour 1.
    EXPECT_EQ(ctrl->Piece(BlockRootType::Root, 0)->blocks[0]->color, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(InTray(i));
        EXPECT_EQ(ctrl->Piece(BlockRootType::Shadow, i)->GetTransform()->Parent(), ctrl->trayParent);
        EXPECT_EQ(ctrl->Piece(BlockRootType::Tray, i)->GetTransform()->Parent(), ctrl->trayParent);
    }
    // The laid-out pieces are centred on the tray's middle.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Collects the extremes of the cell positions over both pieces. Their midpoint is the middle
    // of the layout as a whole; a single piece may well lie off centre.
    for (int i = 0; i < 2; ++i)
        for (auto* cell : ctrl->Piece(BlockRootType::Tray, i)->blocks) {
            auto p = cell->GetTransform()->Position();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
            maxY = std::max(maxY, p.y);
        }
    auto middle = ctrl->trayParent->GetTransform()->Parent()->Position();
    EXPECT_NEAR((minX + maxX) * 0.5f, middle.x, 1e-4f);
    EXPECT_NEAR((minY + maxY) * 0.5f, middle.y, 1e-4f);
}

TEST_F(BoardBuildTest, StartTurnsOfRotateLevelsTurnTheTrayPiecesOnly) {
    // An L of three cells; its turn pivot is its middle cell.
    Level level = MakeLevel(3, 3, {{0, 3, 4}});
    level.isRotate = true;
    // Positions are taken relative to the piece's turn pivot, so where the tray layout puts the
    // piece does not matter and only shape, scale and turn remain.
    auto offsets = [this] {
        std::vector<eng::Vector3> out;
        auto* root = ctrl->Piece(BlockRootType::Root, 0);
        for (auto* cell : root->blocks)
            out.push_back(cell->GetTransform()->Position() - root->RotateRoot->GetTransform()->Position());
        return out;
    };
    level.rotateIndex = {0};
    ASSERT_TRUE(Load(level));
    auto straight = offsets();
    // Unturned, the tray piece is the board shape scaled down.
    float scale = Grids().tray.sizeX / Grids().board.sizeX;
    // The hint lies on the board in the solution's orientation, which makes it the reference for
    // an unturned piece.
    auto* hint = ctrl->Piece(BlockRootType::Hint, 0);
    for (size_t i = 0; i < straight.size(); ++i) {
        auto h = hint->blocks[i]->GetTransform()->Position() - hint->RotateRoot->GetTransform()->Position();
        EXPECT_NEAR(straight[i].x, h.x * scale, 1e-4f);
        EXPECT_NEAR(straight[i].y, h.y * scale, 1e-4f);
    }
    // An index of 3 is half a turn, so an offset (x, y) from the pivot must become (-x, -y).
    level.rotateIndex = {3};
    ASSERT_TRUE(Load(level));
    auto half = offsets();
    for (size_t i = 0; i < half.size(); ++i) {
        EXPECT_NEAR(half[i].x, -straight[i].x, 1e-4f);
        EXPECT_NEAR(half[i].y, -straight[i].y, 1e-4f);
    }
    // The hint keeps the solution's orientation and the level's addresses.
    EXPECT_EQ(ctrl->Piece(BlockRootType::Hint, 0)->blocks[2]->block->x, 1);
    // Cell 4 on a board 3 wide is (1, 1). The turn may move the tray objects but must not rewrite
    // this address.
    EXPECT_EQ(ctrl->Piece(BlockRootType::Hint, 0)->blocks[2]->block->y, 1);
    // Cells stay upright.
    EXPECT_EQ(ctrl->Piece(BlockRootType::Root, 0)->blocks[1]->GetTransform()->Rotation(),
              eng::Quaternion::Identity());
}

TEST_F(BoardBuildTest, AStartTurnSurvivesTheTrayGrowing) {
    // Turned half a turn a column of nine still needs three passes, each starting unturned.
    Level level = Column(9);
    level.isRotate = true;
    level.rotateIndex = {3};
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(Grids().tray.width, 25);
    float scale = Grids().tray.sizeX / Grids().board.sizeX;
    float a = 3.14159265f;
    // These are the three roles with objects in the tray, and they must turn together. The hint
    // belongs to the board and stays unturned.
    for (BlockRootType role : {BlockRootType::Root, BlockRootType::Shadow, BlockRootType::Tray}) {
        auto* piece = ctrl->Piece(role, 0);
        auto* hint = ctrl->Piece(BlockRootType::Hint, 0);
        auto pivot = piece->RotateRoot->GetTransform()->Position();
        auto hintPivot = hint->RotateRoot->GetTransform()->Position();
        for (size_t i = 0; i < piece->blocks.size(); ++i) {
            auto d = piece->blocks[i]->GetTransform()->Position() - pivot;
            auto h = (hint->blocks[i]->GetTransform()->Position() - hintPivot) * scale;
            // Turns the scaled hint offset by the angle a. With half a turn the cosine is -1 and
            // the sine about 0, so a column cell at (0, h) is expected at (0, -h).
            EXPECT_NEAR(d.x, h.x * std::cos(a) - h.y * std::sin(a), 1e-4f) << i;
            EXPECT_NEAR(d.y, h.x * std::sin(a) + h.y * std::cos(a), 1e-4f) << i;
        }
    }
}

TEST_F(BoardBuildTest, ASecondLoadReturnsEveryObjectOfTheFirstBeforeTakingNewOnes) {
    Level big = MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}});
    big.fixblocks = {};
    ASSERT_TRUE(Load(big));
    // Counts the objects made so far, in use or not. The level needs 6 cells in 4 roles, so 24. A
    // second load that took new objects before returning the old ones would have to make more, and
    // the size would change.
    size_t made = PoolManager::dic()["BlockObj"].size();
    ASSERT_TRUE(Load(big));
    EXPECT_EQ(PoolManager::dic()["BlockObj"].size(), made);
    ASSERT_TRUE(Load(MakeLevel(2, 1, {{0}, {1}})));
    // Two pieces of one cell each in four roles give 8 cells and 8 piece roots, and the board has
    // one picture for each of its 2 cells. Higher counts would mean that objects of the larger
    // level are still out.
    EXPECT_EQ(InUse("BlockObj"), 8);
    EXPECT_EQ(InUse("BlockRootObj"), 8);
    EXPECT_EQ(InUse("BlockBoard"), 2);
}

TEST_F(BoardBuildTest, ALevelThatBreaksTheDataRulesIsRefusedWithAMessage) {
    // Each spoil function changes a valid 3 x 2 level with two pieces, and the message shows which
    // rule caught it. Cell 6 is one past the last cell, 5. A board of 17 x 16 has 272 cells, over
    // the limit of 256. A fakeCount of 2 would leave no solution piece, and fixed cell 3 already
    // belongs to piece 1.
    struct Case {
        const char* what;
        void (*spoil)(Level&);
        const char* message;
    } cases[] = {
        {"no pieces", [](Level& l) { l.blocks.clear(), l.index.clear(); }, "no pieces"},
        {"empty piece", [](Level& l) { l.blocks[1].clear(); }, "piece 1 has no cells"},
        {"cell off board", [](Level& l) { l.blocks[0][0] = 6; }, "off the board"},
        {"short index", [](Level& l) { l.index.pop_back(); }, "index has 1 entries"},
        {"index repeats",
         [](Level& l) {
             // The list has the right length and its entries are in range, so only a check for
             // repeats can catch that piece 1 is missing.
             l.index = {0, 0};
         },
         "not a permutation"},
        {"too big", [](Level& l) { l.width = 17, l.height = 16; }, "not 1..256"},
        {"zero width", [](Level& l) { l.width = 0; }, "not 1..256"},
        // 641 x 6700417 is 2^32 + 1: in 32 bits it would pass as one cell.
        {"wrapping size", [](Level& l) { l.width = 641, l.height = 6700417; }, "not 1..256"},
        {"all decoys", [](Level& l) { l.isFake = true, l.fakeCount = 2; }, "fakeCount 2"},
        {"no turns", [](Level& l) { l.isRotate = true; }, "rotateIndex has 0"},
        {"shared cell", [](Level& l) { l.blocks[1][0] = 0; }, "two solution pieces"},
        {"fixed on piece", [](Level& l) { l.fixblocks = {3}; }, "also a piece cell"},
    };
    for (const Case& c : cases) {
        // A good level is loaded again in each round, so the refusal has real objects and a solved
        // board to clear away.
        ASSERT_TRUE(Load(MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}})));
        // Cleared: the refused level must not inherit the clear.
        DropOnCell(0, {0, 0});
        // Piece 1 starts at cell 2, which is (2, 0) on this board. With both pieces in place the
        // level is cleared.
        DropOnCell(1, {2, 0});
        ASSERT_TRUE(ctrl->IsClear()) << c.what;
        Level bad = MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}});
        c.spoil(bad);
        // Several cases expect the same message, so the log is emptied first; a line from an
        // earlier case would otherwise satisfy the check.
        log.Clear();
        EXPECT_FALSE(Load(bad)) << c.what;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message)) << c.what;
        // A refused level does not leave the old one standing either: model cells, pieces, pooled
        // objects and the cleared state must all be gone.
        EXPECT_TRUE(ctrl->Model().BoardCells().empty()) << c.what;
        EXPECT_EQ(ctrl->Piece(BlockRootType::Root, 0), nullptr) << c.what;
        EXPECT_EQ(InUse("BlockObj"), 0) << c.what;
        EXPECT_FALSE(ctrl->IsClear()) << c.what;
    }
}

// Refusals that come from the scene rather than the level: the board is left empty, and the board
// grid still follows the level so cell numbers keep meaning the level's cells.
TEST_F(BoardBuildTest, APoolThatCannotGrowOrAMissingMarkerLeavesNothingHalfBuilt) {
    ASSERT_TRUE(Load(MakeLevel(3, 2, {{0, 1}, {2, 3, 4, 5}})));
    // Without templates the pools hand out only what they already hold: enough pieces, too few cells.
    eng::Resources::ClearRegistrations();
    log.Clear();
    // Two pieces in four roles again need 8 roots, as many as the first load used. Their 12 cells
    // need 48 cell objects where the first load needed 24, so building fails after the roots have
    // been taken.
    EXPECT_FALSE(Load(MakeLevel(4, 3, {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}})));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no cell from pool"));
    EXPECT_EQ(ctrl->Piece(BlockRootType::Root, 0), nullptr);
    EXPECT_TRUE(ctrl->Model().BoardCells().empty());
    // Both pools must be back to zero, including the objects taken before the shortage was met.
    EXPECT_EQ(InUse("BlockRootObj"), 0);
    EXPECT_EQ(InUse("BlockObj"), 0);

    // Removes one of the markers the layout is measured from. Init alone has to report this; no
    // level is loaded afterwards.
    area.playUICtrl->topRoot = nullptr;
    log.Clear();
    area.playUICtrl->Init(MakeLevel(5, 4, {{0}}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "layout marker"));
    EXPECT_EQ(Grids().board.width, 5);
    EXPECT_EQ(Grids().board.height, 4);
}
