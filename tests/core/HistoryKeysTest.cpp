// Undo and redo of the player's moves, and keyboard play, through pointer and key events.
#include <vector>

#include "PuzzleFixture.h"

using namespace puzzletest;
using eng::KeyCode;

namespace {
// A 4 x 2 board: pieces 0 and 1 are pairs on row 0, piece 2 is row 1.
Level Pairs() {
    return MakeLevel(4, 2, {{0, 1}, {2, 3}, {4, 5, 6, 7}});
}
}  // namespace

class HistoryKeysTest : public PuzzleTest {
protected:
    void Key(KeyCode key, bool control = false, bool shift = false) {
        platform.PressKey(key, control, shift);
        Frames(1);
    }
    // Scene positions of piece i's cells.
    std::vector<eng::Vector3> CellsOf(int i) const {
        std::vector<eng::Vector3> out;
        for (auto* cell : ctrl->Piece(BlockRootType::Root, i)->blocks)
            out.push_back(cell->GetTransform()->Position());
        return out;
    }
    void ExpectSamePlaces(const std::vector<eng::Vector3>& a, const std::vector<eng::Vector3>& b,
                          const char* what) {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_NEAR(a[k].x, b[k].x, 1e-4f) << what << " cell " << k;
            EXPECT_NEAR(a[k].y, b[k].y, 1e-4f) << what << " cell " << k;
        }
    }
    // On a Rotate level a press on a tray piece is a turn until it moves far: lift it away first.
    void CarryOnCell(int i, Point cell) {
        BlockRootObj* piece = ctrl->Piece(BlockRootType::Root, i);
        eng::Vector3 grab = ToScreen(CellCentre(piece));
        platform.Press(0, grab.x, grab.y);
        Frames(1);
        MoveScreen(grab.x, grab.y + 150);
        eng::Vector3 offset = piece->GetTransform()->Position() - ToWorld({grab.x, grab.y + 150, 0});
        eng::Vector3 target = BoardCell(cell);
        eng::Vector3 to{target.x - offset.x, target.y - offset.y, 0};
        MoveTo(to);
        ReleaseAt(to);
    }
    void Tap(int i) {
        PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, i)));
        ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, i)));
    }
};

TEST_F(HistoryKeysTest, UndoAndRedoWalkThePlacementsBackAndForth) {
    ASSERT_TRUE(Load(Pairs()));
    auto home0 = CellsOf(0);
    EXPECT_FALSE(ctrl->CanUndo());
    DropOnCell(0, {0, 0});
    DropOnCell(2, {0, 1});
    auto placed2 = CellsOf(2);
    // A drop over nothing changes nothing and is no step.
    Drop(1, {40, 0, 0});
    Frames(15);
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_TRUE(InTray(2));
    EXPECT_TRUE(Covered(2).empty());
    EXPECT_EQ(Covered(0), (std::vector<Point>{{0, 0}, {1, 0}}));
    // Ctrl+Z as well.
    Key(KeyCode::Z, true);
    EXPECT_TRUE(InTray(0));
    ExpectSamePlaces(CellsOf(0), home0, "back home");
    EXPECT_FALSE(ctrl->CanUndo());
    EXPECT_FALSE(ctrl->Undo());
    // Ctrl+Y and Ctrl+Shift+Z redo.
    Key(KeyCode::Y, true);
    EXPECT_TRUE(OnBoard(0));
    EXPECT_EQ(Covered(0), (std::vector<Point>{{0, 0}, {1, 0}}));
    Key(KeyCode::Z, true, true);
    EXPECT_TRUE(OnBoard(2));
    ExpectSamePlaces(CellsOf(2), placed2, "placed again");
    EXPECT_FALSE(ctrl->CanRedo());
    // A new move drops what could be redone.
    ASSERT_TRUE(ctrl->Undo());
    DropOnCell(1, {2, 0});
    EXPECT_FALSE(ctrl->CanRedo());
    // The undone piece can be picked up and played again at once.
    DropOnCell(2, {0, 1});
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(ctrl->IsClear());
}

TEST_F(HistoryKeysTest, AReplayAndAPickUpAreStepsAndHintsAreNotGivenBack) {
    ASSERT_TRUE(Load(Pairs()));
    DropOnCell(0, {0, 0});
    DropOnCell(1, {2, 0});
    ASSERT_TRUE(ctrl->UseHint());
    ctrl->UseReply();
    Frames(15);
    EXPECT_EQ(ctrl->Model().CoveredCount(), 0);
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_EQ(ctrl->Model().CoveredCount(), 4);
    EXPECT_TRUE(OnBoard(0));
    EXPECT_TRUE(OnBoard(1));
    // Lifting piece 1 off the board and letting it go over nothing is one step.
    Drop(1, {40, 0, 0});
    Frames(15);
    EXPECT_TRUE(InTray(1));
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_TRUE(OnBoard(1));
    // The paid hint (the row, the one piece not in place) stays shown through every step.
    EXPECT_TRUE(ctrl->Model().PieceAt(2).hintShown);
    EXPECT_TRUE(ctrl->Piece(BlockRootType::Hint, 2)->UsedHint());
    EXPECT_TRUE(ctrl->Piece(BlockRootType::Hint, 2)->blocks[0]->image->Enabled());
}

TEST_F(HistoryKeysTest, TurnsAreUndoneAndAClearIsNot) {
    Level level = MakeLevel(3, 3, {{0, 3, 4}, {1, 2, 5, 6, 7, 8}});
    level.isRotate = true;
    level.rotateIndex = {0, 0};
    ASSERT_TRUE(Load(level));
    auto straight = CellsOf(0);
    Tap(0);
    Tap(0);
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 2);
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 1);
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 0);
    ExpectSamePlaces(CellsOf(0), straight, "unturned");
    ASSERT_TRUE(ctrl->Redo());
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 1);
    ASSERT_TRUE(ctrl->Undo());
    CarryOnCell(0, {0, 0});
    CarryOnCell(1, {1, 0});
    ASSERT_TRUE(ctrl->IsClear());
    EXPECT_FALSE(ctrl->CanUndo());
    Key(KeyCode::Z, true);
    EXPECT_EQ(ctrl->Model().CoveredCount(), 9);
    // A new level starts with no history.
    ASSERT_TRUE(Load(Pairs()));
    EXPECT_FALSE(ctrl->CanUndo());
    EXPECT_FALSE(ctrl->CanRedo());
}

TEST_F(HistoryKeysTest, TheKeyboardChoosesCarriesDropsAndPutsBack) {
    Level level = Pairs();
    level.index = {2, 0, 1};
    ASSERT_TRUE(Load(level));
    // Tab follows the tray order, Shift+Tab and the arrows go back and forth.
    Key(KeyCode::Tab);
    EXPECT_EQ(ctrl->FocusedPiece(), 2);
    EXPECT_TRUE(ctrl->Piece(BlockRootType::Root, 2)->blocks[0]->whiteLine->ActiveSelf());
    Key(KeyCode::Tab);
    EXPECT_EQ(ctrl->FocusedPiece(), 0);
    EXPECT_FALSE(ctrl->Piece(BlockRootType::Root, 2)->blocks[0]->whiteLine->ActiveSelf());
    Key(KeyCode::Tab, false, true);
    EXPECT_EQ(ctrl->FocusedPiece(), 2);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(ctrl->FocusedPiece(), 1);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(ctrl->FocusedPiece(), 2);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(ctrl->FocusedPiece(), 0);

    // Enter lifts the pair over the first place where it fits; the arrows move it by cells.
    ClearSounds();
    Key(KeyCode::Return);
    ASSERT_TRUE(ctrl->KeyboardHolds());
    EXPECT_EQ(ctrl->HeldPiece(), ctrl->Piece(BlockRootType::Root, 0));
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(0, 0));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"block_click"});
    Key(KeyCode::RightArrow);
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(1, 0));
    Key(KeyCode::UpArrow);
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(1, 1));
    // Off the board the cursor stays.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(1, 1));
    // The pointer leaves a keyboard-held piece alone.
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 1)));
    ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, 1)));
    EXPECT_EQ(ctrl->HeldPiece(), ctrl->Piece(BlockRootType::Root, 0));

    // Escape puts it back instead of leaving: it flies home.
    Key(KeyCode::Escape);
    EXPECT_FALSE(ctrl->KeyboardHolds());
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    EXPECT_EQ(Sounds().back(), "block_wrong");
    Frames(15);
    EXPECT_TRUE(InTray(0));

    // Enter, along the row, Enter: the pointer's snap rule places it.
    Key(KeyCode::Return);
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(2, 0));
    Key(KeyCode::Return);
    EXPECT_FALSE(ctrl->KeyboardHolds());
    EXPECT_EQ(Covered(0), (std::vector<Point>{{2, 0}, {3, 0}}));
    EXPECT_TRUE(OnBoard(0));
    EXPECT_EQ(Sounds().back(), "block_down");
    // A piece on the board is picked up where it lies.
    Key(KeyCode::Return);
    EXPECT_EQ(ctrl->KeyboardCursor(), Point(2, 0));
    EXPECT_TRUE(Covered(0).empty());
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Return);
    EXPECT_EQ(Covered(0), (std::vector<Point>{{0, 0}, {1, 0}}));
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_EQ(Covered(0), (std::vector<Point>{{2, 0}, {3, 0}}));
}

TEST_F(HistoryKeysTest, RAndSpaceTurnTrayPiecesOnRotateLevelsOnly) {
    Level level = MakeLevel(3, 3, {{0, 3, 4}, {1, 2, 5, 6, 7, 8}});
    ASSERT_TRUE(Load(level));
    Key(KeyCode::Tab);
    Key(KeyCode::R);
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 0);
    level.isRotate = true;
    level.rotateIndex = {0, 0};
    ASSERT_TRUE(Load(level));
    Key(KeyCode::Tab);
    ClearSounds();
    Key(KeyCode::R);
    Key(KeyCode::Space);
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"block_click", "block_click"}));
    ASSERT_TRUE(ctrl->Undo());
    EXPECT_EQ(ctrl->Model().PieceAt(0).turns, 1);
}
