/*
 * Checks the rules of the puzzle on the bare model, without a scene or input: loading, fitting,
 * snapping, tray layout, turns, hints, restoring and level problems. The helpers turn lists of
 * cells into a level and load it on one shared grid, and each test then drives the model and reads
 * back its pieces and board records. Most tests are tables whose cases build a model of their own,
 * so no case depends on the one before. Where tray homes matter, the tray is laid out before they
 * are read.
 */
#include "core/board/BoardModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zellora {
namespace {

using Cells = std::vector<Point>;

// Pieces listed as cells of a w x h board; the trailing `decoys` pieces are decoys.
Puzzle MakeLevel(int w, int h, const std::vector<Cells>& pieces, int decoys = 0) {
    Puzzle level;
    level.width = w;
    level.height = h;
    for (const Cells& piece : pieces) {
        ByteArray bytes;
        // A cell is stored as x + y * w in one byte: (1, 1) on a board 4 wide becomes 5. This
        // limits a board to 256 cells.
        for (Point p : piece) bytes.push_back(static_cast<uint8_t>(p.x + p.y * w));
        level.blocks.push_back(bytes);
    }
    for (size_t i = 0; i < pieces.size(); ++i) level.index.push_back(static_cast<uint8_t>(i));
    level.isFake = decoys > 0;
    level.fakeCount = decoys;
    return level;
}

// A 4 x 2 board: pieces 0 and 1 are pairs of the same shape on row 0, piece 2 is row 1.
Puzzle Pairs(int decoys = 0) {
    std::vector<Cells> pieces = {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}};
    // The decoy repeats the cells of piece 0. One piece is added whatever the number, while the
    // number itself becomes the decoy count, so only 0 and 1 give a matching level.
    if (decoys) pieces.push_back({{0, 0}, {1, 0}});
    return MakeLevel(4, 2, pieces, decoys);
}

// Loaded uses this grid for levels of other sizes as well; those tests look only at cells, not at
// positions. The snap test, which does use positions, keeps to the 4 x 2 board.
const GridShape kUnit(4, 2, 1.0f, 0.866f);

BoardModel Loaded(const Puzzle& level) {
    BoardModel model;
    model.Load(level, kUnit);
    return model;
}

TEST(BoardModelTest, LoadTakesTheSolutionCellsAsTheBoardAndKeepsDecoysOff) {
    Puzzle level = Pairs(1);
    level.fixblocks = {};
    BoardModel model = Loaded(level);
    ASSERT_EQ(model.PieceCount(), 4);
    // Four pieces less one decoy.
    EXPECT_EQ(model.SolutionCount(), 3);
    // Piece order, then cell order; the decoy adds none.
    std::vector<Point> board;
    for (const auto& c : model.BoardCells()) {
        board.push_back(c.point);
        EXPECT_EQ(c.index, -1);
    }
    // The order is part of the rule, because a drop between two equally near cells goes to the one
    // listed first.
    EXPECT_EQ(board, (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(model.PieceAt(3).decoy);
    EXPECT_FALSE(model.PieceAt(2).decoy);
    EXPECT_EQ(model.PieceAt(1).solution, (Cells{{2, 0}, {3, 0}}));
    EXPECT_FALSE(model.IsCleared());

    Puzzle fixed = MakeLevel(3, 1, {{{0, 0}}});
    // On a board 3 wide, 1 and 2 are the cells (1, 0) and (2, 0). They are kept apart from the
    // board cells, so looking one up there gives null.
    fixed.fixblocks = {1, 2};
    model = Loaded(fixed);
    EXPECT_EQ(model.FixedCells(), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(model.BoardCells().size(), 1u);
    EXPECT_EQ(model.BoardCellAt({1, 0}), nullptr);
}

TEST(BoardModelTest, APieceFitsWhereEveryCellLandsOnAFreeBoardCell) {
    BoardModel model = Loaded(Pairs());
    // Covers (0, 0) and (1, 0), which leaves (2, 0), (3, 0) and the whole of row 1 free for the
    // cases below.
    model.Place(0, {0, 0});
    struct Case {
        int piece;
        Point anchor;
        bool fits;
    } cases[] = {
        {1, {2, 0}, true},
        {1, {0, 0}, false},
        // Its second cell would stand off the board.
        {1, {3, 0}, false},
        // One column left puts the second cell a row up: (0, 1) is free, (1, 0) is not.
        {1, {1, 0}, false},
        {1, {0, 1}, true},
        {2, {0, 1}, true},
        {2, {0, 0}, false},
        {2, {1, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.Fits(c.piece, c.anchor), c.fits)
            << c.piece << " at " << c.anchor.x << "," << c.anchor.y;
}

TEST(BoardModelTest, PlacingLiftingAndReplayCoverAndFreeTheBoard) {
    BoardModel model = Loaded(Pairs());
    // Piece 1 on the place of piece 0: it covers board records 0 and 1, yet is not in place, since
    // its own solution starts at (2, 0).
    model.Place(1, {0, 0});
    EXPECT_EQ(model.CoveredBy(1), (std::vector<int>{0, 1}));
    EXPECT_TRUE(model.PieceAt(1).onBoard);
    EXPECT_FALSE(model.InPlace(1));
    // Lifting a piece frees only its own cells.
    model.Place(0, {2, 0});
    model.Lift(1);
    EXPECT_EQ(model.CoveredCount(), 2);
    EXPECT_FALSE(model.PieceAt(1).onBoard);
    // The two pairs end up in each other's places and the board still counts as cleared: what
    // matters is that each cell is covered, not by which piece.
    model.Place(1, {0, 0});
    model.Place(2, {0, 1});
    EXPECT_TRUE(model.IsCleared());
    model.Replay();
    EXPECT_EQ(model.CoveredCount(), 0);
    for (const auto& piece : model.Pieces()) EXPECT_FALSE(piece.onBoard);
}

TEST(BoardModelTest, ADropSnapsToTheNearestFittingCellWithinHalfTheCellSize) {
    auto centre = [](Point p) { return kUnit.CentreOf(p); };
    // Halfway between the centres of (0, 0) and (0, 1), so both are equally far from it.
    Hex::Centre between{centre({0, 0}).x, (centre({0, 0}).y + centre({0, 1}).y) * 0.5f};
    struct Case {
        const char* what;
        std::vector<std::pair<int, Point>> placed;
        int piece;
        Hex::Centre at;
        std::optional<Point> snap;
    } cases[] = {
        {"on a free cell", {}, 1, centre({2, 0}), Point(2, 0)},
        // (1, 0) and (0, 1) are equally near; (1, 0) comes first on the board but is taken.
        {"nearest cell taken", {{0, {0, 0}}}, 1, centre({0, 0}), Point(0, 1)},
        {"equal distances keep board order", {}, 0, between, Point(0, 0)},
        {"too far from every cell", {}, 0, {40, 0}, std::nullopt},
        {"nothing fits near", {{2, {0, 1}}}, 1, centre({3, 1}), std::nullopt},
    };
    // In the last case the long piece holds row 1. The pair would still fit at (2, 0), but that is
    // too far from the drop, so no snap is the right answer.
    for (const Case& c : cases) {
        BoardModel model = Loaded(Pairs());
        for (auto [piece, anchor] : c.placed) model.Place(piece, anchor);
        std::optional<Point> snap = model.Snap(c.piece, c.at.x, c.at.y);
        // Has to stop the test on a mismatch, because the check after it reads both values.
        ASSERT_EQ(snap.has_value(), c.snap.has_value()) << c.what;
        if (snap) {
            EXPECT_EQ(*snap, *c.snap) << c.what;
        }
    }
}

TEST(BoardModelTest, TheTrayTakesPiecesInTrayOrderWithAFreeCellBetween) {
    struct Case {
        const char* what;
        ByteArray order;
        int w, h;
        bool fits;
        // Listed by piece number, not by tray order. With order 2, 0, 1 the long piece takes
        // columns 0 to 3 and column 4 stays free, piece 0 takes 5 and 6, column 7 stays free, and
        // piece 1 starts at 8.
        std::vector<Point> homes;
    } cases[] = {
        {"level order", {0, 1, 2}, 17, 6, true, {{0, 0}, {3, 0}, {6, 0}}},
        {"the long piece first", {2, 0, 1}, 17, 6, true, {{5, 0}, {8, 0}, {0, 0}}},
        {"too small", {0, 1, 2}, 3, 1, false, {}},
    };
    for (const Case& c : cases) {
        Puzzle level = Pairs();
        level.index = c.order;
        BoardModel model = Loaded(level);
        ASSERT_EQ(model.LayOutTray(c.w, c.h), c.fits) << c.what;
        // The tray has its full set of cells even when the pieces do not fit: the 3 x 1 case still
        // gives three.
        EXPECT_EQ(model.TrayCells().size(), static_cast<size_t>(c.w * c.h)) << c.what;
        for (size_t i = 0; i < c.homes.size(); ++i) {
            const auto& piece = model.PieceAt(static_cast<int>(i));
            EXPECT_EQ(piece.home, c.homes[i]) << c.what << " piece " << i;
            // The cells follow the anchor home, keeping their shape.
            EXPECT_EQ(piece.cells[0], piece.home) << c.what;
            // Columns of a hex grid are staggered, so adding the same x and y to each cell could
            // bend the shape. Translate moves a cell along with its anchor and keeps the shape.
            for (size_t k = 0; k < piece.cells.size(); ++k)
                EXPECT_EQ(piece.cells[k], Hex::Translate(piece.solution[k], piece.solution[0], piece.home))
                    << c.what;
        }
    }
    // A piece's tray cells and their neighbours are reserved: the tray of a lone pair.
    BoardModel model = Loaded(MakeLevel(2, 1, {{{0, 0}, {1, 0}}}));
    ASSERT_TRUE(model.LayOutTray(3, 2));
    std::vector<int> reserved;
    // The pair lies on (0, 0) and (1, 0), and the other four cells are its neighbours, so all six
    // records carry piece 0.
    for (const auto& c : model.TrayCells()) reserved.push_back(c.index);
    // Column by column: (0,0) (0,1) (1,0) (1,1) (2,0) (2,1).
    EXPECT_EQ(reserved, (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST(BoardModelTest, TurnsGoAboutTheMiddleCellAndSixMakeAWholeTurn) {
    // An L of three cells on a 3 x 3 board; its middle cell (0, 1) is the pivot.
    Puzzle level = MakeLevel(3, 3, {{{0, 0}, {0, 1}, {1, 1}}});
    level.isRotate = true;
    struct Case {
        uint8_t start;
        // Written as the piece would lie if turned where its solution is, so a cell may be off the
        // board, as (-1, 0) is after three turns. Only the shape counts: the check moves it to the
        // piece's home first.
        Cells turned;
    } cases[] = {
        {0, {{0, 0}, {0, 1}, {1, 1}}},
        {1, {{1, 0}, {0, 1}, {0, 2}}},
        {3, {{0, 2}, {0, 1}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        level.rotateIndex = {c.start};
        BoardModel model = Loaded(level);
        // The pivot is a position in the piece's cell list, not a cell: entry 1 is (0, 1).
        EXPECT_EQ(model.PieceAt(0).pivot, 1);
        ASSERT_TRUE(model.LayOutTray(17, 6));
        const auto& piece = model.PieceAt(0);
        EXPECT_EQ(piece.turns, c.start);
        for (size_t k = 0; k < piece.cells.size(); ++k)
            EXPECT_EQ(piece.cells[k], Hex::Translate(c.turned[k], c.turned[0], piece.home))
                << int(c.start) << " " << k;
        Cells before = piece.cells;
        for (int t = 0; t < 6; ++t) model.Turn(0, 1);
        EXPECT_EQ(model.PieceAt(0).cells, before);
        // The count wraps: from start 3, six more turns give 3 again and not 9.
        EXPECT_EQ(model.PieceAt(0).turns, c.start);
    }
    // The turns of a cell about its neighbour walk the six neighbours counter-clockwise.
    Cells ring;
    // Zero turns leave the cell where it is, and three take it to the opposite side, from (0, 1)
    // to (0, -1).
    for (int t = 0; t < 6; ++t) ring.push_back(Hex::Turn({0, 1}, {0, 0}, t));
    EXPECT_EQ(ring, (Cells{{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}));
}

TEST(BoardModelTest, HintsSkipPlacesCoveredByTheRightShapeAndRevealTheRest) {
    struct Case {
        const char* what;
        Puzzle level;
        std::vector<std::pair<int, Point>> placed;
        // Pieces in the order they are hinted. With piece 1 on the place of piece 0, that place
        // needs no hint, but the empty place of piece 1 does. The long piece on row 0 covers both
        // pairs' anchors and still hides neither hint, because its shape is wrong.
        std::vector<int> reveals;
    } cases[] = {
        {"empty board", Pairs(), {}, {0, 1, 2}},
        {"piece in place", Pairs(), {{0, {0, 0}}}, {1, 2}},
        {"same shape, other piece", Pairs(), {{1, {0, 0}}}, {1, 2}},
        {"wrong shape on the anchors", Pairs(), {{2, {0, 0}}}, {0, 1, 2}},
        {"all in place", Pairs(), {{0, {0, 0}}, {1, {2, 0}}}, {2}},
        {"decoy of the right shape in place", Pairs(1), {{3, {0, 0}}}, {1, 2}},
        {"decoys are never hinted", Pairs(1), {}, {0, 1, 2}},
        // The pair is listed top cell first; one row higher it covers the anchor but not the place.
        {"same shape shifted", MakeLevel(1, 3, {{{0, 1}, {0, 0}}, {{0, 2}}}), {{0, {0, 2}}}, {0, 1}},
    };
    for (Case& c : cases) {
        BoardModel model = Loaded(c.level);
        for (auto [piece, anchor] : c.placed) model.Place(piece, anchor);
        std::vector<int> reveals;
        for (auto h = model.NextHint(); h.kind == BoardModel::HintChoice::Kind::Reveal;
             h = model.NextHint()) {
            reveals.push_back(h.piece);
            // Marks the hint as shown, so that the next call moves on to another piece; without it
            // the loop would get the same answer again.
            model.ShowHint(h.piece);
            // Ends a loop that would not finish by itself; no level here has more than four
            // pieces.
            ASSERT_LT(reveals.size(), 10u) << c.what;
        }
        EXPECT_EQ(reveals, c.reveals) << c.what;
        EXPECT_EQ(model.NextHint().kind, BoardModel::HintChoice::Kind::Nothing) << c.what;
    }
    // A solution anchor that is no board cell means broken data: no hint at all.
    Puzzle broken = MakeLevel(2, 1, {{{0, 0}}, {{1, 0}}});
    // Cell 7 on a board 2 wide would be (1, 3), far off it. Piece 0 is marked as shown below, so
    // the next hint has to deal with the broken piece.
    broken.blocks[1] = {7};
    BoardModel model = Loaded(broken);
    model.ShowHint(0);
    EXPECT_EQ(model.NextHint().kind, BoardModel::HintChoice::Kind::NotValid);
}

TEST(BoardModelTest, PlacementsComeBackAsTheyWereAndHintsStayRevealed) {
    Puzzle level = Pairs();
    level.isRotate = true;
    level.rotateIndex = {0, 1, 0};
    BoardModel model = Loaded(level);
    ASSERT_TRUE(model.LayOutTray(17, 6));
    // Two snapshots are taken, one before any move and one in the middle, to go back to later in
    // turn.
    auto start = model.Placements();
    Cells startCells = model.PieceAt(1).cells;
    model.Place(0, {0, 0});
    // Piece 1 starts with one turn, so the middle snapshot holds it at three.
    model.Turn(1, 2);
    auto middle = model.Placements();
    EXPECT_NE(middle, start);
    Cells middleCells = model.PieceAt(1).cells;
    // Shown after the snapshot was taken. Hints are no part of the placements, so going back must
    // not hide it again.
    model.ShowHint(2);
    // From here the board is made to differ from the snapshot for each piece: 0 leaves, 2 arrives
    // and 1 turns once more.
    model.Lift(0);
    model.Place(2, {0, 1});
    model.Turn(1, 1);

    model.Restore(middle);
    EXPECT_EQ(model.Placements(), middle);
    EXPECT_EQ(model.PieceAt(1).cells, middleCells);
    EXPECT_EQ(model.CoveredBy(0), (std::vector<int>{0, 1}));
    // Piece 2 was off the board in the snapshot, so Restore has to lift it as well as put piece 0
    // back.
    EXPECT_EQ(model.CoveredBy(2), std::vector<int>{});
    EXPECT_TRUE(model.PieceAt(2).hintShown);
    model.Restore(start);
    EXPECT_EQ(model.Placements(), start);
    EXPECT_EQ(model.PieceAt(1).cells, startCells);
    EXPECT_EQ(model.PieceAt(1).home, startCells[0]);
    EXPECT_EQ(model.CoveredCount(), 0);

    // A place that is taken by then sends the piece to the tray instead.
    auto both = start;
    // Both pieces claim (0, 0). The lower piece number gets the place and the other stays off the
    // board, so no cell is covered twice.
    both[0] = {0, true, {0, 0}};
    both[1] = {1, true, {0, 0}};
    model.Restore(both);
    EXPECT_TRUE(model.PieceAt(0).onBoard);
    EXPECT_FALSE(model.PieceAt(1).onBoard);
}

TEST(BoardModelTest, ProblemsNameWhatBreaksTheLevel) {
    struct Case {
        const char* what;
        void (*change)(Puzzle&);
        // An empty text means that the level is good.
        const char* problem;
    } cases[] = {
        {"a good level", [](Puzzle&) {}, ""},
        {"no board", [](Puzzle& l) { l.width = 0; }, "board size 0 x 2 is not 1..256 cells"},
        {"a cell off the board", [](Puzzle& l) { l.blocks[2].push_back(8); },
         "piece 2 has cell 8 off the board"},
        {"a cell in two pieces", [](Puzzle& l) { l.blocks[1].push_back(0); },
         "cell 0 is in two solution pieces"},
        {"a fixed cell under a piece", [](Puzzle& l) { l.fixblocks = {5}; },
         "fixed cell 5 is also a piece cell"},
        {"a colour twice",
         [](Puzzle& l) {
             l.index = {0, 0, 1};
         },
         "index is not a permutation of the pieces"},
    };
    for (const Case& c : cases) {
        // Each case starts from a good level and breaks one thing. Width 0 also leaves no valid
        // place for a cell, so the size has to be reported before the cells are looked at. On the
        // 4 x 2 board the valid cells are 0 to 7, which makes 8 the first one off it.
        Puzzle level = Pairs();
        c.change(level);
        EXPECT_EQ(BoardModel::Problem(level), c.problem) << c.what;
    }
}

}  // namespace
}  // namespace zellora
