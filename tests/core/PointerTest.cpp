#include <algorithm>
#include <cmath>

#include "PuzzleFixture.h"

using namespace puzzletest;

namespace {
// Three single cells in a row: (0,0), (1,0) (half a row up) and (2,0).
Level Singles() {
    return MakeLevel(3, 1, {{0}, {1}, {2}});
}
// Two columns of five with an empty column between; on a Rotate level a turn of the left one
// reaches into the right one in the tray.
Level Columns() {
    Level l = MakeLevel(3, 5, {{0, 3, 6, 9, 12}, {2, 5, 8, 11, 14}});
    l.isRotate = true;
    l.rotateIndex = {0, 0};
    return l;
}
int Count(const std::vector<std::string>& v, const char* s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
}  // namespace

using PointerTest = PuzzleTest;

TEST_F(PointerTest, ADropSnapsToTheNearestFittingCellWithinTheRadius) {
    // Cell pitch 0.469 across, radius (0.625 + 0.541) / 2 = 0.583; (1,0) is taken first.
    struct Case {
        const char* what;
        Point from;
        float dx;
        bool lands;
        Point cell;
    } cases[] = {
        {"equal distances keep record order", {1, 0}, 0.0f, true, {0, 0}},
        {"nearest free cell beats the taken nearest", {1, 0}, 0.1f, true, {2, 0}},
        {"on a free cell", {2, 0}, 0.0f, true, {2, 0}},
        {"just inside the radius", {2, 0}, 0.55f, true, {2, 0}},
        {"just outside the radius", {2, 0}, 0.6f, false, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(Singles()));
        DropOnCell(0, {1, 0});
        ASSERT_EQ(Covered(0), std::vector<Point>{Point(1, 0)}) << c.what;
        ClearSounds();
        eng::Vector3 at = BoardCell(c.from);
        at.x += c.dx;
        Drop(1, at);
        if (c.lands) {
            EXPECT_EQ(Covered(1), std::vector<Point>{c.cell}) << c.what;
            EXPECT_TRUE(OnBoard(1)) << c.what;
            auto p = CellCentre(ctrl->Piece(BlockRootType::Root, 1));
            auto want = BoardCell(c.cell);
            EXPECT_NEAR(p.x, want.x, 1e-4f) << c.what;
            EXPECT_NEAR(p.y, want.y, 1e-4f) << c.what;
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"block_click", "block_down"})) << c.what;
        } else {
            EXPECT_TRUE(Covered(1).empty()) << c.what;
            EXPECT_TRUE(InTray(1)) << c.what;
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"block_click", "block_wrong"})) << c.what;
        }
    }
}

TEST_F(PointerTest, WhileDraggingTheShadowShowsTheSnapPlace) {
    ASSERT_TRUE(Load(Singles()));
    auto* piece = ctrl->Piece(BlockRootType::Root, 2);
    auto* shadow = ctrl->Piece(BlockRootType::Shadow, 2);
    eng::Vector3 grab = CellCentre(piece);
    PressAt(grab);
    ASSERT_EQ(ctrl->HeldPiece(), piece);
    eng::Vector3 offset = piece->GetTransform()->Position() - ToWorld(ToScreen(grab));
    // Lifted at board size, centred on the pointer and 1.5 above it.
    EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->clickRoot);
    EXPECT_NEAR(offset.y, 1.5f, 1e-4f);
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(piece->blocks[0]->GetTransform()->LossyScale().x, Grids().board.sizeX, 1e-5f);
    EXPECT_TRUE(piece->blocks[0]->whiteLine->ActiveSelf());
    eng::Vector3 cell = BoardCell({2, 0});
    MoveTo({cell.x - offset.x, cell.y - offset.y, 0});
    EXPECT_TRUE(shadow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shadow->GetTransform()->Parent(), ctrl->boardParent);
    EXPECT_NEAR(shadow->GetTransform()->Position().x, cell.x, 1e-4f);
    MoveTo({cell.x - offset.x, cell.y - offset.y + 3, 0});
    EXPECT_FALSE(shadow->GetGameObject()->ActiveSelf());
    ReleaseAt({cell.x - offset.x, cell.y - offset.y + 3, 0});
    EXPECT_FALSE(piece->blocks[0]->whiteLine->ActiveSelf());
}

TEST_F(PointerTest, APieceFliesHomeInAFifthOfASecondAndCannotBePickedMeanwhile) {
    ASSERT_TRUE(Load(Singles()));
    auto* piece = ctrl->Piece(BlockRootType::Root, 1);
    auto* shadow = ctrl->Piece(BlockRootType::Shadow, 1);
    auto* tray = ctrl->Piece(BlockRootType::Tray, 1);
    Drop(1, {0, 4.0f, 0});
    EXPECT_TRUE(InTray(1));
    EXPECT_FALSE(piece->IsPermit());
    EXPECT_FALSE(shadow->GetGameObject()->ActiveSelf());
    // A press on the flying piece picks nothing.
    ClearSounds();
    PressAt(CellCentre(piece));
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    EXPECT_TRUE(Sounds().empty());
    ReleaseAt(CellCentre(piece));
    // 0.2 s is 12 frames at 60 per second; the shadow comes back only on landing.
    Frames(8);
    EXPECT_FALSE(piece->IsPermit());
    EXPECT_FALSE(shadow->GetGameObject()->ActiveSelf());
    Frames(3);
    EXPECT_TRUE(piece->IsPermit());
    auto lp = piece->GetTransform()->LocalPosition();
    auto home = tray->GetTransform()->LocalPosition();
    EXPECT_NEAR(lp.x, home.x, 1e-5f);
    EXPECT_NEAR(lp.y, home.y, 1e-5f);
    EXPECT_EQ(lp.z, 0.0f);
    EXPECT_EQ(piece->GetTransform()->LocalScale(), tray->GetTransform()->LocalScale());
    EXPECT_TRUE(shadow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shadow->GetTransform()->Parent(), ctrl->trayParent);
    // Home again, it can be picked.
    PressAt(CellCentre(piece));
    EXPECT_EQ(ctrl->HeldPiece(), piece);
}

TEST_F(PointerTest, LiftingAPieceFromTheBoardFreesItsCellsSoItCanGoBackThere) {
    ASSERT_TRUE(Load(MakeLevel(3, 2, {{0, 1}, {3, 4, 5}, {2}})));
    DropOnCell(1, {0, 1});
    ASSERT_EQ(Covered(1).size(), 3u);
    auto* piece = ctrl->Piece(BlockRootType::Root, 1);
    eng::Vector3 grab = CellCentre(piece, 1);
    PressAt(grab);
    EXPECT_TRUE(Covered(1).empty());
    eng::Vector3 offset = piece->GetTransform()->Position() - ToWorld(ToScreen(grab));
    eng::Vector3 back = BoardCell({0, 1});
    MoveTo({back.x - offset.x, back.y - offset.y, 0});
    ReleaseAt({back.x - offset.x, back.y - offset.y, 0});
    EXPECT_EQ(Covered(1), (std::vector<Point>{{0, 1}, {1, 1}, {2, 1}}));
}

// A tap picks a piece up and puts it down without moving it: a placed piece keeps its cells (also
// in the top row, where the lift of the press would carry it off the board), a tray piece stays in
// the tray. A real drag from the same press still moves it.
TEST_F(PointerTest, ATapThatDoesNotMoveLeavesThePieceWhereItWas) {
    ASSERT_TRUE(Load(MakeLevel(3, 3, {{0, 1}, {3, 4, 5}, {2}, {6, 7, 8}})));
    struct Case {
        int piece;
        Point cell;
    };
    for (Case c : {Case{1, {0, 1}}, Case{3, {0, 2}}, Case{0, {0, 0}}}) {
        SCOPED_TRACE(c.piece);
        DropOnCell(c.piece, c.cell);
        std::vector<Point> covered = Covered(c.piece);
        ASSERT_FALSE(covered.empty());
        eng::Vector3 at = CellCentre(ctrl->Piece(BlockRootType::Root, c.piece));
        ClearSounds();
        PressAt(at);
        ReleaseAt(at);
        Frames(15);
        EXPECT_EQ(Covered(c.piece), covered);
        EXPECT_TRUE(OnBoard(c.piece));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"block_click", "block_down"}));
    }
    // A tray piece tapped in place stays in the tray.
    eng::Vector3 tray = CellCentre(ctrl->Piece(BlockRootType::Root, 2));
    PressAt(tray);
    ReleaseAt(tray);
    Frames(15);
    EXPECT_TRUE(InTray(2));
    EXPECT_TRUE(Covered(2).empty());
    // Moved past the drag threshold, the same press carries the piece away, here off the board.
    eng::Vector3 below = BoardCell({0, 0});
    Drop(1, {below.x, below.y - 3, 0});
    Frames(15);
    EXPECT_TRUE(InTray(1));
    EXPECT_TRUE(Covered(1).empty());
}

TEST_F(PointerTest, APressWhoseRayAlsoHitsAnotherColliderPicksNothing) {
    for (float z : {-5.0f, 5.0f}) {
        ASSERT_TRUE(Load(Singles()));
        auto* other = eng::GameObject::Create("Panel");
        other->GetTransform()->SetPosition({0, 0, z});
        other->AddComponent<eng::BoxCollider>()->size = {20, 20, 0.1f};
        ClearSounds();
        PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
        EXPECT_EQ(ctrl->HeldPiece(), nullptr) << z;
        EXPECT_TRUE(Sounds().empty()) << z;
        ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
        engine->GetScene().DestroyImmediate(other);
    }
    // Off every piece nothing is hit either.
    PressAt({2.5f, 4.5f, 0});
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
}

TEST_F(PointerTest, UnderAPopupPressesMovesAndReleasesAreIgnored) {
    ASSERT_TRUE(Load(Singles()));
    auto* piece = ctrl->Piece(BlockRootType::Root, 0);
    OpenPopup();
    PressAt(CellCentre(piece));
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    ReleaseAt(CellCentre(piece));
    EXPECT_TRUE(Sounds().empty());

    ClosePopup();
    PressAt(CellCentre(piece));
    ASSERT_EQ(ctrl->HeldPiece(), piece);
    eng::Vector3 held = piece->GetTransform()->Position();
    OpenPopup();
    MoveTo(BoardCell({0, 0}));
    EXPECT_EQ(piece->GetTransform()->Position(), held);
    ReleaseAt(BoardCell({0, 0}));
    EXPECT_EQ(ctrl->HeldPiece(), piece);
    EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->clickRoot);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"block_click"});

    // That release is lost; once the popup is gone the next press puts the piece back in the tray
    // and picks only the piece under it.
    ClosePopup();
    auto* other = ctrl->Piece(BlockRootType::Root, 2);
    PressAt(CellCentre(other));
    EXPECT_EQ(ctrl->HeldPiece(), other);
    EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->trayParent);
    EXPECT_FALSE(piece->blocks[0]->whiteLine->ActiveSelf());
    EXPECT_EQ(other->GetTransform()->Parent(), ctrl->clickRoot);
}

// Another button pressed and let go during a drag, or a second finger put down and lifted, neither
// ends the drag nor picks anything: the left button's (the first finger's) release drops the piece
// as usual, and the board plays on.
TEST_F(PointerTest, OtherButtonsAndASecondFingerDuringADragAreIgnored) {
    using Phase = eng::TouchPoint::Phase;
    struct Case {
        const char* what;
        // The other mouse button, or -1 for a drag by touch with a second finger.
        int button;
    };
    for (Case c : {Case{"right button", 1}, Case{"middle button", 2}, Case{"second finger", -1}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(Singles()));
        bool touch = c.button < 0;
        auto* piece = ctrl->Piece(BlockRootType::Root, 0);
        auto* other = ctrl->Piece(BlockRootType::Root, 2);
        eng::Vector3 grab = ToScreen(CellCentre(piece));
        eng::Vector3 elsewhere = ToScreen(CellCentre(other));
        if (touch)
            platform.Touch(1, Phase::Began, grab.x, grab.y);
        else
            platform.Press(0, grab.x, grab.y);
        Frames(1);
        ASSERT_EQ(ctrl->HeldPiece(), piece);
        eng::Vector3 offset = piece->GetTransform()->Position() - ToWorld(grab);
        eng::Vector3 cell = BoardCell({1, 0});
        eng::Vector3 to = ToScreen({cell.x - offset.x, cell.y - offset.y, 0});
        if (touch)
            platform.Touch(1, Phase::Moved, to.x, to.y);
        else
            platform.Move(to.x, to.y);
        Frames(1);
        if (touch) {
            platform.Touch(2, Phase::Began, elsewhere.x, elsewhere.y);
            Frames(1);
            platform.Touch(2, Phase::Moved, elsewhere.x + 40, elsewhere.y);
            Frames(1);
            platform.Touch(2, Phase::Ended, elsewhere.x + 40, elsewhere.y);
        } else {
            platform.Press(c.button, to.x, to.y);
            Frames(1);
            platform.Release(c.button, to.x, to.y);
        }
        Frames(1);
        EXPECT_EQ(ctrl->HeldPiece(), piece);
        EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->clickRoot);
        EXPECT_TRUE(InTray(2));

        ClearSounds();
        if (touch)
            platform.Touch(1, Phase::Ended, to.x, to.y);
        else
            platform.Release(0, to.x, to.y);
        Frames(1);
        EXPECT_EQ(ctrl->HeldPiece(), nullptr);
        EXPECT_EQ(Covered(0), std::vector<Point>{Point(1, 0)});
        EXPECT_TRUE(OnBoard(0));
        EXPECT_FALSE(piece->blocks[0]->whiteLine->ActiveSelf());
        EXPECT_EQ(Sounds(), std::vector<std::string>{"block_down"});
        EXPECT_TRUE(ctrl->CanUndo());

        // The next press picks the one piece under it.
        PressAt(CellCentre(other));
        EXPECT_EQ(ctrl->HeldPiece(), other);
        EXPECT_TRUE(OnBoard(0));
        ReleaseAt(CellCentre(other));
    }
}

TEST_F(PointerTest, OnARotateLevelATapTurnsATrayPieceAndSixTapsBringItBack) {
    Level level = MakeLevel(3, 3, {{0, 3, 4}, {2}});
    level.isRotate = true;
    level.rotateIndex = {0, 0};
    ASSERT_TRUE(Load(level));
    auto* piece = ctrl->Piece(BlockRootType::Root, 0);
    auto positions = [&] {
        std::vector<eng::Vector3> out;
        for (auto* c : piece->blocks) out.push_back(c->GetTransform()->Position());
        return out;
    };
    auto start = positions();
    auto startAnchor = *piece->blocks[1]->block;
    eng::Vector3 pivot = piece->RotateRoot->GetTransform()->Position();
    for (int tap = 1; tap <= 6; ++tap) {
        PressAt(pivot);
        EXPECT_FLOAT_EQ(piece->GetTransform()->LocalPosition().z, -9.0f);
        ReleaseAt(pivot);
        EXPECT_FLOAT_EQ(piece->GetTransform()->LocalPosition().z, 0.0f);
        EXPECT_TRUE(InTray(0));
        auto now = positions();
        // One sixth of a turn counter-clockwise about the pivot per tap.
        float a = 60.0f * static_cast<float>(tap) * 3.14159265f / 180.0f;
        for (size_t i = 0; i < now.size(); ++i) {
            float x = start[i].x - pivot.x, y = start[i].y - pivot.y;
            EXPECT_NEAR(now[i].x - pivot.x, x * std::cos(a) - y * std::sin(a), 1e-3f) << tap;
            EXPECT_NEAR(now[i].y - pivot.y, x * std::sin(a) + y * std::cos(a), 1e-3f) << tap;
        }
    }
    EXPECT_EQ(piece->blocks[1]->block->x, startAnchor.x);
    EXPECT_EQ(piece->blocks[1]->block->y, startAnchor.y);
    EXPECT_EQ(Count(Sounds(), "block_click"), 6);
    EXPECT_EQ(Count(Sounds(), "block_down") + Count(Sounds(), "block_wrong"), 0);
}

TEST_F(PointerTest, OnARotateLevelAMoveOfMoreThanAHundredPixelsMakesTheTapADrag) {
    Level level = MakeLevel(3, 3, {{0, 3, 4}, {2}});
    level.isRotate = true;
    level.rotateIndex = {0, 0};
    ASSERT_TRUE(Load(level));
    auto* piece = ctrl->Piece(BlockRootType::Root, 1);
    eng::Vector3 s = ToScreen(CellCentre(piece));
    platform.Press(0, s.x, s.y);
    Frames(1);
    MoveScreen(s.x + 99, s.y);
    EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->trayParent);
    MoveScreen(s.x + 101, s.y);
    EXPECT_EQ(piece->GetTransform()->Parent(), ctrl->clickRoot);
    EXPECT_FALSE(ctrl->IsTurning());
    // Now an ordinary drop onto the board; a tap on it there picks it up and drops it, no turn.
    eng::Vector3 offset = piece->GetTransform()->Position() - ToWorld({s.x + 101, s.y, 0});
    eng::Vector3 cell = BoardCell({2, 0});
    MoveTo({cell.x - offset.x, cell.y - offset.y, 0});
    ReleaseAt({cell.x - offset.x, cell.y - offset.y, 0});
    ASSERT_EQ(Covered(1), std::vector<Point>{Point(2, 0)});
    ASSERT_TRUE(OnBoard(1));
    PressAt(CellCentre(piece));
    EXPECT_FALSE(ctrl->IsTurning());
    ReleaseAt(ToWorld(ToScreen(CellCentre(piece))));
}

TEST_F(PointerTest, TrayShadowsOverlappingAfterATurnAreGreyUntilTheyPartAgain) {
    ASSERT_TRUE(Load(Columns()));
    auto grey = [this] {
        int n = 0;
        for (int i = 0; i < ctrl->Model().PieceCount(); ++i)
            if (auto* shadow = ctrl->Piece(BlockRootType::Shadow, i);
                shadow->GetTransform()->Parent() == ctrl->trayParent)
                for (auto* cell : shadow->blocks)
                    if (cell->image->color == eng::Color::FromBytes(125, 125, 125, 150)) ++n;
        return n;
    };
    auto white = eng::Color::FromBytes(255, 255, 255, 150);
    EXPECT_EQ(grey(), 0);
    eng::Vector3 pivot = ctrl->Piece(BlockRootType::Root, 0)->RotateRoot->GetTransform()->Position();
    PressAt(pivot);
    ReleaseAt(pivot);
    // The turned column's lower half lies on the other column: one cell of each is marked.
    EXPECT_EQ(grey(), 2);
    // Lifting it out of the tray clears the marks; landing back sets them again.
    eng::Vector3 s = ToScreen(pivot);
    platform.Press(0, s.x, s.y);
    Frames(1);
    MoveScreen(s.x, s.y + 400);
    EXPECT_EQ(grey(), 0);
    // Neither the piece left behind nor the lifted piece's board preview keeps a mark.
    for (int i : {0, 1})
        for (auto* cell : ctrl->Piece(BlockRootType::Shadow, i)->blocks)
            EXPECT_EQ(cell->image->color, white) << i;
    platform.Release(0, s.x, s.y + 400);
    Frames(1);
    EXPECT_EQ(grey(), 0);
    Frames(15);
    EXPECT_EQ(grey(), 2);
}

TEST_F(PointerTest, TheReleaseThatFillsTheLastCellClearsOnceAndLaterInputIsIgnored) {
    ASSERT_TRUE(Load(Singles()));
    DropOnCell(0, {0, 0});
    DropOnCell(2, {2, 0});
    EXPECT_EQ(clears, 0);
    EXPECT_FALSE(ctrl->IsClear());
    int seen = -1;
    ctrl->OnPuzzleClear.Add([&] { seen = ctrl->IsClear() ? 1 : 0; });
    DropOnCell(1, {1, 0});
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(seen, 1);
    ClearSounds();
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 1)));
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, 1)));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(clears, 1);
    // The next level clears afresh.
    ASSERT_TRUE(Load(MakeLevel(2, 1, {{0}, {1}})));
    EXPECT_FALSE(ctrl->IsClear());
    DropOnCell(0, {0, 0});
    DropOnCell(1, {1, 0});
    EXPECT_EQ(clears, 2);
}

TEST_F(PointerTest, AnyExactCoverClearsADecoyOfTheRightShapeIncluded) {
    // Piece 2 is a decoy of the same shape as piece 1.
    ASSERT_TRUE(Load(MakeLevel(3, 1, {{0, 1}, {2}, {2}}, 1)));
    DropOnCell(0, {0, 0});
    DropOnCell(2, {2, 0});
    EXPECT_EQ(clears, 1);
}
