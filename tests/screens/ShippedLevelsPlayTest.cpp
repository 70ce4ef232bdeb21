#include "GameFixture.h"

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

}  // namespace
}  // namespace screentest
