#include "GameFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenShape.h"

namespace screentest {
namespace {

struct Shape {
    int width;
    int height;
    bool wide;
};
// Phones, a phone turned, desktop windows, and one barely wider than tall.
const Shape kShapes[] = {
    {540, 960, false}, {360, 800, false}, {412, 915, false}, {1280, 720, true},
    {1920, 1080, true}, {915, 412, true}, {800, 700, true},
};

std::string Named(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class ShapeTest : public GameTest {
protected:
    void SetScreen(int width, int height) {
        eng::ScreenInfo info;
        info.width = width;
        info.height = height;
        info.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        platform.SetScreen(info);
    }
    eng::Rect RectOf(const std::string& path) {
        eng::GameObject* o = driver->Find(path);
        auto* r = o ? dynamic_cast<eng::RectTransform*>(o->GetTransform()) : nullptr;
        if (!r) {
            ADD_FAILURE() << path << ": no such control";
            return {};
        }
        eng::Canvas::UpdateCanvases(o->GetScene());
        return r->WorldRect();
    }
    // Every shown control of the page, and what hangs from it, lies on the screen.
    void ExpectOnScreen(const std::string& page, bool deep, const Shape& s) {
        eng::GameObject* root = driver->Find(page);
        ASSERT_NE(root, nullptr) << page;
        eng::Canvas::UpdateCanvases(root->GetScene());
        std::function<void(eng::Transform*, const std::string&)> walk = [&](eng::Transform* t,
                                                                             const std::string& path) {
            for (eng::Transform* child : t->Children()) {
                std::string p = path + "/" + child->GetGameObject()->Name();
                if (!child->GetGameObject()->ActiveInHierarchy()) continue;
                if (auto* r = dynamic_cast<eng::RectTransform*>(child); r && r->GetGameObject()->Name() != "Backdrop") {
                    eng::Rect w = r->WorldRect();
                    EXPECT_TRUE(w.x >= -0.5f && w.y >= -0.5f && w.x + w.width <= s.width + 0.5f &&
                                w.y + w.height <= s.height + 0.5f)
                        << p << " at " << w.x << ", " << w.y << " size " << w.width << " x " << w.height;
                }
                if (deep) walk(child, p);
            }
        };
        walk(root->GetTransform(), page);
    }
    void ExpectBackdropFills(const std::string& page, const Shape& s) {
        eng::Rect r = RectOf(page + "/Backdrop");
        EXPECT_LE(r.x, 0.5f);
        EXPECT_LE(r.y, 0.5f);
        EXPECT_GE(r.x + r.width, s.width - 0.5f);
        EXPECT_GE(r.y + r.height, s.height - 0.5f);
    }
};

// On a screen of every shape the menus centre their content with the backdrop over the whole
// screen, and the play page keeps every control on the screen: on a wide screen with the board to
// the left of the tray, larger than the portrait column gives it, and played through the pointer
// to a clear.
TEST_F(ShapeTest, EveryPageFitsScreensOfEveryShapeAndTheLevelIsSolvedThroughThePointer) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Named(s));
        SetScreen(s.width, s.height);
        Start();
        SkipTutorials();
        EXPECT_EQ(zellora::ScreenShape::Wide(), s.wide);
        ASSERT_EQ(Page(), "MainPage");
        ExpectBackdropFills("Page/MainPage", s);
        ExpectOnScreen("Page/MainPage", true, s);
        eng::Rect play = RectOf("Page/MainPage/PlayButton");
        EXPECT_NEAR(play.x + play.width * 0.5f, s.width * 0.5f, 0.5f);

        Play(First(zellora::PlayMode::Normal), 0);
        ExpectOnScreen("Page/PlayPage", true, s);
        zellora::PlayPage& page = *scene.playPage;
        zellora::Hex::Bounds board = Ctrl().BoardBounds();
        eng::Vector3 tray = page.trayBack->GetTransform()->Position();
        // The board's cells in screen pixels, against the portrait column's at this screen's height.
        float cell = page.playUICtrl->grids.board.sizeX;
        float column = 5.4f / static_cast<float>(zellora::PlayGrids::boardMaxX);
        if (s.wide) {
            EXPECT_LT(board.maxX, tray.x - page.trayBack->size.x * 0.5f);
            EXPECT_GT(cell, column);
            eng::Rect hint = RectOf("Page/PlayPage/HintButton");
            EXPECT_GT(hint.x, s.width * 0.5f);
        } else {
            EXPECT_GT(board.minY, tray.y + page.trayBack->size.y * 0.5f);
            EXPECT_NEAR(cell, column, 1e-4f);
        }
        SolveToPopup();
    }
}

// A window resized while a level is in play lays the page out for its new shape at once: the
// pieces placed, the hint shown and the undo history stay, the pointer reaches the new places, and
// back in the first shape every control stands exactly where it stood.
TEST_F(ShapeTest, AResizedWindowLaysThePlayPageOutAgainKeepingTheLevelInPlay) {
    SetScreen(540, 960);
    Start();
    SkipTutorials();
    Play(First(zellora::PlayMode::Normal), 2);
    const char* controls[] = {"BackButton", "PauseButton", "Title", "ModeChip", "HintButton", "UndoButton"};
    std::vector<eng::Rect> tall;
    for (const char* c : controls) tall.push_back(RectOf(std::string("Page/PlayPage/") + c));
    ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
    ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
    driver->Frames(2);
    auto placements = Ctrl().Model().Placements();
    ASSERT_TRUE(Ctrl().CanUndo());
    int hinted = 0;
    for (int i = 0; i < Ctrl().Model().SolutionCount(); ++i) hinted += Ctrl().Model().PieceAt(i).hintShown;
    ASSERT_EQ(hinted, 1);

    for (const Shape& s : {Shape{1280, 720, true}, Shape{360, 800, false}, Shape{540, 960, false}}) {
        SCOPED_TRACE(Named(s));
        SetScreen(s.width, s.height);
        driver->Frames(2);
        EXPECT_EQ(Ctrl().Model().Placements(), placements);
        EXPECT_TRUE(Ctrl().CanUndo());
        int shown = 0;
        for (int i = 0; i < Ctrl().Model().SolutionCount(); ++i) shown += Ctrl().Model().PieceAt(i).hintShown;
        EXPECT_EQ(shown, 1);
        ExpectOnScreen("Page/PlayPage", true, s);
        // The placed piece is drawn on its board cell as the new layout puts it.
        const zellora::BoardModel& model = Ctrl().Model();
        for (int i = 0; i < model.PieceCount(); ++i) {
            if (!model.PieceAt(i).onBoard) continue;
            zellora::BlockRootObj* piece = Ctrl().Piece(zellora::BlockRootType::Root, i);
            ASSERT_NE(piece, nullptr);
            eng::Vector3 want = Ctrl().boardParent->TransformPoint(Ctrl().BoardGrid().PuzzleToWorld(model.PieceAt(i).at));
            eng::Vector3 at = piece->GetTransform()->Position();
            EXPECT_NEAR(at.x, want.x, 1e-3f);
            EXPECT_NEAR(at.y, want.y, 1e-3f);
        }
        if (s.wide) {
            EXPECT_GT(RectOf("Page/PlayPage/HintButton").x, s.width * 0.5f);
        }
    }
    for (size_t k = 0; k < std::size(controls); ++k) {
        SCOPED_TRACE(controls[k]);
        eng::Rect now = RectOf(std::string("Page/PlayPage/") + controls[k]);
        EXPECT_FLOAT_EQ(now.x, tall[k].x);
        EXPECT_FLOAT_EQ(now.y, tall[k].y);
        EXPECT_FLOAT_EQ(now.width, tall[k].width);
    }
    // Turned wide again, the pointer undoes through the moved button and solves on the moved board.
    SetScreen(1280, 720);
    driver->Frames(2);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/UndoButton")) << driver->LastError();
    driver->Frames(2);
    EXPECT_NE(Ctrl().Model().Placements(), placements);
    SolveToPopup();
}

}  // namespace
}  // namespace screentest
