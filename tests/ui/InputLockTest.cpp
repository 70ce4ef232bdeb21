/*
 * Checks that taps are refused while a popup slides or a page fades, and accepted once the motion
 * is over. The fixture builds two pages, a popup and a black panel by hand, starts the page and
 * popup managers and opens MainPage. The tests then change the page or popup, advance the driver's
 * time and tap buttons by path, using the click counter and the driver's last error to see what
 * got through.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/UIFactory.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

using zellora::PageManager;
using zellora::PopupManager;

namespace {
// Neither handler overrides anything, so the pages and the popup run on base class behaviour
// alone.
class Page : public zellora::PageHandler {};
class Popup : public zellora::PopupHandler {};

// Taps through the driver: a page with a counting button, a popup whose button closes it.
class InputLockTest : public ::testing::Test {
protected:
    InputLockTest() {
        eng::Log::SetEcho(false);
        using namespace eng::UIFactory;
        eng::EventSystem* events = CreateEventSystem();
        eng::Transform* pageRoot = CreateCanvas("Page")->GetTransform();
        for (const char* name : {"MainPage", "OtherPage"}) {
            eng::RectTransform* r = CreateRect(name, pageRoot);
            r->Stretch();
            r->GetGameObject()->AddComponent<Page>();
            // Both pages' buttons raise the same counter, so only the tapped path tells which page
            // was meant.
            CreateButton("Go", r)->onClick.AddListener([this] { ++clicks; });
        }
        eng::Transform* popupRoot = CreateCanvas("Popup", 10)->GetTransform();
        eng::RectTransform* popup = CreateRect("PausePopup", popupRoot, {540, 960});
        popup->GetGameObject()->AddComponent<eng::Canvas>();
        popup->GetGameObject()->AddComponent<Popup>();
        eng::Image* form = CreateImage("Form", popup, {300, 300});
        CreateButton("Close", form->GetTransform(), {200, 80})->onClick.AddListener([this] {
            Popups().ClosePopup("PausePopup");
        });
        auto* transition =
            eng::GameObject::Create("TransitionManager")->AddComponent<zellora::TransitionManager>();
        transition->panel = CreateImage("Panel", CreateCanvas("Curtain", 100)->GetTransform(), {540, 960},
                                        eng::Color::Black());
        transition->panel->GetGameObject()->SetActive(false);
        transition->eventSystem = events->GetGameObject();
        // The managers start only after the pages, popup and transition objects exist, and the
        // first page is opened after both.
        PageManager::Init();
        Popups().Init();
        PageManager::ChangeTo("MainPage");
        driver.Frames(1);
    }
    // The echo switch outlives the fixture, so it is turned back on for tests that run later.
    ~InputLockTest() override { eng::Log::SetEcho(true); }
    zellora::PopupManager& Popups() { return zellora::PopupsOf(driver.GetScene()); }
    eng::TestDriver driver;
    int clicks = 0;
};
}  // namespace

TEST_F(InputLockTest, TapsDoNothingWhileAPopupSlidesAndWorkAfterwards) {
    Popups().ShowPopup("PausePopup");
    driver.Seconds(0.2);
    EXPECT_FALSE(driver.Tap("Popup/PausePopup/Form/Close"));
    // The message is checked too, because a mistyped path could also make the tap fail.
    EXPECT_NE(driver.LastError().find("UI input is off"), std::string::npos) << driver.LastError();
    driver.Seconds(0.4);
    EXPECT_TRUE(driver.Tap("Popup/PausePopup/Form/Close")) << driver.LastError();
    driver.Seconds(0.4);
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);
    // The popup's backdrop no longer covers the page.
    EXPECT_TRUE(driver.Tap("Page/MainPage/Go")) << driver.LastError();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputLockTest, APageFadeTakesNoTapsUntilTheNewPageIsIn) {
    PageManager::ChangeTo("OtherPage");
    // The new page is already current at 0.35 s while taps are still refused, so the page name
    // alone does not show that input is back.
    driver.Seconds(0.35);
    EXPECT_EQ(PageManager::CurrentPageName(), "OtherPage");
    EXPECT_FALSE(driver.Tap("Page/OtherPage/Go"));
    driver.Seconds(0.3);
    EXPECT_TRUE(driver.Tap("Page/OtherPage/Go")) << driver.LastError();
    // A count of one shows that the refused tap was dropped, not kept and delivered later.
    EXPECT_EQ(clicks, 1);
}
