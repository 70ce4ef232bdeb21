/*
 * Checks how PageManager swaps pages. The first ChangeTo does the whole change inside the call; a
 * later one calls Leave and Enter behind a black curtain and DidEnter once the curtain is gone,
 * with input locked in between. The pages write their calls into one list, and TakeCalls hands it
 * over and empties it, so a test calls it after its set-up to compare only what follows.
 */
#include "ui/PageManager.h"

#include "ScreenFixture.h"

using zellora::PageManager;
using zellora::PopupManager;
using Calls = std::vector<std::string>;

namespace {
class PageTest : public uitest::ScreenTest {};
}  // namespace

TEST_F(PageTest, InitHidesEveryPageAndTheFirstChangeShowsOneWithoutAFade) {
    for (auto* p : pages) EXPECT_FALSE(p->GetGameObject()->ActiveSelf());
    PageManager::ChangeTo("MainPage", 3);
    // Within the call: no curtain, no lock, both steps with the same parameter.
    EXPECT_EQ(TakeCalls(), (Calls{"MainPage.Enter(3) a=1", "MainPage.DidEnter(3) a=1"}));
    EXPECT_FALSE(transition->panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(transition->lockCount, 0);
    EXPECT_EQ(PageManager::CurrentPageName(), "MainPage");
    EXPECT_TRUE(pages[0]->GetGameObject()->ActiveSelf());
}

TEST_F(PageTest, ALaterChangeLeavesInTheBlackAndEntersAfterTheFade) {
    // Only set-up: the first change runs without a fade, so the next one is the first to use the
    // curtain.
    PageManager::ChangeTo("MainPage", false);
    TakeCalls();
    PageManager::ChangeTo("ShopPage", 7);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(transition->isLock);
    EXPECT_TRUE(transition->panel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(eventSystem->GetGameObject()->ActiveSelf());
    // The old page stays current until the screen is black.
    Wait(0.2f);
    // The swap falls between 0.2 and 0.3 s and the change is complete by 0.6 s, which is why other
    // tests wait 0.6 s.
    EXPECT_EQ(PageManager::CurrentPageName(), "MainPage");
    Wait(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"MainPage.Leave a=1 locked", "ShopPage.Enter(7) a=1 locked"}));
    EXPECT_FALSE(pages[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PageManager::CurrentPageName(), "ShopPage");
    Wait(0.3f);
    EXPECT_EQ(TakeCalls(), (Calls{"ShopPage.DidEnter(7) a=0"}));
    EXPECT_FALSE(transition->panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(eventSystem->GetGameObject()->ActiveSelf());
    EXPECT_EQ(transition->lockCount, 0);
}

TEST_F(PageTest, ChangingToTheShownPageRunsTheWholeSequence) {
    PageManager::ChangeTo("MainPage", 1);
    TakeCalls();
    PageManager::ChangeTo("MainPage", 2);
    Wait(0.6f);
    EXPECT_EQ(TakeCalls(), (Calls{"MainPage.Leave a=1 locked", "MainPage.Enter(2) a=1 locked",
                                  "MainPage.DidEnter(2) a=0"}));
    EXPECT_TRUE(pages[0]->GetGameObject()->ActiveSelf());
}

TEST_F(PageTest, AnUnknownNameLogsNotPageAndChangesNothing) {
    PageManager::ChangeTo("MainPage", 1);
    TakeCalls();
    // Names are matched by exact case, so this one finds no page.
    PageManager::ChangeTo("mainpage", 1);
    Wait(0.6f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Not Page"));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(transition->panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PageManager::CurrentPageName(), "MainPage");
}

TEST_F(PageTest, TheBackKeyReachesThePageOnlyWhenNothingBlocksIt) {
    PageManager::ChangeTo("MainPage", 1);
    engine.RunFrames(1);
    TakeCalls();
    platform.PressBack();
    engine.RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"MainPage.Escape"}));

    // During a fade.
    PageManager::ChangeTo("ShopPage", 2);
    // Two frames put the fade under way before the press. The later wait runs past its end, so a
    // press merely held back until the page had settled would show up too.
    engine.RunFrames(2);
    platform.PressBack();
    engine.RunFrames(1);
    Wait(0.6f);
    for (const std::string& c : TakeCalls()) EXPECT_EQ(c.find("Escape"), std::string::npos) << c;

    // With a popup open the popup hears it, not the page.
    Popups().ShowPopup("PausePopup");
    Wait(0.6f);
    TakeCalls();
    platform.PressBack();
    engine.RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Escape"}));
}

TEST_F(PageTest, WithoutATransitionAChangeStillSwapsThePages) {
    // The pages keep their own reference to the transition, cleared here before its object is
    // destroyed.
    for (auto* p : pages) p->transition = nullptr;
    eng::GameObject::Destroy(transition->GetGameObject());
    engine.RunFrames(1);
    PageManager::ChangeTo("MainPage", 1);
    // This change would normally fade; with no transition, one frame is enough.
    PageManager::ChangeTo("ShopPage", 2);
    engine.RunFrames(1);
    EXPECT_EQ(PageManager::CurrentPageName(), "ShopPage");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "TransitionManager is Not Valid"));
}
