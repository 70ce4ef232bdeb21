#include "GameFixture.h"

#include "persistence/GameInfoManager.h"
#include "persistence/WalletManager.h"
#include "screens/ClearPopup.h"
#include "screens/PausePopup.h"
#include "screens/TutorialPopup.h"

namespace screentest {
namespace {

using zellora::PlayMode;

TEST_F(GameTest, FirstNormalLevelFromTheMainPageWithItsTutorialThenClearAndNext) {
    Start();
    ASSERT_EQ(Page(), "MainPage");
    ASSERT_TRUE(driver->Tap("Page/MainPage/PlayButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    auto package = First(PlayMode::Normal);
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-1");
    EXPECT_EQ(Text("Page/PlayPage/ModeChip/ModeLabel"), "Normal");
    ASSERT_EQ(Popup(), "TutorialPopup");
    ASSERT_TRUE(driver->Tap("Popup/TutorialPopup/Form/CloseButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "none");

    SolveToPopup();
    EXPECT_TRUE(package->levels[0]->record().isClear);
    TapNext();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-2");
    EXPECT_FALSE(Ctrl().IsClear());
}

}  // namespace
}  // namespace screentest
