// Records of play through the screens: each clear's time and moves on the clear popup, the bests
// kept only when beaten and shown on the level page, and the daily streak in the calendar.
#include "GameFixture.h"
#include "persistence/PlayRecords.h"
#include "screens/ClearPopup.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/LevelPage.h"
#include "services/DeviceClock.h"
#include "steps/MenuSteps.h"

namespace screentest {
namespace {

using zellora::PlayMode;
using zellora::PlayRecords;

class RecordsTest : public GameTest {
protected:
    ~RecordsTest() override {
        zellora::DeviceClock::Reset();
        PlayRecords::Unload();
    }
    void StartOn(const char* when) {
        zellora::DeviceClock::Set(*zellora::DateTime::Parse(when));
        PlayRecords::Unload();
        Start();
        SkipTutorials();
        eng::Prefs::SetString(zellora::PlayerPrefsKey::UpdateCountKey, "1");
    }
    std::string Shown(const char* name) {
        return Text((std::string("Popup/ClearPopup/Form/Records/") + name).c_str());
    }
    // Plays stage 0 of the first Normal package: `think` seconds before the first move, `detour`
    // a piece placed and the board replayed before the solve; ends on the clear popup.
    void Clear(double think, bool detour) {
        Play(First(PlayMode::Normal), 0);
        Settle(think);
        if (detour) {
            ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
            ASSERT_TRUE(driver->Tap("Page/PlayPage/ReplayButton")) << driver->LastError();
            Settle(0.5);
        }
        SolveToPopup();
    }
    void BackToLevels() {
        TapNext();
        ASSERT_TRUE(driver->Tap("Page/PlayPage/BackButton")) << driver->LastError();
        Settle();
        ASSERT_EQ(Page(), "LevelPage");
    }
};

TEST_F(RecordsTest, BestTimeAndMovesChangeOnlyWhenBeatenAndShowOnTheLevelPage) {
    StartOn("2027-03-10 10:00:00");
    auto package = First(PlayMode::Normal);
    std::string key = PlayRecords::LevelKey(package->key, 0);

    // The first clear is the best so far, without a "New best".
    Clear(20, true);
    int cleanMoves = -1;
    {
        auto best = PlayRecords::BestOf(key);
        ASSERT_TRUE(best);
        EXPECT_GE(best->seconds, 20);
        EXPECT_LT(best->seconds, 40);
        EXPECT_EQ(Shown("Time"), "Time " + PlayRecords::FormatTime(best->seconds));
        EXPECT_EQ(Shown("Moves"), "Moves " + std::to_string(best->moves));
        EXPECT_EQ(Shown("TimeBest"), "");
        EXPECT_EQ(Shown("MovesBest"), "");
        // The detour was two moves: the placement and the replay.
        cleanMoves = best->moves - 2;
        ASSERT_GT(cleanMoves, 0);
    }
    BackToLevels();
    struct Round {
        double think;
        bool detour;
        bool newTime, newMoves;
    };
    for (Round r : {Round{30, true, false, false}, Round{2, true, true, false}, Round{10, false, false, true},
                    Round{40, false, false, false}}) {
        SCOPED_TRACE("think " + std::to_string(r.think) + (r.detour ? " with a detour" : ""));
        auto before = *PlayRecords::BestOf(key);
        ASSERT_EQ(zellora::MenuSteps::OpenLevel(*driver, 1).Error(), "");
        Settle();
        ASSERT_EQ(Page(), "PlayPage");
        Settle(r.think);
        if (r.detour) {
            ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
            ASSERT_TRUE(driver->Tap("Page/PlayPage/ReplayButton")) << driver->LastError();
            Settle(0.5);
        }
        SolveToPopup();
        auto after = *PlayRecords::BestOf(key);
        EXPECT_EQ(Shown("TimeBest"), r.newTime ? zellora::ClearPopup::kNewBest
                                               : "Best " + PlayRecords::FormatTime(before.seconds));
        EXPECT_EQ(Shown("MovesBest"),
                  r.newMoves ? zellora::ClearPopup::kNewBest : "Best " + std::to_string(before.moves));
        EXPECT_EQ(after.seconds < before.seconds, r.newTime);
        EXPECT_EQ(after.moves, r.newMoves ? cleanMoves : before.moves);
        BackToLevels();
        // The level page shows the bests on the cleared level's button.
        auto* page = scene.director->GetGameObject()->GetScene().FindObjectOfType<zellora::LevelPage>();
        ASSERT_TRUE(page);
        const auto& buttons = page->levels;
        ASSERT_GE(buttons.size(), 2u);
        EXPECT_TRUE(buttons[0]->bestText->GetGameObject()->ActiveSelf());
        EXPECT_EQ(buttons[0]->bestText->text,
                  PlayRecords::FormatTime(after.seconds) + " | " + std::to_string(after.moves));
        EXPECT_FALSE(buttons[1]->bestText->GetGameObject()->ActiveSelf()) << "not cleared yet";
    }

    // The bests outlive a restart.
    auto kept = *PlayRecords::BestOf(key);
    StartOn("2027-03-11 10:00:00");
    auto reread = PlayRecords::BestOf(key);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->moves, kept.moves);
    EXPECT_DOUBLE_EQ(reread->seconds, kept.seconds);
}

TEST_F(RecordsTest, TheClockStopsWhileThePausePopupIsOpen) {
    StartOn("2027-03-10 10:00:00");
    Play(First(PlayMode::Normal), 0);
    Settle(3);
    double before = scene.playPage->PlaySeconds();
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
    Settle(30);
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/RetryButton")) << driver->LastError();
    Settle();
    EXPECT_LT(scene.playPage->PlaySeconds() - before, 3);
}

class StreakTest : public RecordsTest {
protected:
    // Plays every level of day `day`'s daily package through the calendar's Play button.
    void CompleteDay(int day) {
        auto package = zellora::PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1));
        for (size_t stage = 0; stage < package->levels.size(); ++stage) {
            Play(package, stage);
            SolveToPopup();
            TapNext();
        }
        ASSERT_TRUE(package->record().isClear);
    }
    std::string StreakShown() {
        EXPECT_TRUE(driver->Tap("Page/MainPage/DailyButton")) << driver->LastError();
        Settle();
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        std::string shown = Text("Popup/DailyPuzzlePopup/Form/Streak");
        EXPECT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
        Settle();
        return shown;
    }
};

TEST_F(StreakTest, ConsecutiveDaysCountAndAMissedDayStartsAgain) {
    using zellora::DailyPuzzlePopup;
    struct Day {
        const char* when;
        // The day of the month whose package is played (0: none).
        int play;
        int before, after;
    };
    // Day 12 is completed late, on the 13th: it does not count, and the 13th's own is not played.
    for (Day d : {Day{"2027-03-10 09:00:00", 10, 0, 1}, Day{"2027-03-11 23:00:00", 11, 1, 2},
                  Day{"2027-03-12 08:00:00", 0, 2, 2}, Day{"2027-03-13 08:00:00", 12, 0, 0},
                  Day{"2027-03-14 08:00:00", 14, 0, 1}}) {
        SCOPED_TRACE(d.when);
        StartOn(d.when);
        ASSERT_EQ(Page(), "MainPage");
        EXPECT_EQ(StreakShown(), DailyPuzzlePopup::StreakText(d.before));
        if (d.play) CompleteDay(d.play);
        ASSERT_EQ(Page(), "MainPage");
        if (Popup() == "DailyPuzzlePopup") {
            ASSERT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
            Settle();
        }
        EXPECT_EQ(StreakShown(), DailyPuzzlePopup::StreakText(d.after));
    }
    EXPECT_EQ(DailyPuzzlePopup::StreakText(1), "Daily streak: 1 day");
    EXPECT_EQ(DailyPuzzlePopup::StreakText(3), "Daily streak: 3 days");
}

}  // namespace
}  // namespace screentest
