#include "GameFixture.h"

#include "engine/driver/ScriptRunner.h"

namespace screentest {
namespace {

// Every shipped level, laid out by the play page's controller and solved by dragging (and turning)
// its pieces through pointer events, clears exactly once.
TEST_F(GameTest, EveryShippedLevelIsSolvedThroughThePointerWithExactlyOneClear) {
    Start();
    SkipTutorials();
    auto first = First(zellora::PlayMode::Normal);
    Play(first, 0);
    zellora::PuzzleCtrl& ctrl = Ctrl();
    // The page's own clear flow is covered elsewhere; here only the controller's event counts.
    ctrl.OnPuzzleClear.Clear();
    int clears = 0;
    ctrl.OnPuzzleClear.Add([&clears] { ++clears; });

    int levels = 0;
    for (const zellora::PackageList* list :
         {&zellora::PackageInfo::PackageData, &zellora::PackageInfo::DailyPackageData})
        for (const auto& package : *list)
            for (const auto& level : package->levels) {
                SCOPED_TRACE(package->DisplayName() + " stage " + std::to_string(level->stage + 1));
                scene.playPage->playUICtrl->Init(*level);
                ASSERT_TRUE(ctrl.LoadLevel(*level, scene.playPage->playUICtrl));
                int before = clears;
                ASSERT_EQ(zellora::GameSteps::Solve(*driver, ctrl).Error(), "");
                driver->Frames(2);
                EXPECT_EQ(clears - before, 1);
                ++levels;
            }
    EXPECT_GT(levels, 0);
    std::printf("%d shipped levels solved\n", levels);
}

// The name paths of `t` and of everything under it.
void PathsUnder(eng::Transform* t, const std::string& path, std::vector<std::string>& out) {
    for (eng::Transform* child : t->Children()) {
        std::string p = path + "/" + child->GetGameObject()->Name();
        out.push_back(p);
        PathsUnder(child, p, out);
    }
}

// On every shipped level, normal and daily, of every mode, as the play page lays it out on a
// portrait phone, a desktop window and a window barely wider than tall, no object of
// the page (its buttons, the title, the mode label and what hangs from them) lies over a free or
// fixed board cell: checked by the script step, which names the object, the level and the cell.
TEST_F(GameTest, NoControlOfThePlayPageCoversABoardCellOnAnyShippedLevel) {
    Start();
    SkipTutorials();
    Play(First(zellora::PlayMode::Normal), 0);
    zellora::PlayPage& page = *scene.playPage;
    std::vector<std::string> paths;
    PathsUnder(page.GetTransform(), "Page/PlayPage", paths);
    std::string script;
    for (const std::string& path : paths) {
        // Each path must name its own object, or the step would check another one twice.
        ASSERT_NE(driver->Find(path), nullptr) << path;
        script += "expect-clear-of-board " + path + "\n";
    }
    ASSERT_GE(paths.size(), 8u);
    eng::ScriptRunner runner(*driver);
    zellora::GameSteps::Register(runner, *driver);

    // The window is resized under the page, which lays itself out again for each shape.
    const std::pair<int, int> screens[] = {{540, 960}, {1280, 720}, {800, 700}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        eng::ScreenInfo info;
        info.width = width;
        info.height = height;
        info.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        platform.SetScreen(info);
        driver->Frames(2);
        int levels = 0;
        for (const zellora::PackageList* list :
             {&zellora::PackageInfo::PackageData, &zellora::PackageInfo::DailyPackageData})
            for (const auto& package : *list)
                for (const auto& level : package->levels) {
                    page.currentPackage = package;
                    page.currentLevel = level;
                    page.LoadLevel();
                    ASSERT_GT(Ctrl().BoardPictureCount(), 0) << level->RecordKey();
                    eng::Status clear = runner.RunText(script, level->RecordKey());
                    EXPECT_TRUE(clear) << clear.Error();
                    ++levels;
                }
        EXPECT_GT(levels, 0);
        std::printf("%dx%d: %d shipped levels, %zu objects of the play page each\n", width, height, levels,
                    paths.size());
    }
}

}  // namespace
}  // namespace screentest
