/*
 * Starts the game and checks what stands ready before the player can act: catalogue, hidden
 * screens, frame rate, drag threshold, single touch, and the main page with its music. The
 * threshold arithmetic is tested by a direct call, the rest through GameTest::Start. Its consent
 * argument decides whether the consent callback is answered at once or held until CloseConsent;
 * until then no page opens and no music plays. The FirstSession preference lives in the data
 * folder, so seeding it before Start makes a later start.
 */
#include "GameFixture.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"

namespace screentest {
namespace {

TEST(DirectorThresholdTest, CentimetresToWholePixelsTruncated) {
    struct Case {
        float cm, dpi;
        int pixels;
    };
    // 0.5 cm is 0.5 / 2.54 inch; times 400 dpi that is 78.7, so 78 proves truncation where
    // rounding would give 79. A screen that reports 0 dpi gets a threshold of 0.
    for (const Case& c : {Case{0.5f, 400, 78}, Case{0.5f, 160, 31}, Case{0.5f, 0, 0}, Case{1.0f, 254, 100}}) {
        EXPECT_EQ(zellora::Director::DragThresholdPixels(c.cm, c.dpi), c.pixels)
            << c.cm << " cm at " << c.dpi;
    }
}

TEST_F(GameTest, FirstStartShowsNothingUntilConsentIsClosed) {
    Start(/*consent=*/false);
    EXPECT_EQ(consentShown, 1);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(platform.audio.music, "");
    EXPECT_FALSE(eng::Prefs::HasKey("FirstSession"));

    CloseConsent();
    EXPECT_EQ(Page(), "MainPage");
    EXPECT_EQ(platform.audio.music, "mainbgm");
    EXPECT_EQ(eng::Prefs::GetString("FirstSession"), "false");
    // Written at once: a fresh read of the file has it.
    eng::Prefs::Unload();
    EXPECT_TRUE(eng::Prefs::HasKey("FirstSession"));
}

TEST_F(GameTest, StartUpLoadsTheCatalogueHidesTheScreensAndFixesFrameRateAndThreshold) {
    Start(/*consent=*/false);
    EXPECT_FALSE(zellora::PackageInfo::PackageData.empty());
    EXPECT_FALSE(zellora::PackageInfo::DailyPackageData.empty());
    EXPECT_EQ(eng::Time::VSyncCount(), 0);
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
    // The null screen reports 160 dpi.
    EXPECT_EQ(scene.eventSystem->pixelDragThreshold, 31);
    for (auto* page : zellora::PageManager::Pages())
        EXPECT_FALSE(page->GetGameObject()->ActiveSelf()) << page->Name();
    for (auto* popup : Popups().Handlers())
        EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << popup->Name();
    CloseConsent();
}

TEST_F(GameTest, ALaterStartLeavesFirstSessionAsItWas) {
    eng::Application::SetPersistentDataPath(data.path);
    eng::Prefs::SetString("FirstSession", "kept");
    // Start unloads the preferences first, so the value must be on disk by then.
    eng::Prefs::Save();
    Start();
    EXPECT_EQ(Page(), "MainPage");
    EXPECT_EQ(eng::Prefs::GetString("FirstSession"), "kept");
}

TEST_F(GameTest, TheConsentDialogComesOnTheFirstStartOnly) {
    // Start picks the consent service while it builds the scene, so this has to be set before it.
    realConsent = true;
    Start();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(platform.audio.music, "");
    ASSERT_EQ(driver->IsActive("ConsentDialog"), true);
    ASSERT_TRUE(driver->Tap("ConsentDialog/Panel/AcceptButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Page(), "MainPage");
    EXPECT_EQ(platform.audio.music, "mainbgm");

    // A later start in the same data folder: straight to the main page, before the first frame.
    Start();
    EXPECT_EQ(pageAtBuild, "MainPage");
    EXPECT_EQ(driver->Find("ConsentDialog"), nullptr);
}

TEST_F(GameTest, OneTouchDrivesTheGame) {
    Start();
    EXPECT_FALSE(eng::Input::MultiTouchEnabled());
}

}  // namespace
}  // namespace screentest
