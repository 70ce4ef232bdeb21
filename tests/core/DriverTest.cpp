// The board driven through the headless test driver, the way the play page's scripted checks
// drive it: a drag by screen points, and the frame drawn by the scene renderer.
#include "PuzzleFixture.h"
#include "engine/driver/TestDriver.h"

using namespace puzzletest;

namespace {
int Quads(const media::DrawList& frame) {
    return static_cast<int>(frame.Indices().size() / 6);
}
}  // namespace

TEST(PuzzleDriverTest, ADragByScreenPointsPlacesAPieceAndTheFrameShowsIt) {
    eng::Log::SetEcho(false);
    uitest::TempFolder data;
    RegisterPuzzleResources(data.path);
    {
        eng::TestDriver driver;
        eng::Camera* camera = nullptr;
        zellora::PlayArea area = BuildPuzzleScene(&camera);
        driver.Frames(1);
        Level level = MakeLevel(3, 1, {{0}, {1}, {2}});
        area.playUICtrl->Init(level);
        ASSERT_TRUE(area.puzzleCtrl->LoadLevel(level, area.playUICtrl));
        driver.Frames(1);
        // Three board cells and, per piece, its cell, its shadow and its tray mark.
        EXPECT_EQ(Quads(driver.LastFrame()), 12);

        auto from = driver.ScreenPosition("PlayArea/trayFrame/trayCenter/trayParent/Root_1");
        ASSERT_TRUE(from.has_value()) << driver.LastError();
        // A lifted piece rides 1.5 units above the finger.
        eng::Vector3 cell =
            area.puzzleCtrl->boardParent->TransformPoint(area.playUICtrl->grids.board.PuzzleToWorld(1, 0));
        eng::Vector3 to = camera->WorldToScreenPoint({cell.x, cell.y - 1.5f, 0});
        driver.Drag(*from, {to.x, to.y}, 8);
        driver.Frames(1);
        ASSERT_EQ(area.puzzleCtrl->Model().BoardCells()[1].index, 1);
        EXPECT_TRUE(driver.IsActive("PlayArea/board/boardParent/Root_1").value_or(false));
        // The piece's shadow is hidden once it lies on the board.
        EXPECT_EQ(Quads(driver.LastFrame()), 11);
    }
    ForgetPuzzleResources();
    eng::Log::SetEcho(true);
}
