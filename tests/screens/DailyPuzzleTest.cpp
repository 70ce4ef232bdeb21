/*
 * Drives the daily puzzle calendar through the running game with a clock the tests set: which days
 * are open, how a finished day pays its hints, and what a new month or a restart leaves in place.
 * A test usually starts the game on a date, prepares package records in memory or on disk, opens
 * the calendar from the main page and then reads the cells, the wallet and the saved files.
 * Starting again on the same data folder plays the part of a restart, so whatever must outlive it
 * has to be saved first. Later tests break a payment off midway, by failed writes, a prepared
 * journal or damaged files, and check that the hints are paid once or not at all.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "core/CatalogueStream.h"
#include "engine/Files.h"
#include "engine/ui/Text.h"
#include "persistence/PlayRecords.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/DailyReward.h"
#include "screens/RewardAniPopup.h"
#include "services/DeviceClock.h"
#include "services/ServerTime.h"
#include "ui/TransitionManager.h"

namespace screentest {
namespace {

using zellora::DailyDate;
using zellora::DailyPuzzlePopup;
using zellora::PackageInfo;
using State = DailyPuzzlePopup::DailyState;

// The clock, the write fault and the play records are set through static calls and are not members
// of the fixture, so the destructor puts them back; otherwise a test that stops early at an ASSERT
// would leave its date or its failing disk to the next one. The helpers count days from 1, while
// the package list counts from 0.
class DailyTest : public GameTest {
protected:
    ~DailyTest() override {
        zellora::DeviceClock::Reset();
        eng::Files::SetWriteFault(nullptr);
        zellora::PlayRecords::Unload();
    }
    // The clock is set before Start so that the game already reads the wanted day while it starts.
    // Unloading the play records makes the next question about a streak read the file again.
    // `when` must parse as a date, since the result is dereferenced without a check.
    void StartOn(const char* when) {
        zellora::DeviceClock::Set(*zellora::DateTime::Parse(when));
        zellora::PlayRecords::Unload();
        Start();
        SkipTutorials();
        eng::Prefs::SetString(zellora::PlayerPrefsKey::UpdateCountKey, "1");
    }
    // Through the main page's daily button, as a player opens it.
    DailyPuzzlePopup& Open() {
        EXPECT_TRUE(driver->Tap("Page/MainPage/DailyButton")) << driver->LastError();
        Settle();
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        return Daily();
    }
    // The search result is dereferenced at once, so the popup must exist in the current scene.
    // Tests therefore go through Open first after each StartOn, and a reference kept from before a
    // restart must not be used again.
    DailyPuzzlePopup& Daily() {
        return *scene.director->GetGameObject()->GetScene().FindObjectOfType<DailyPuzzlePopup>();
    }
    void Close() {
        ASSERT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
        Settle();
    }
    // Cells outside the month are hidden but stay in the list, so a match needs both an active
    // root and the right date. A day the month does not have gives null, which the February checks
    // rely on.
    DailyDate* Cell(int day) {
        for (DailyDate* c : Daily().dateItems)
            if (c->root->ActiveSelf() && c->GetDate() == day) return c;
        return nullptr;
    }
    // The same search as Cell, but giving the place in the grid, to check the weekday column; -1
    // when the day is not shown.
    int CellIndex(int day) {
        auto& items = Daily().dateItems;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->root->ActiveSelf() && items[i]->GetDate() == day) return static_cast<int>(i);
        return -1;
    }
    // The result of the tap is left unchecked on purpose: tests also press future days, which must
    // refuse it. Whether the press took effect is read afterwards from Selected or StateShown.
    void TapDay(int day) {
        DailyDate* c = Cell(day);
        ASSERT_TRUE(c) << "day " << day;
        driver->Tap("Popup/DailyPuzzlePopup/Form/Dates/" + c->GetGameObject()->Name());
        driver->Frames(2);
    }
    // 0 stands for no selection, as no day of a month has that number.
    int Selected() { return Daily().selectItem ? Daily().selectItem->GetDate() : 0; }
    State StateShown() { return Daily().GetDailyState(); }
    // The path is relative to the popup's Form. The 0.1 s settled here is part of the time that
    // passes after the press; the reward timing test starts its count from it.
    void TapControl(const char* path) {
        ASSERT_TRUE(driver->Tap(std::string("Popup/DailyPuzzlePopup/Form/") + path)) << driver->LastError();
        Settle(0.1);
    }
    // Marks a day's package as played through, and rewarded when `rewarded`.
    void Complete(int day, bool rewarded) {
        // Changes the records in memory only. A test that needs the day finished after a restart
        // must also call Save on the package.
        auto& p = *PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1));
        for (const auto& l : p.levels) l->record().isClear = true;
        p.record().isClear = true;
        p.record().isDailyReceived = rewarded;
    }
    int Hints() { return zellora::WalletManager::Instance().GetItemCount("hint"); }
    // A data folder with nothing in it, as on a fresh install.
    void FreshData() {
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
    }
    // The record file of day `day`'s package, as a restart reads it.
    std::optional<zellora::Package::Record> Stored(int day) {
        // Reads the file itself, not the package's record in memory, so it shows what really
        // reached the disk; empty when no record can be loaded.
        return zellora::SaveSystem::Load<zellora::Package::Record>(
            PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1))->DisplayName());
    }
    // Every level of day `day`'s package cleared but the last, saved.
    void AllButLast(int day) {
        // Leaves exactly one level to solve, so that a single clear finishes the day. The bound is
        // written as i + 1 < size because size - 1 would wrap around for an empty package.
        auto& p = *PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1));
        for (size_t i = 0; i + 1 < p.levels.size(); ++i) {
            p.levels[i]->record().isClear = true;
            p.levels[i]->Save();
        }
    }
    // The last level played from where it stands, to the page after its clear popup.
    void FinishDay() {
        // The clear popup needs time to appear after the last move, hence the 2.5 s before it is
        // expected. Those seconds also move the game's clock, which counts in the tests that run
        // close to midnight.
        Solve();
        Settle(2.5);
        ASSERT_EQ(Popup(), "ClearPopup");
        TapNext();
    }
    int64_t DayNumber(const char* when) { return zellora::DateTime::Parse(when)->DayNumber(); }
};

// The grid has 6 weeks of 7 cells, Sunday first. With day 1 on a Wednesday, cells 0 to 2 stay
// hidden, day 1 sits at index 3, day 31 at 3 + 30 = 33, and cells 34 to 41 are hidden again.
TEST_F(DailyTest, AMonthStartingMidWeekPutsDayOneInItsWeekdaysColumn) {
    // 1 March 2028 is a Wednesday.
    StartOn("2028-03-10 09:00:00");
    DailyPuzzlePopup& daily = Open();
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), "MAR 2028");
    ASSERT_EQ(daily.dateItems.size(), 42u);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(daily.dateItems[static_cast<size_t>(c)]->root->ActiveSelf()) << c;
    EXPECT_EQ(CellIndex(1), 3);
    EXPECT_EQ(CellIndex(31), 33);
    for (int c = 34; c < 42; ++c)
        EXPECT_FALSE(daily.dateItems[static_cast<size_t>(c)]->root->ActiveSelf()) << c;
    // Object names count from 1 while the list counts from 0, so index 5 is dailyDate_6. TapDay
    // builds its path from these names.
    EXPECT_EQ(daily.dateItems[5]->GetGameObject()->Name(), "dailyDate_6");
    EXPECT_TRUE(eng::Prefs::HasKey(zellora::PlayerPrefsKey::FirstDailyPuzzleKey));
    // The stored month is the year followed by the month without a leading zero: March 2028 is
    // 20283, and December 2026 would be 202612.
    EXPECT_EQ(eng::Prefs::GetString(zellora::PlayerPrefsKey::DailyPuzzleKey), "20283");
}

TEST_F(DailyTest, OnTheTenthTodayIsFreePastDaysTakeAVideoAndLaterDaysCannotBePressed) {
    StartOn("2027-03-10 10:00:00");
    Open();
    EXPECT_EQ(Selected(), 10);
    EXPECT_EQ(StateShown(), State::Unlock);
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/StartButton/Text"), "Play 10");
    EXPECT_EQ(driver->IsActive("Popup/DailyPuzzlePopup/Form/VideoButton"), false);
    auto& today = *PackageInfo::DailyPackageData.at(9);
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Progress"), "0/" + std::to_string(today.levels.size()));
    TapDay(4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(StateShown(), State::Video);
    EXPECT_EQ(driver->IsActive("Popup/DailyPuzzlePopup/Form/VideoButton"), true);
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/VideoButton/Text"), "Play 4");
    EXPECT_TRUE(Cell(4)->select->ActiveSelf());
    EXPECT_FALSE(Cell(10)->select->ActiveSelf());
    for (int day = 11; day <= 31; ++day) {
        EXPECT_FLOAT_EQ(Cell(day)->date->color.a, 0.4f) << day;
        EXPECT_FALSE(Cell(day)->IsOpen()) << day;
    }
    TapDay(11);
    EXPECT_EQ(Selected(), 4) << "a future day does not take the press";

    // Start plays the day's first level not cleared; its last level leads back here.
    TapDay(10);
    // With the level at index 0 cleared, Start must go to index 1, and titles count levels from 1,
    // hence the "-2" below.
    today.levels[0]->record().isClear = true;
    TapControl("StartButton");
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), today.DisplayName() + "-2");
}

// Days 1 to 10 are finished and rewarded and the later ones are still closed, so no open day is
// left to suggest and the selection falls back to day 1.
TEST_F(DailyTest, EveryDayDoneSelectsDayOneAndACompletedDayCanBeCollectedOnce) {
    StartOn("2027-03-10 10:00:00");
    for (int day = 1; day <= 10; ++day) Complete(day, true);
    Open();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(StateShown(), State::Complete);
    EXPECT_EQ(driver->IsActive("Popup/DailyPuzzlePopup/Form/CompleteButton"), true);
    for (int day = 1; day <= 10; ++day) {
        EXPECT_TRUE(Cell(day)->check->ActiveSelf()) << day;
        EXPECT_FALSE(Cell(day)->gift->ActiveSelf()) << day;
    }

    // With one day left unrewarded, that day waits with its gift.
    Close();
    // Index 6 is day 7. The record is changed while the popup is closed, so the gift shows that a
    // second opening reads the records again even though it keeps its selection.
    PackageInfo::DailyPackageData.at(6)->record().isDailyReceived = false;
    Open();
    EXPECT_TRUE(Cell(7)->gift->ActiveSelf());
    EXPECT_EQ(Selected(), 1) << "the calendar of the first opening is kept";
    TapDay(7);
    EXPECT_EQ(StateShown(), State::GetReward);
    EXPECT_EQ(driver->IsActive("Popup/DailyPuzzlePopup/Form/Reward/RewardButton"), true);
}

TEST_F(DailyTest, CollectingPaysTwoHintsOrFourAfterAVideoBeforeTheAnimation) {
    struct Case {
        const char* button;
        int hints;
    };
    for (const Case& c : {Case{"Reward/RewardButton", 2}, Case{"Reward/VideoRewardButton", 4}}) {
        SCOPED_TRACE(c.button);
        StartOn("2027-03-10 10:00:00");
        Complete(10, false);
        // The second case starts on the same data folder, with the hints of the first already in
        // the wallet, so the payment is measured against the count at this moment and not against
        // a fixed number.
        int before = Hints();
        Open();
        // The latest day not done is selected first: day 9.
        EXPECT_EQ(Selected(), 9);
        TapDay(10);
        ASSERT_EQ(StateShown(), State::GetReward);
        EXPECT_TRUE(Cell(10)->gift->ActiveSelf());
        TapControl(c.button);
        // Paid and marked while the animation is still running.
        ASSERT_EQ(Popup(), "RewardAniPopup");
        EXPECT_EQ(Hints(), before + c.hints);
        // Loaded from disk while the animation still runs: a game closed at this point must
        // already find the day marked as collected.
        auto record = zellora::SaveSystem::Load<zellora::Package::Record>(
            PackageInfo::DailyPackageData.at(9)->DisplayName());
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->isDailyReceived);
        Settle(3);
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        EXPECT_EQ(StateShown(), State::Complete);
        EXPECT_TRUE(Cell(10)->check->ActiveSelf());
        EXPECT_FALSE(Cell(10)->gift->ActiveSelf());
    }
}

TEST_F(DailyTest, TheRewardCounterStepsAtTheBurstAndThePopupClosesAtTwoAndAHalfSeconds) {
    StartOn("2027-03-10 10:00:00");
    Complete(10, false);
    // A fixed number is needed here because the counter's text is compared below: 3 before the
    // burst and 3 + 2 = 5 after it.
    ASSERT_EQ(Hints(), 3);
    Open();
    TapDay(10);
    TapControl("Reward/RewardButton");
    // TapControl has already let 0.1 s pass since the press.
    double elapsed = 0.1;
    // Takes times counted from the press and settles only the difference, so the calls must come
    // in rising order: at(1.2) waits 1.1 s, and at(2.0) then waits 0.8 s.
    auto at = [&](double t) {
        Settle(t - elapsed);
        elapsed = t;
    };
    const char* count = "Popup/RewardAniPopup/Form/HintCounter/Count";
    // The tap's frame and the one-frame wait before the payment come first.
    at(1.2);
    EXPECT_EQ(driver->IsActive("Popup/RewardAniPopup/Form/HintCounter"), true);
    EXPECT_EQ(Text(count), "3");
    EXPECT_TRUE(zellora::TransitionManager::Locked()) << "no input while the icon flies";
    at(2.0);
    EXPECT_EQ(Text(count), "3");
    at(2.15);
    EXPECT_EQ(Text(count), "5");
    at(2.5);
    EXPECT_EQ(driver->IsActive("Popup/RewardAniPopup/Form/HintCounter"), true);
    // The close begins 2.5 s after the opening and slides the panel out with the new count on it.
    at(2.65);
    EXPECT_EQ(driver->IsActive("Popup/RewardAniPopup/Form/HintCounter"), true);
    EXPECT_EQ(Text(count), "5");
    at(3.0);
    EXPECT_EQ(Popup(), "DailyPuzzlePopup");
    EXPECT_EQ(driver->IsActive("Popup/RewardAniPopup/Form/HintCounter"), false);
    std::vector<std::string> sounds;
    for (const auto& p : platform.audio.played) sounds.push_back(p.name);
    // The second search begins where the first sound was found, so it proves the order of the two
    // sounds and not merely that both were played.
    auto reward = std::find(sounds.begin(), sounds.end(), "reward");
    ASSERT_NE(reward, sounds.end());
    EXPECT_NE(std::find(reward, sounds.end(), "reward2"), sounds.end());
}

TEST_F(DailyTest, APastDayOpenedByVideoStaysOpenAfterARestartAndAFailedVideoChangesNothing) {
    StartOn("2027-03-10 10:00:00");
    Open();
    // Makes the video end without a reward. The day must stay closed and the player be told, and
    // the same button must work on the next try; the count of 2 videos shows that both presses
    // asked for one.
    videoRewarded = false;
    TapDay(4);
    TapControl("VideoButton");
    Settle(0.3);
    EXPECT_EQ(StateShown(), State::Video);
    EXPECT_EQ(Text("Toast/MessageManager/Message"), "No video right now. Nothing changed.");
    videoRewarded = true;
    TapControl("VideoButton");
    Settle(0.3);
    EXPECT_EQ(StateShown(), State::Unlock);
    EXPECT_EQ(videos, 2);

    // Ten days later in the same month day 4 is still open, while day 5 next to it still asks for
    // a video: the unlocking was saved, and for that one day alone.
    StartOn("2027-03-20 10:00:00");
    Open();
    TapDay(4);
    EXPECT_EQ(StateShown(), State::Unlock);
    TapDay(5);
    EXPECT_EQ(StateShown(), State::Video);
}

TEST_F(DailyTest, ANewMonthWipesDailyProgressAndTheSameMonthKeepsIt) {
    StartOn("2027-03-10 10:00:00");
    Complete(3, true);
    Complete(10, false);
    // Stands for a day opened by video, without going through one. Together with a rewarded day 3
    // and an unrewarded day 10 it gives the wipe three different states to clear.
    PackageInfo::DailyPackageData.at(3)->record().isLock = false;
    for (int day : {3, 4, 10}) PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1))->Save();
    Open();
    EXPECT_TRUE(Cell(3)->check->ActiveSelf());

    StartOn("2027-04-12 09:00:00");
    Open();
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), "APR 2027");
    EXPECT_EQ(eng::Prefs::GetString(zellora::PlayerPrefsKey::DailyPuzzleKey), "20274");
    for (int day : {3, 10}) {
        EXPECT_FALSE(Cell(day)->check->ActiveSelf()) << day;
        EXPECT_FALSE(Cell(day)->gift->ActiveSelf()) << day;
    }
    TapDay(4);
    EXPECT_EQ(StateShown(), State::Video) << "the video-opened day is locked again";
    const auto& third = *PackageInfo::DailyPackageData.at(2);
    // The wipe is checked on disk as well as on the calendar: the level's record must be there and
    // read as not cleared, or the old progress could return at the next start.
    auto level = zellora::SaveSystem::Load<zellora::Level::Record>(third.levels[0]->RecordKey());
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->isClear);

    // April's own progress stays when the calendar opens again in April.
    Close();
    Complete(12, false);
    PackageInfo::DailyPackageData.at(11)->Save();
    Open();
    EXPECT_TRUE(Cell(12)->gift->ActiveSelf());
    StartOn("2027-04-13 09:00:00");
    Open();
    EXPECT_TRUE(Cell(12)->gift->ActiveSelf());
}

// 40 s after 23:59:30 on 31 January it is past midnight on 1 February, without a restart. February
// 2027 ends at 28, so day 29 has no cell; in 2024 day 29 exists and can be today.
TEST_F(DailyTest, TheCalendarFollowsTheClockOverAMonthEndAndLeapFebruary) {
    StartOn("2027-01-31 23:59:30");
    Settle(40);
    Open();
    EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), "FEB 2027");
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Cell(28));
    EXPECT_FALSE(Cell(29));

    StartOn("2024-02-29 08:00:00");
    Open();
    EXPECT_EQ(Selected(), 29);
    EXPECT_TRUE(Cell(29) && Cell(29)->IsOpen());
    EXPECT_FALSE(Cell(30));
}

TEST_F(DailyTest, BadMonthKeysAndTooFewPackagesAreSaidInTheLogAndNothingBreaks) {
    struct Case {
        const char* stored;
        const char* log;
    };
    // The first key is no number at all; the second has the right form, but its month would be 13.
    // Both must count as another month than the current one, so the progress is reset and a proper
    // key written.
    for (const Case& c : {Case{"march", "is not a month"}, Case{"202713", "is not a month"}}) {
        SCOPED_TRACE(c.stored);
        StartOn("2027-03-10 10:00:00");
        Complete(2, true);
        PackageInfo::DailyPackageData.at(1)->Save();
        eng::Prefs::SetString(zellora::PlayerPrefsKey::DailyPuzzleKey, c.stored);
        eng::LogCapture log;
        Open();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.log));
        EXPECT_FALSE(Cell(2)->check->ActiveSelf()) << "reset as a new month";
        EXPECT_EQ(eng::Prefs::GetString(zellora::PlayerPrefsKey::DailyPuzzleKey), "20273");
    }

    StartOn("2027-03-10 10:00:00");
    // March needs 31 packages; with 20 left the log must speak of 31 - 20 = 11 missing, once and
    // not for each day. Days 1 to 20 still get their cells, so today, the 10th, can be selected as
    // usual.
    PackageInfo::DailyPackageData.resize(20);
    eng::LogCapture log;
    Open();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "lacks 11"));
    EXPECT_TRUE(Cell(20));
    EXPECT_FALSE(Cell(21));
    EXPECT_EQ(Selected(), 10);

    // A day's record that cannot be read counts as locked and not done.
    StartOn("2027-03-10 10:00:00");
    const auto& fifth = *PackageInfo::DailyPackageData.at(4);
    {
        std::ofstream bad(data.path + "/Package+Record" + fifth.DisplayName() + ".bin", std::ios::binary);
        bad << "garbage";
    }
    // Drops the record held in memory, so that the next use has to read the garbage just written
    // to the file.
    PackageInfo::DailyPackageData.at(4)->realRecord.reset();
    Open();
    TapDay(5);
    EXPECT_EQ(StateShown(), State::Video);
    EXPECT_FALSE(Cell(5)->gift->ActiveSelf());
}

// Both cases cross midnight while the main page is showing, the first within a month and the
// second into a new one, where title, grid and selection all have to change. Each starts from an
// empty folder, so the first case's progress does not reach the second.
TEST_F(DailyTest, ACalendarOpenedOnANewDayIsBuiltForItAndTheMainButtonTurnsAtMidnight) {
    struct Case {
        const char* start;
        const char* month;
        const char* day;
        const char* title;
        // After 20 seconds: the next day.
        const char* nextMonth;
        const char* nextDay;
        const char* nextTitle;
    };
    for (const Case& c : {Case{"2027-03-10 23:59:45", "MAR", "10", "MAR 2027", "MAR", "11", "MAR 2027"},
                          Case{"2027-03-31 23:59:45", "MAR", "31", "MAR 2027", "APR", "1", "APR 2027"}}) {
        SCOPED_TRACE(c.start);
        FreshData();
        StartOn(c.start);
        EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Month"), c.month);
        EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Day"), c.day);
        Open();
        EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), c.title);
        EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/StartButton/Text"), std::string("Play ") + c.day);
        Close();
        Settle(20);
        // The page was shown the whole time: no new entry refreshed it.
        EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Month"), c.nextMonth);
        EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Day"), c.nextDay);
        Open();
        int today = std::stoi(c.nextDay);
        EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), c.nextTitle);
        EXPECT_EQ(Selected(), today);
        EXPECT_EQ(StateShown(), State::Unlock);
        EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/StartButton/Text"), std::string("Play ") + c.nextDay);
        ASSERT_TRUE(Cell(today));
        EXPECT_TRUE(Cell(today)->IsOpen());
        EXPECT_TRUE(Cell(today)->today->ActiveSelf());
        EXPECT_FLOAT_EQ(Cell(today)->date->color.a, 1.0f);
        EXPECT_FALSE(Cell(today + 1)->IsOpen());
        // The first day of a month has no yesterday on its own calendar, so the April case skips
        // this.
        if (today > 1) {
            TapDay(today - 1);
            EXPECT_EQ(StateShown(), State::Video) << "yesterday is no longer free";
        }
    }
}

TEST_F(DailyTest, TheStreakCountsTheDayTheCalendarShowedAsTodayAlsoWhenFinishedAfterMidnight) {
    struct Case {
        const char* start;
        // Seconds between opening the calendar and pressing Play; the level is then solved.
        double wait;
        int day;
        // Every case finishes on the 11th.
        const char* creditedTo;
    };
    // In the first case Play is pressed before midnight and the level solved after it; in the
    // second midnight passes while the calendar is open, and the 10th is still what it showed as
    // today. The third lies wholly on the 11th and shows that the credit does not simply lag by a
    // day.
    for (const Case& c :
         {Case{"2027-03-10 23:59:30", 0, 10, "2027-03-10"}, Case{"2027-03-10 23:59:50", 15, 10, "2027-03-10"},
          Case{"2027-03-11 00:00:10", 0, 11, "2027-03-11"}}) {
        SCOPED_TRACE(c.start);
        FreshData();
        StartOn(c.start);
        AllButLast(c.day);
        Open();
        Settle(c.wait);
        ASSERT_EQ(Selected(), c.day);
        TapControl("StartButton");
        Settle(30);
        ASSERT_EQ(Page(), "PlayPage");
        FinishDay();
        ASSERT_EQ(zellora::ServerTime::Instance()->GetDay(), 11);
        int64_t credited = DayNumber(c.creditedTo);
        EXPECT_EQ(zellora::PlayRecords::DailyStreak(credited), 1);
        // A streak still stands on the day after its last finished day, so the question is put two
        // days later. Had the 11th been noted as well in a case credited to the 10th, the streak
        // asked for on the 12th would be 1 and not 0.
        EXPECT_EQ(zellora::PlayRecords::DailyStreak(credited + 2), 0) << "the day after is not counted";
    }
}

TEST_F(DailyTest, AClockSetBackAMonthKeepsEveryRecordAndPaysNoDayTwice) {
    // The second date also crosses a year. Compared as plain numbers its key 202612 is greater
    // than 20274, although December 2026 comes before April 2027, so year and month have to be
    // compared separately.
    for (const char* back : {"2027-03-20 10:00:00", "2026-12-20 10:00:00"}) {
        SCOPED_TRACE(back);
        FreshData();
        StartOn("2027-04-20 10:00:00");
        Complete(3, false);
        Complete(5, true);
        for (int day : {3, 5}) PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1))->Save();
        int before = Hints();
        Open();
        TapDay(3);
        TapControl("Reward/RewardButton");
        Settle(3);
        ASSERT_EQ(Hints(), before + 2);

        StartOn(back);
        eng::LogCapture log;
        Open();
        EXPECT_TRUE(
            log.Contains(eng::LogLevel::Warning, "the clock reads a month before the calendar's (20274)"));
        // The key keeps the later month. If the earlier one were stored, the return to April would
        // look like a new month and wipe the records, and days 3 and 5 could be collected again.
        EXPECT_EQ(eng::Prefs::GetString(zellora::PlayerPrefsKey::DailyPuzzleKey), "20274");
        for (int day : {3, 5}) {
            EXPECT_TRUE(Cell(day)->check->ActiveSelf()) << day;
            TapDay(day);
            EXPECT_EQ(StateShown(), State::Complete) << day;
        }
        EXPECT_EQ(Hints(), before + 2);

        // Back in the right month nothing is wiped either.
        StartOn("2027-04-21 10:00:00");
        Open();
        EXPECT_TRUE(Cell(3)->check->ActiveSelf());
        EXPECT_TRUE(Cell(5)->check->ActiveSelf());
        ASSERT_TRUE(Stored(3));
        EXPECT_TRUE(Stored(3)->isDailyReceived);
    }
}

TEST_F(DailyTest, ADayFinishedAsItsMonthEndsStillPaysItsRewardOnce) {
    struct Case {
        const char* what;
        // Seconds between pressing Play and clearing the last level (from 23:59:40).
        double play;
        // The game is closed at the clear popup and started again on 1 April.
        bool restart;
    };
    // From 23:59:40, 30 s of play puts the clear in April, while 1 s keeps it in March and leaves
    // the payment to the next start. Both must end with the same two hints and the same credit for
    // 31 March.
    for (const Case& c : {Case{"cleared just after midnight", 30, false},
                          Case{"cleared before midnight, the game closed until April", 1, true}}) {
        SCOPED_TRACE(c.what);
        FreshData();
        StartOn("2027-03-31 23:59:40");
        AllButLast(31);
        int before = Hints();
        Open();
        ASSERT_EQ(Selected(), 31);
        TapControl("StartButton");
        Settle(c.play);
        ASSERT_EQ(Page(), "PlayPage");
        if (c.restart) {
            Solve();
            Settle(2.5);
            ASSERT_EQ(Popup(), "ClearPopup");
            StartOn("2027-04-01 09:00:00");
            // Open is not used here because it expects the calendar on top, and in this case the
            // reward animation comes first.
            ASSERT_TRUE(driver->Tap("Page/MainPage/DailyButton")) << driver->LastError();
            Settle();
        } else {
            // Its end leads back to the calendar.
            FinishDay();
        }
        Settle(0.5);
        EXPECT_EQ(Page(), "MainPage");
        EXPECT_EQ(Popup(), "RewardAniPopup");
        EXPECT_EQ(Hints(), before + 2);
        // The toast tells why once the animation has closed: over it, it covered the counter and
        // the icon's way.
        for (int frame = 0; frame < 300 && Popup() == "RewardAniPopup"; ++frame) {
            // One frame at a time, so that even a toast shown briefly is caught. The loop gives up
            // after 300 frames, or 5 s, and the check after it then reports a popup that never
            // closed. front() is evaluated only when the check fails, that is, when there is a
            // toast.
            EXPECT_TRUE(Toasts().empty()) << "over the reward animation: " << Toasts().front();
            Settle(1.0 / 60);
        }
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        Settle(0.1);
        EXPECT_EQ(Toasts(), std::vector<std::string>{"MAR 31 was finished as the month ended: +2 hints"});
        Settle(2);
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        EXPECT_EQ(Text("Popup/DailyPuzzlePopup/Form/Title"), "APR 2027");
        EXPECT_EQ(Selected(), 1);
        EXPECT_EQ(zellora::PlayRecords::DailyStreak(DayNumber("2027-04-01")), 1) << "March 31 counts";

        // Paid once: neither the next opening nor a restart pays it again.
        Close();
        Open();
        EXPECT_EQ(Hints(), before + 2);
        StartOn("2027-04-01 10:00:00");
        Open();
        EXPECT_EQ(Hints(), before + 2);
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
    }
}

// The counterpart of the late payment: here the calendar did show the gift in March and the player
// left it there. The new month wipes it like other progress, so the hints stay as they were.
TEST_F(DailyTest, ADayFinishedAndShownInItsOwnMonthIsWipedByTheNextMonthAsEver) {
    StartOn("2027-03-31 23:50:00");
    AllButLast(31);
    int before = Hints();
    Open();
    TapControl("StartButton");
    Settle();
    FinishDay();
    Settle(0.5);
    ASSERT_EQ(Popup(), "DailyPuzzlePopup");
    EXPECT_TRUE(Cell(31)->gift->ActiveSelf());
    StartOn("2027-04-02 09:00:00");
    Open();
    EXPECT_EQ(Hints(), before);
    EXPECT_FALSE(Cell(1)->gift->ActiveSelf());
}

TEST_F(DailyTest, TheRewardIsPaidOnceWhicheverSaveOfTheCollectionFails) {
    // The collection's saves in order: the payment begun, the wallet, the payment made, the day
    // marked, the payment ended. Without the first two nothing is paid and the day waits; after
    // them the hints are kept and the next start marks the day.
    for (int failing = 1; failing <= 5; ++failing) {
        SCOPED_TRACE("save " + std::to_string(failing) + " fails");
        FreshData();
        StartOn("2027-03-10 10:00:00");
        Complete(10, false);
        // Saved before the fault is set, so the disk already holds a finished day without its
        // reward and this write is not counted among the five.
        PackageInfo::DailyPackageData.at(9)->Save();
        int before = Hints();
        Open();
        TapDay(10);
        std::string day = PackageInfo::DailyPackageData.at(9)->DisplayName();
        int saves = 0;
        // An empty answer lets a write through; a text makes it fail with that message. The
        // counter rises only for the three files of the collection, because `ours` is tested
        // first, so unrelated saves do not shift which one fails. The function refers to local
        // variables and is therefore removed again before the round ends.
        eng::Files::SetWriteFault([&](const std::string& path) -> std::string {
            bool ours = path.ends_with("daily-reward.json") ||
                        path.ends_with("InventoryItemwallet_hint.bin") ||
                        path.ends_with("Package+Record" + day + ".bin");
            return ours && ++saves == failing ? "No space left on device" : "";
        });
        TapControl("Reward/RewardButton");
        Settle(0.2);
        // Saves 1 and 2 come before the payment is certain, so failures there must leave the
        // wallet alone and tell the player; from save 3 on the hints are already stored and no
        // such message may appear.
        bool paid = failing > 2;
        std::vector<std::string> toasts = Toasts();
        bool told = std::find(toasts.begin(), toasts.end(),
                              "The reward could not be saved. Nothing was paid; try again.") != toasts.end();
        EXPECT_EQ(told, !paid);
        Settle(3);
        eng::Files::SetWriteFault(nullptr);
        // Makes sure the chosen failure really happened; with fewer saves than `failing` the round
        // would pass without testing anything.
        EXPECT_GE(saves, failing);
        EXPECT_EQ(Hints(), before + (paid ? 2 : 0));
        EXPECT_EQ(StateShown(), paid ? State::Complete : State::GetReward);

        // What a restart reads: the hints once, the day marked exactly when they were paid.
        StartOn("2027-03-10 10:05:00");
        EXPECT_EQ(Hints(), before + (paid ? 2 : 0));
        ASSERT_TRUE(Stored(10));
        EXPECT_EQ(Stored(10)->isDailyReceived, paid);
        Open();
        TapDay(10);
        if (!paid) {
            ASSERT_EQ(StateShown(), State::GetReward);
            TapControl("Reward/RewardButton");
            Settle(3);
        }
        EXPECT_EQ(StateShown(), State::Complete);
        // Whichever save failed, one more start must find exactly two hints gained: paid the first
        // time, or on the second try for rounds 1 and 2.
        StartOn("2027-03-10 10:10:00");
        EXPECT_EQ(Hints(), before + 2);
    }
}

TEST_F(DailyTest, APaymentBrokenOffByAKillIsFinishedOnceAtTheNextStart) {
    struct Case {
        const char* moment;
        // The wallet as the kill left it, and whether the payment had noted itself made.
        int wallet;
        bool paid;
        int after;
    };
    // The payment was begun with 3 hints, to pay 2.
    for (const Case& c :
         {Case{"before the wallet", 3, false, 5}, Case{"after the wallet", 5, false, 5},
          Case{"after the payment was noted", 5, true, 5}, Case{"with hints spent since", 4, false, 4}}) {
        SCOPED_TRACE(c.moment);
        FreshData();
        StartOn("2027-03-10 10:00:00");
        // Opening the calendar once stores 20273 as its month, the same month the journal below
        // names.
        Open();
        Close();
        Complete(10, false);
        PackageInfo::DailyPackageData.at(9)->Save();
        // Brings the wallet to the case's count by gaining the difference; it starts at 3, so the
        // cases gain 0, 2, 2 and 1.
        zellora::WalletManager::Instance().Gain("hint", c.wallet - Hints());
        nlohmann::json journal = {{"collecting",
                                   {{"package", PackageInfo::DailyPackageData.at(9)->key},
                                    {"month", "20273"},
                                    {"amount", 2},
                                    {"before", 3},
                                    {"paid", c.paid}}}};
        // Written last, just before the restart, as the file a killed game would leave behind.
        std::ofstream(data.path + "/daily-reward.json") << journal.dump();

        StartOn("2027-03-10 10:01:00");
        EXPECT_EQ(Hints(), c.after);
        ASSERT_TRUE(Stored(10));
        EXPECT_TRUE(Stored(10)->isDailyReceived);
        // A second start must find nothing left to finish; a journal still open would add the
        // hints again.
        StartOn("2027-03-10 10:02:00");
        EXPECT_EQ(Hints(), c.after);
        Open();
        TapDay(10);
        EXPECT_EQ(StateShown(), State::Complete);
    }
}

TEST_F(DailyTest, ADamagedRewardFilePaysNothingAndSaysSo) {
    struct Case {
        const char* file;
        const char* log;
    };
    // The cases go from text that is no JSON to well-formed entries with impossible values, such
    // as an amount of 1000000000 or a day 99. An empty `log` means that no particular warning is
    // asked for, only that nothing is paid and no error is logged.
    for (const Case& c :
         {Case{"not json", "is unreadable"}, Case{R"({"collecting": "x"})", "not one the game wrote"},
          Case{R"({"collecting": {"package": "daily10", "month": "20273", "amount": 1000000000, "before": 3,
               "paid": false}})",
               "not one the game wrote"},
          // Past the signed range: not a count of -1.
          Case{R"({"collecting": {"package": "daily10", "month": "20273", "amount": 2,
               "before": 18446744073709551615, "paid": false}})",
               "not one the game wrote"},
          Case{R"({"late": [{"package": "daily31", "month": "2027", "day": 31}]})", "not one the game wrote"},
          Case{R"({"late": [{"package": "daily02", "month": "20272", "day": 99}]})",
               "not one the game wrote"},
          Case{R"({"late": "x", "started": {"package": "daily10", "day": "x"}})", ""}}) {
        SCOPED_TRACE(c.file);
        FreshData();
        // The damaged file is in place and the log is being captured before the game starts, so a
        // warning is caught whether it comes at the start or when the calendar opens.
        std::ofstream(data.path + "/daily-reward.json") << c.file;
        eng::LogCapture log;
        StartOn("2027-03-10 10:00:00");
        int before = Hints();
        Open();
        EXPECT_EQ(Hints(), before);
        EXPECT_EQ(Popup(), "DailyPuzzlePopup");
        if (*c.log) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.log));
        }
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
        // The game goes on paying as ever.
        Close();
        // The damaged file must not block later payments: a normal collection in the same session
        // still has to pay its two hints.
        Complete(10, false);
        Open();
        TapDay(10);
        TapControl("Reward/RewardButton");
        Settle(3);
        EXPECT_EQ(Hints(), before + 2);
    }
}

}  // namespace
}  // namespace screentest
