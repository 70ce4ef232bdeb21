/*
 * Plays the running game as a player would, mostly by tapping controls found by path, and checks
 * the play page and its popups together with the saved records, wallet, logged events and sounds.
 * Apart from the two tests of label helpers, a test calls Start() first and usually
 * SkipTutorials(), since a first-play tutorial would otherwise cover the board. Play() opens a
 * level by zero-based index, Solve() or SolveToPopup() finishes it, and TapNext() leaves the clear
 * popup. Settle() lets animations run; its short values stop partway on purpose, so changing an
 * animation's length can break them. The fixture's events, breaks and videos add up within a test,
 * so later checks depend on what ran before.
 */
#include "GameFixture.h"

#include <algorithm>
#include <set>

#include "core/CatalogueStream.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "persistence/GameInfoManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/ClearPopup.h"
#include "screens/HintFreePopup.h"
#include "screens/MainPage.h"
#include "screens/PausePopup.h"
#include "screens/TutorialPopup.h"
#include "ui/TransitionManager.h"

namespace screentest {
namespace {

using zellora::BlockRootType;
using zellora::PlayMode;

// Reaches the level by taps alone and leaves the tutorials on, so it covers the whole route from
// main page through package and level pages. Level1 is index 0 in the package and shows as "-1" in
// the title; after Next the title ends in "-2".
TEST_F(GameTest, FirstNormalLevelFromTheMainPageWithItsTutorialThenClearAndNext) {
    Start();
    ASSERT_EQ(Page(), "MainPage");
    ASSERT_TRUE(driver->Tap("Page/MainPage/PlayButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Page(), "PackagePage");
    auto package = First(PlayMode::Normal);
    // List entries are named by the package key, while the titles checked below use DisplayName().
    ASSERT_TRUE(driver->Tap("Page/PackagePage/Pager/Content/Normal/List/Content/" + package->key))
        << driver->LastError();
    Settle();
    ASSERT_EQ(Page(), "LevelPage");
    ASSERT_TRUE(driver->Tap("Page/LevelPage/Levels/Content/Level1")) << driver->LastError();
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-1");
    EXPECT_EQ(Text("Page/PlayPage/ModeChip/ModeLabel"), "Normal");
    EXPECT_TRUE(zellora::GameInfoManager::GameInfo().isPlaying);
    ASSERT_EQ(Popup(), "TutorialPopup");
    ASSERT_TRUE(driver->Tap("Popup/TutorialPopup/Form/CloseButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "none");

    // The tutorial had to be closed first, because the board ignores the pointer while a popup is
    // open.
    SolveToPopup();
    TapNext();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-2");
    // Together with the new title, this shows that a fresh level replaced the solved one on the
    // same page.
    EXPECT_FALSE(Ctrl().IsClear());
    EXPECT_TRUE(zellora::GameInfoManager::GameInfo().isPlaying);
}

TEST_F(GameTest, AClearWritesTheRecordsUnlocksTheNextLevelAndLogsBothEvents) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    Play(package, 0);
    SolveToPopup();

    // What a restart would read: the record files themselves.
    using zellora::SaveSystem;
    // Level records are filed under RecordKey(), the package record under DisplayName(). Loading
    // them from storage, not from the levels in memory, proves that the clear was written.
    auto cleared = SaveSystem::Load<zellora::Level::Record>(package->levels[0]->RecordKey());
    auto next = SaveSystem::Load<zellora::Level::Record>(package->levels[1]->RecordKey());
    ASSERT_TRUE(cleared && next);
    EXPECT_TRUE(cleared->isClear);
    EXPECT_FALSE(next->isLock);
    EXPECT_FALSE(next->isClear);
    // Nothing is stored for the package yet: its record appears once its last level is cleared,
    // and this was the first.
    EXPECT_FALSE(SaveSystem::Load<zellora::Package::Record>(package->DisplayName()));
    EXPECT_FALSE(zellora::GameInfoManager::GameInfo().isPlaying);

    // One clear logs exactly two events in this order: the clear count, then the package name
    // without spaces.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ClearInfo");
    EXPECT_EQ(events[0].parameter, "stage");
    EXPECT_EQ(events[0].value, "1");
    EXPECT_EQ(events[1].name, "PackageInfo");
    EXPECT_EQ(events[1].parameter, "package");
    EXPECT_EQ(events[1].value, zellora::PlayPage::AnalyticsName(*package));
    EXPECT_EQ(breaks, 0) << "the break comes after the clear popup";
    std::vector<std::string> sounds;
    for (const auto& p : platform.audio.played) sounds.push_back(p.name);
    auto clear = std::find(sounds.begin(), sounds.end(), "clear");
    ASSERT_NE(clear, sounds.end());
    // The search starts at the clear sound, so a popup sound played earlier would not satisfy it.
    EXPECT_NE(std::find(clear, sounds.end(), "clearAfter"), sounds.end())
        << "the popup sounds after the clear";

    TapNext();
    EXPECT_EQ(breaks, 1);
}

// A clear adds two events, so the count sits at even indices: events[2] belongs to the second
// clear and events[4] to the third. It stays at "1" through a repeat of the same level and then a
// daily level.
TEST_F(GameTest, ClearingAgainLogsAgainAndCountsOnlyNormalPackages) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    Play(package, 0);
    SolveToPopup();
    TapNext();
    Play(package, 0);
    SolveToPopup();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].value, "1") << "the same level cleared twice counts once";

    auto daily = zellora::PackageInfo::DailyPackageData.at(0);
    TapNext();
    Play(daily, 0);
    SolveToPopup();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[4].value, "1") << "daily clears are not counted";
}

// The second case takes its text from the key, and shows that leading and doubled spaces go too: "
// key  x" becomes "keyx".
TEST_F(GameTest, AnalyticsNameDropsEverySpace) {
    zellora::Package p;
    p.name = "Level Pack 2";
    EXPECT_EQ(zellora::PlayPage::AnalyticsName(p), "LevelPack2");
    p.name = "";
    p.key = "  key  x";
    EXPECT_EQ(zellora::PlayPage::AnalyticsName(p), "keyx");
}

// The order of the flags matters only when both are set: fake and rotate together show the Rotate
// label alone.
TEST_F(GameTest, ModeLabelLaterFlagsWin) {
    struct Case {
        bool fake, rotate;
        const char* label;
    };
    for (const Case& c : {Case{false, false, "Normal"}, Case{true, false, "<color=#FFBB39>Fake</color>"},
                          Case{false, true, "<color=#FF7ADA>Rotate</color>"},
                          Case{true, true, "<color=#FF7ADA>Rotate</color>"}}) {
        zellora::Level l;
        l.isFake = c.fake;
        l.isRotate = c.rotate;
        EXPECT_EQ(zellora::PlayPage::ModeLabel(l), c.label) << c.fake << c.rotate;
    }
}

// After the clear popup, where the last level of a package leads.
TEST_F(GameTest, LastLevelOfAPackageLeadsToThePackagePageOrForADailyOneToTheMainPage) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    size_t last = package->levels.size() - 1;
    Play(package, last);
    SolveToPopup();
    TapNext();
    EXPECT_EQ(Page(), "PackagePage");
    // Only the last level was played here, so the package counts as cleared through that level,
    // not through a clear of all its levels.
    auto record = zellora::SaveSystem::Load<zellora::Package::Record>(package->DisplayName());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isClear);

    auto daily = zellora::PackageInfo::DailyPackageData.at(2);
    Play(daily, daily->levels.size() - 1);
    SolveToPopup();
    TapNext();
    EXPECT_EQ(Page(), "MainPage");
    auto dailyRecord = zellora::SaveSystem::Load<zellora::Package::Record>(daily->DisplayName());
    ASSERT_TRUE(dailyRecord);
    EXPECT_TRUE(dailyRecord->isClear);
}

TEST_F(GameTest, ATakenBreakDelaysTheNextLevelByOneFrameARefusedOneDoesNot) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "break taken" : "break refused");
        breakTaken = taken;
        // The wait below runs until breaks leaves zero. Without this reset the second pass would
        // skip the wait and look before the popup had closed.
        breaks = 0;
        Play(package, 0);
        SolveToPopup();
        // The Next button starts at zero size and grows in after about a second; a tap before that
        // fails.
        Settle(1.0);
        ASSERT_TRUE(driver->Tap("Popup/ClearPopup/Form/NextButton")) << driver->LastError();
        // The popup closes over its out animation, then the break answers.
        while (breaks == 0) driver->Frames(1);
        // In the frame in which the break answers, a taken break still shows the cleared level,
        // while a refused one has already loaded the next. One frame later both have moved on.
        EXPECT_EQ(Ctrl().IsClear(), taken);
        driver->Frames(1);
        EXPECT_FALSE(Ctrl().IsClear());
        EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-2");
    }
}

TEST_F(GameTest, TheClearPopupsNextButtonGrowsInAfterASecondAndTheBackKeyAnswersNext) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    Solve();
    while (Popup() != "ClearPopup") driver->Frames(1);
    // The popup has only just become current, so the button is looked at before its delayed growth
    // begins.
    eng::GameObject* next = driver->Find("Popup/ClearPopup/Form/NextButton");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetTransform()->LocalScale().x, 0);
    EXPECT_FALSE(driver->Tap("Popup/ClearPopup/Form/NextButton")) << "a zero-sized button cannot be pressed";
    std::string message = Text("Popup/ClearPopup/Form/LevelComplete");
    EXPECT_NE(std::find(zellora::ClearPopup::clearMessages.begin(), zellora::ClearPopup::clearMessages.end(),
                        message),
              zellora::ClearPopup::clearMessages.end())
        << message;
    // Past the opening animation, before the button has grown.
    Settle(0.6);
    // Back does the job of the Next button even while that button is still too small to press: the
    // break runs and the next level loads.
    driver->Back();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(Ctrl().IsClear()) << "the next level is loaded";
}

// Guards against a delay left over from the first opening. The second opening starts about 0.9 s
// after the first (0.6 + 0.3), so the check 0.5 s later falls at 1.4 s of the first but only 0.5 s
// of the second, and the button must still be hidden. After 0.8 s more, 1.3 s into the second, it
// is full size.
TEST_F(GameTest, AQuickReopenOfTheClearPopupHidesItsButtonForAFullSecond) {
    Start();
    std::any param = zellora::ClearPopup::MakeParam(0);
    Popups().ShowPopup("ClearPopup", param);
    Settle(0.6);
    driver->Back();
    Settle(0.3);
    ASSERT_EQ(Popup(), "none");
    Popups().ShowPopup("ClearPopup", param);
    // Past the first opening's second, inside the second opening's.
    Settle(0.5);
    EXPECT_EQ(driver->Find("Popup/ClearPopup/Form/NextButton")->GetTransform()->LocalScale().x, 0);
    Settle(0.8);
    EXPECT_EQ(driver->Find("Popup/ClearPopup/Form/NextButton")->GetTransform()->LocalScale().x, 1);
}

TEST_F(GameTest, OverManyClearsEveryPraiseAppears) {
    Start();
    std::set<std::string> seen;
    // The loop ends as soon as all messages have been seen, and the limit of 60 openings turns a
    // message that does not come up into a failure instead of an endless loop. The messages must
    // differ from one another, since the set could not reach the list's size with duplicates.
    for (int k = 0; k < 60 && seen.size() < zellora::ClearPopup::clearMessages.size(); ++k) {
        Popups().ShowPopup("ClearPopup", zellora::ClearPopup::MakeParam(0));
        Settle(0.6);
        seen.insert(Text("Popup/ClearPopup/Form/LevelComplete"));
        driver->Back();
        Settle(0.4);
    }
    EXPECT_EQ(seen.size(), zellora::ClearPopup::clearMessages.size());
}

// The steps share one run and their order matters: the first level opened in a mode shows that
// mode's tutorial page, and later levels in the same mode show none. Normal comes back at the end
// to show that the other modes' tutorials did not bring its own back.
TEST_F(GameTest, TutorialsShowOncePerMode) {
    Start();
    struct Step {
        PlayMode mode;
        size_t stage;
        int page;
    };
    // -1: no tutorial.
    for (const Step& s :
         {Step{PlayMode::Normal, 0, 0}, Step{PlayMode::Normal, 1, -1}, Step{PlayMode::Fake, 0, 2},
          Step{PlayMode::Fake, 1, -1}, Step{PlayMode::Rotate, 0, 3}, Step{PlayMode::Rotate, 2, -1},
          Step{PlayMode::Normal, 3, -1}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(s.mode)) + " stage " + std::to_string(s.stage));
        Play(First(s.mode), s.stage);
        if (s.page < 0) {
            EXPECT_EQ(Popup(), "none");
            continue;
        }
        ASSERT_EQ(Popup(), "TutorialPopup");
        // The cast is unchecked and relies on the popup's name having been asserted just above.
        auto* tutorial = static_cast<zellora::TutorialPopup*>(Popups().CurrentPopup());
        EXPECT_EQ(tutorial->currentPage, s.page);
        driver->Back();
        Settle();
        EXPECT_EQ(Popup(), "none");
    }
    for (auto key : {"FirstPlay", "FirstFakePlay", "FirstRotatePlay"})
        EXPECT_TRUE(eng::Prefs::HasKey(key)) << key;
}

TEST_F(GameTest, HintCountShowsPlusAtZeroAndFollowsTheWallet) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    auto& wallet = zellora::WalletManager::Instance();
    EXPECT_EQ(Text("Page/PlayPage/HintButton/HintBadge/HintCount"),
              std::to_string(wallet.GetItemCount("hint")));
    int have = wallet.GetItemCount("hint");
    // Spending the whole balance reaches zero whatever the starting count is. The badge is read
    // with no frame in between, so it has to follow the wallet at once.
    wallet.Use("hint", have);
    EXPECT_EQ(Text("Page/PlayPage/HintButton/HintBadge/HintCount"), "+");
    wallet.Gain("hint", 12);
    EXPECT_EQ(Text("Page/PlayPage/HintButton/HintBadge/HintCount"), "12");

    ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
    // A hint taken with the button costs one, 12 to 11, and reveals the place of the first piece.
    EXPECT_EQ(wallet.GetItemCount("hint"), 11);
    EXPECT_EQ(Text("Page/PlayPage/HintButton/HintBadge/HintCount"), "11");
    EXPECT_TRUE(Ctrl().Piece(BlockRootType::Hint, 0)->UsedHint());
}

TEST_F(GameTest, HintsAreRefusedOnceEveryPieceIsRevealedAndAfterTheClear) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    auto& wallet = zellora::WalletManager::Instance();
    // The extra hints keep the wallet from running out during the loop, where an empty one would
    // open the free-hint offer instead of revealing a piece.
    wallet.Gain("hint", 20);
    int before = wallet.GetItemCount("hint");
    size_t pieces = static_cast<size_t>(Ctrl().Model().SolutionCount());
    // Taps twice more than there are places to reveal. With 5 pieces that makes 7 taps but only 5
    // hints spent.
    for (size_t k = 0; k < pieces + 2; ++k) {
        ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
        Settle(0.6);
    }
    EXPECT_EQ(wallet.GetItemCount("hint"), before - static_cast<int>(pieces))
        << "a hint with nothing to show is free";
    Solve();
    int after = wallet.GetItemCount("hint");
    // These are called directly, not through buttons, so the methods themselves must refuse once
    // the level is clear: no hint spent, no video started, and no replay that resets the board.
    zellora::PlayPage* page = scene.playPage;
    page->UseHint();
    page->UseRewardHint();
    page->Replay();
    EXPECT_EQ(wallet.GetItemCount("hint"), after);
    EXPECT_EQ(videos, 0);
    EXPECT_TRUE(Ctrl().IsClear());
}

TEST_F(GameTest, FreeHintOnlyAfterAWatchedVideoAndWithoutSpending) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    auto& wallet = zellora::WalletManager::Instance();
    int hints = wallet.GetItemCount("hint");

    // The video is asked for and counted but pays nothing, so the offer stays open with a message
    // and no piece is revealed.
    videoRewarded = false;
    ASSERT_TRUE(driver->Tap("Page/PlayPage/FreeHintButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "HintFreePopup");
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/WatchButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(Popup(), "HintFreePopup") << "no video leaves the offer open";
    EXPECT_EQ(Toasts(), std::vector<std::string>{zellora::HintFreePopup::kNoVideoMessage});
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/CloseButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_FALSE(Ctrl().Piece(BlockRootType::Hint, 0)->UsedHint());

    videoRewarded = true;
    ASSERT_TRUE(driver->Tap("Page/PlayPage/FreeHintButton")) << driver->LastError();
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/WatchButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_TRUE(Ctrl().Piece(BlockRootType::Hint, 0)->UsedHint());
    // The reward goes straight into a reveal and does not pass through the wallet, so the count is
    // the same as at the start.
    EXPECT_EQ(wallet.GetItemCount("hint"), hints);
}

// The rewarded video over the free-hint offer takes the back key and every touch while it shows:
// back closes it early (no reward, as it says) and the offer stays; only a second press closes the
// offer, and the level is never left under the video.
TEST_F(GameTest, TheVideoScreenTakesTheBackKeyAndHoldsTheInput) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    // The game's own video front, whose shipped video loads in a second and runs five.
    zellora::ScreenServices::showRewardAd = nullptr;
    // Gives the video time to load before it is asked for.
    Settle(1.5);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/FreeHintButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "HintFreePopup");
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/WatchButton")) << driver->LastError();
    Settle(0.5);
    ASSERT_NE(driver->Find("RewardedVideo"), nullptr);
    EXPECT_TRUE(zellora::TransitionManager::Locked());
    EXPECT_EQ(Text("RewardedVideo/Hint"), "Closing now gives no reward");

    // Under the video the board picks nothing up.
    zellora::BlockRootObj* piece = Ctrl().Piece(zellora::BlockRootType::Root, 0);
    eng::Vector3 before = piece->GetTransform()->Position();
    // Aims at the piece's first block, where a press would normally pick it up, so an unmoved
    // piece means that the input was held back.
    eng::Vector3 at = scene.camera->WorldToScreenPoint(piece->blocks[0]->GetTransform()->Position());
    driver->Drag({at.x, at.y}, {270, 600}, 10);
    Settle(0.2);
    EXPECT_EQ(piece->GetTransform()->Position().x, before.x);
    EXPECT_EQ(piece->GetTransform()->Position().y, before.y);

    driver->Back();
    driver->Frames(2);
    EXPECT_EQ(driver->Find("RewardedVideo"), nullptr);
    Settle();
    EXPECT_EQ(Popup(), "HintFreePopup");
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_FALSE(zellora::TransitionManager::Locked());
    // Closing early unlocks the input but gives no reveal.
    EXPECT_FALSE(Ctrl().Piece(zellora::BlockRootType::Hint, 0)->UsedHint());

    // Watched to the end, the video pays for one hint; its close button still answers.
    Settle(1.5);
    // The wait before this tap lets another video load after the first was closed.
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/WatchButton")) << driver->LastError();
    // Runs past the five-second video, so that closing it now counts as watched.
    Settle(5.5);
    ASSERT_TRUE(driver->Tap("RewardedVideo/CloseButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_TRUE(Ctrl().Piece(zellora::BlockRootType::Hint, 0)->UsedHint());
}

TEST_F(GameTest, NoHintsLeftOffersTheFreeHint) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    auto& wallet = zellora::WalletManager::Instance();
    // With nothing left to spend, the hint button opens the offer, and the count stays at zero
    // instead of going below it.
    wallet.Use("hint", wallet.GetItemCount("hint"));
    ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Popup(), "HintFreePopup");
    EXPECT_EQ(wallet.GetItemCount("hint"), 0);
}

TEST_F(GameTest, PauseCloseValues) {
    Start();
    SkipTutorials();
    struct Case {
        bool daily;
        const char* button;
        const char* page;
        // Home from a daily level comes back to the calendar.
        const char* popup;
    };
    // The cases run one after another in the same game, so each has to leave no popup behind for
    // the next.
    for (const Case& c :
         {Case{false, "RetryButton", "PlayPage", "none"}, Case{false, "CloseButton", "PlayPage", "none"},
          Case{false, "HomeButton", "LevelPage", "none"},
          Case{true, "HomeButton", "MainPage", "DailyPuzzlePopup"},
          Case{true, "CloseButton", "PlayPage", "none"}}) {
        SCOPED_TRACE(std::string(c.button) + (c.daily ? " daily" : ""));
        auto package = c.daily ? zellora::PackageInfo::DailyPackageData.at(0) : First(PlayMode::Normal);
        Play(package, 0);
        // Puts one piece down first, so that a level reset or loaded again would show as a changed
        // covered count. This holds for RetryButton as well: it returns to the level with the
        // piece still placed.
        ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
        int covered = Ctrl().Model().CoveredCount();
        ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
        Settle();
        ASSERT_EQ(Popup(), "PausePopup");
        EXPECT_EQ(Text("Popup/PausePopup/Form/HomeButton/Text"), c.daily ? "Home" : "Level");
        EXPECT_EQ(driver->IsActive("Popup/PausePopup/Form/RateButton"), false);
        ASSERT_TRUE(driver->Tap((std::string("Popup/PausePopup/Form/") + c.button).c_str()))
            << driver->LastError();
        Settle();
        EXPECT_EQ(Popup(), c.popup);
        EXPECT_EQ(Page(), c.page);
        // Home from a daily level opens the calendar, which has to be closed before the next case
        // plays.
        if (Popup() == "DailyPuzzlePopup") {
            ASSERT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
            Settle();
        }
        if (Page() == "PlayPage") {
            EXPECT_EQ(Ctrl().Model().CoveredCount(), covered) << "the level stays as it was";
        }
    }
}

// The normal level is left with the back key and the daily one with the on-screen button, so both
// ways out are covered.
TEST_F(GameTest, BackLeadsToTheLevelPageOrForADailyLevelToTheMainPage) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    driver->Back();
    Settle();
    EXPECT_EQ(Page(), "LevelPage");
    Play(zellora::PackageInfo::DailyPackageData.at(0), 0);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/BackButton")) << driver->LastError();
    Settle();
    EXPECT_EQ(Page(), "MainPage");
}

// Between the last piece and the clear popup the clear flow owns the page: back, the back key and
// pause do nothing, so the popup and the next level never land on another page.
TEST_F(GameTest, LeavingIsRefusedWhileTheClearPlaysOut) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    Play(package, 0);
    Solve();
    // Long enough for the clear to register, too short for the popup to open.
    Settle(0.3);
    ASSERT_TRUE(Ctrl().IsClear());
    // The tap itself must succeed: the button can still be pressed, and it is the page that
    // ignores it.
    ASSERT_TRUE(driver->Tap("Page/PlayPage/BackButton")) << driver->LastError();
    driver->Back();
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
    Settle(2.5);
    EXPECT_EQ(Page(), "PlayPage");
    ASSERT_EQ(Popup(), "ClearPopup");
    TapNext();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-2");
    // The next level is open for leaving again.
    driver->Back();
    Settle();
    EXPECT_EQ(Page(), "LevelPage");
}

// The last piece held over its place when the player presses back or pause: the piece goes back,
// its release lands nothing, and no clear plays out behind the level page or the pause popup.
TEST_F(GameTest, BackOrPauseWhileTheLastPieceIsHeldPutsItBack) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pause" : "back");
        Start();
        SkipTutorials();
        auto package = First(PlayMode::Normal);
        Play(package, 0);
        int pieces = Ctrl().Model().PieceCount();
        // Leaves exactly one piece unplaced; with 5 pieces this makes 4 steps. The next drop in
        // the right place would then clear the level.
        for (int k = 0; k + 1 < pieces; ++k)
            ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
        ASSERT_EQ(zellora::GameSteps::HoldPiece(*driver, Ctrl()).Error(), "");
        ASSERT_NE(Ctrl().HeldPiece(), nullptr);
        if (pause)
            scene.playPage->OnClickPause();
        else
            driver->Back();
        driver->Frames(2);
        EXPECT_EQ(Ctrl().HeldPiece(), nullptr);
        // The finger comes off during the fade or under the popup.
        eng::Vector3 at = eng::Input::MousePosition();
        // Lets go exactly where the pointer is, over the piece's place, so a hold that had not
        // been cancelled would land the piece and clear the level.
        driver->Release({at.x, at.y});
        // Waits longer than a clear needs to bring up its popup, so a clear started by mistake
        // would show in the checks below.
        Settle(3);
        EXPECT_FALSE(Ctrl().IsClear());
        EXPECT_FALSE(package->levels[0]->record().isClear);
        EXPECT_EQ(breaks, 0);
        if (pause) {
            ASSERT_EQ(Popup(), "PausePopup");
            driver->Back();
            Settle();
            EXPECT_EQ(Popup(), "none");
            EXPECT_EQ(Page(), "PlayPage");
            // The level is still there to finish.
            ASSERT_EQ(zellora::GameSteps::Solve(*driver, Ctrl()).Error(), "");
            EXPECT_TRUE(Ctrl().IsClear());
        } else {
            EXPECT_EQ(Page(), "LevelPage");
            EXPECT_EQ(Popup(), "none");
        }
    }
}

// With every piece's place shown the hint buttons say so, and neither a hint nor a video is spent.
TEST_F(GameTest, NothingLeftToRevealIsSaidAndCostsNothing) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    auto& wallet = zellora::WalletManager::Instance();
    wallet.Gain("hint", 20);
    int pieces = Ctrl().Model().SolutionCount();
    for (int k = 0; k < pieces; ++k) {
        ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
        Settle(0.6);
    }
    Settle(2);
    int left = wallet.GetItemCount("hint");
    // Runs once with hints in the wallet and once with none. The empty wallet matters because it
    // would normally open the free-hint offer, yet with nothing to reveal the message has to win.
    for (int hints : {left, 0}) {
        SCOPED_TRACE(hints);
        // Brings the balance to the wanted value: the first pass spends nothing, the second spends
        // all that is left.
        wallet.Use("hint", wallet.GetItemCount("hint") - hints);
        for (const char* button : {"Page/PlayPage/HintButton", "Page/PlayPage/FreeHintButton"}) {
            ASSERT_TRUE(driver->Tap(button)) << driver->LastError();
            // Reads the message while it is still up. The longer wait after it lets the message
            // go, since the next button's check expects exactly one.
            Settle(0.1);
            EXPECT_EQ(Toasts(), std::vector<std::string>{zellora::PlayPage::kNothingToReveal}) << button;
            Settle(2);
            EXPECT_EQ(Popup(), "none") << button;
        }
        EXPECT_EQ(wallet.GetItemCount("hint"), hints);
    }
    EXPECT_EQ(videos, 0);
}

TEST_F(GameTest, TheBoardIgnoresThePointerUnderAPopup) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
    Settle();
    ASSERT_EQ(Popup(), "PausePopup");
    zellora::BlockRootObj* piece = Ctrl().Piece(BlockRootType::Root, 0);
    eng::Vector3 before = piece->GetTransform()->Position();
    eng::Vector3 s = scene.camera->WorldToScreenPoint(piece->blocks[0]->GetTransform()->Position());
    // Drags from the piece's first block, a press that would pick the piece up if no popup were
    // open.
    driver->Drag({s.x, s.y}, {270, 600}, 10);
    Settle(0.5);
    EXPECT_EQ(Ctrl().HeldPiece(), nullptr);
    EXPECT_EQ(piece->GetTransform()->Position().x, before.x);
    EXPECT_EQ(piece->GetTransform()->Position().y, before.y);
    // The solving helper refuses as well, and its error names the popup in the way.
    eng::Status step = zellora::GameSteps::SolveStep(*driver, Ctrl());
    EXPECT_FALSE(step);
    EXPECT_NE(step.Error().find("PausePopup"), std::string::npos) << step.Error();
}

TEST_F(GameTest, EnteredWithoutALevelThePageLogsAndKeepsWorking) {
    Start();
    // The capture has to exist before the page change, or the error logged on entry would be
    // missed.
    eng::LogCapture log;
    // A plain number stands in the place of the package and level that the page expects.
    zellora::PageManager::ChangeTo("PlayPage", 7);
    Settle();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "PlayPage: entered without [package, level]"));
    driver->Back();
    Settle();
    EXPECT_EQ(Page(), "PlayPage") << "no package: back has nowhere to go";
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    EXPECT_EQ(Page(), "MainPage");
}

TEST_F(GameTest, KeysAloneSolveNormalAndRotateLevelsAndEscapeStaysOnThePage) {
    Start();
    SkipTutorials();
    for (PlayMode mode : {PlayMode::Normal, PlayMode::Rotate}) {
        Play(First(mode), 1);
        // Escape with nothing held is still the back key; with a piece held it puts it back.
        driver->Key(eng::KeyCode::Tab);
        // Tab and Return pick a piece up from the keyboard. The Escape that follows is used up by
        // putting it back, so the page does not change.
        driver->Key(eng::KeyCode::Return);
        ASSERT_TRUE(Ctrl().KeyboardHolds());
        driver->Key(eng::KeyCode::Escape);
        Settle(0.4);
        EXPECT_EQ(Page(), "PlayPage");
        EXPECT_EQ(Popup(), "none");
        ASSERT_EQ(zellora::GameSteps::SolveKeys(*driver, Ctrl()).Error(), "");
        EXPECT_TRUE(Ctrl().IsClear());
        Settle(2.5);
        ASSERT_EQ(Popup(), "ClearPopup");
        // Back answers Next on the clear popup, so the second mode starts with no popup open.
        driver->Back();
        Settle();
    }
}

TEST_F(GameTest, TheUndoButtonTakesBackTheLastMoveAndDimsWithoutOne) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    ASSERT_NE(scene.playPage->undoButton, nullptr);
    EXPECT_FALSE(scene.playPage->undoButton->interactable);
    ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
    EXPECT_TRUE(scene.playPage->undoButton->interactable);
    int covered = Ctrl().Model().CoveredCount();
    // Without a covered cell the checks for zero after the undo would prove nothing.
    ASSERT_GT(covered, 0);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/UndoButton")) << driver->LastError();
    // The undo takes effect within the tap, and as it was the only move the board is empty and the
    // button dims again.
    EXPECT_EQ(Ctrl().Model().CoveredCount(), 0);
    EXPECT_FALSE(scene.playPage->undoButton->interactable);
    // Redo brings the same move back, so the covered count returns to its earlier value.
    driver->Key(eng::KeyCode::Y, true);
    EXPECT_EQ(Ctrl().Model().CoveredCount(), covered);
    Solve();
    // Solving leaves moves behind, yet the button is dimmed: a cleared level cannot be undone from
    // the page.
    EXPECT_FALSE(scene.playPage->undoButton->interactable);
}

}  // namespace
}  // namespace screentest
