// The game's state belongs to its scene: a second scene sees none of it, and the first one keeps
// all of it.
#include "GameFixture.h"
#include "core/MouseManager.h"
#include "core/PackageInfo.h"
#include "engine/Scene.h"
#include "persistence/GameInfoManager.h"
#include "services/AdManager.h"
#include "services/AdReward.h"
#include "services/AnalyticsManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenSize.h"

using screentest::GameTest;
using zellora::PlayMode;

TEST_F(GameTest, TwoScenesShareNoGameState) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    zellora::PackageInfo::currentPackage = package;
    Play(package, 0);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "PausePopup");
    const size_t packages = zellora::PackageInfo::PackageData.size();
    const size_t pools = zellora::PoolManager::dic().size();
    ASSERT_GT(packages, 0u);
    ASSERT_GT(pools, 0u);
    ASSERT_TRUE(zellora::MouseManager::onMouseDown.HasListeners());
    ASSERT_TRUE(zellora::AdReward::rewardedAd);
    ASSERT_TRUE(zellora::GameInfoManager::GameInfo().isPlaying);
    const eng::Vector2 screen = zellora::ScreenSize::GetScreenSize();

    {
        eng::Scene other;
        EXPECT_TRUE(zellora::PackageInfo::PackageData.empty());
        EXPECT_TRUE(zellora::PackageInfo::DailyPackageData.empty());
        EXPECT_FALSE(zellora::PackageInfo::currentPackage);
        EXPECT_EQ(zellora::PageManager::CurrentPageName(), "");
        EXPECT_EQ(zellora::PopupsOf(other).CurrentPopup(), nullptr);
        EXPECT_TRUE(zellora::PopupsOf(other).OpenPopups().empty());
        EXPECT_EQ(zellora::PopupsOf(other).OrderLayer(), 10);
        EXPECT_TRUE(zellora::PoolManager::dic().empty());
        EXPECT_FALSE(zellora::MouseManager::onMouseDown.HasListeners());
        EXPECT_FALSE(zellora::AdReward::rewardedAd);
        EXPECT_FALSE(zellora::AnalyticsManager::_app);
        EXPECT_FALSE(zellora::VideoAds::IsInitialized());
        // The records are read again from the data folder, not handed over in memory.
        zellora::GameInfoManager::GameInfo().isPlaying = false;
        // No camera in this scene: nothing measured.
        EXPECT_FLOAT_EQ(zellora::ScreenSize::GetScreenSize().x, 0.0f);
        // Its one-instance components are its own: it has none.
        EXPECT_EQ(zellora::AdManager::Instance(), nullptr);
    }

    EXPECT_EQ(zellora::PackageInfo::PackageData.size(), packages);
    EXPECT_EQ(zellora::PackageInfo::currentPackage.Value(), package);
    EXPECT_EQ(zellora::PoolManager::dic().size(), pools);
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Popup(), "PausePopup");
    EXPECT_TRUE(zellora::MouseManager::onMouseDown.HasListeners());
    EXPECT_TRUE(zellora::GameInfoManager::GameInfo().isPlaying);
    EXPECT_FLOAT_EQ(zellora::ScreenSize::GetScreenSize().x, screen.x);
    EXPECT_NE(zellora::AdManager::Instance(), nullptr);
    // And the game plays on.
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/CloseButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Popup(), "none");
    SolveToPopup();
}
