#include <fstream>

#include "GameFixture.h"
#include "core/CatalogueStream.h"
#include "engine/ui/Text.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/RewardAniPopup.h"
#include "services/DeviceClock.h"
#include "ui/TransitionManager.h"

namespace screentest {
namespace {

using zellora::DailyDate;
using zellora::DailyPuzzlePopup;
using zellora::PackageInfo;
using State = DailyPuzzlePopup::DailyState;

class DailyTest : public GameTest {
protected:
    ~DailyTest() override { zellora::DeviceClock::Reset(); }
    void StartOn(const char* when) {
        zellora::DeviceClock::Set(*zellora::DateTime::Parse(when));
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
    DailyPuzzlePopup& Daily() {
        return *scene.director->GetGameObject()->GetScene().FindObjectOfType<DailyPuzzlePopup>();
    }
    void Close() {
        ASSERT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
        Settle();
    }
    DailyDate* Cell(int day) {
        for (DailyDate* c : Daily().dateItems)
            if (c->root->ActiveSelf() && c->GetDate() == day) return c;
        return nullptr;
    }
    int CellIndex(int day) {
        auto& items = Daily().dateItems;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->root->ActiveSelf() && items[i]->GetDate() == day) return static_cast<int>(i);
        return -1;
    }
    void TapDay(int day) {
        DailyDate* c = Cell(day);
        ASSERT_TRUE(c) << "day " << day;
        driver->Tap("Popup/DailyPuzzlePopup/Form/Dates/" + c->GetGameObject()->Name());
        driver->Frames(2);
    }
    int Selected() { return Daily().selectItem ? Daily().selectItem->GetDate() : 0; }
    State StateShown() { return Daily().GetDailyState(); }
    void TapControl(const char* path) {
        ASSERT_TRUE(driver->Tap(std::string("Popup/DailyPuzzlePopup/Form/") + path)) << driver->LastError();
        Settle(0.1);
    }
    // Marks a day's package as played through, and rewarded when `rewarded`.
    void Complete(int day, bool rewarded) {
        auto& p = *PackageInfo::DailyPackageData.at(static_cast<size_t>(day - 1));
        for (const auto& l : p.levels) l->record().isClear = true;
        p.record().isClear = true;
        p.record().isDailyReceived = rewarded;
    }
    int Hints() { return zellora::WalletManager::Instance().GetItemCount("hint"); }
};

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
    EXPECT_EQ(daily.dateItems[5]->GetGameObject()->Name(), "dailyDate_6");
    EXPECT_TRUE(eng::Prefs::HasKey(zellora::PlayerPrefsKey::FirstDailyPuzzleKey));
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
    today.levels[0]->record().isClear = true;
    TapControl("StartButton");
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), today.DisplayName() + "-2");
}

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
    ASSERT_EQ(Hints(), 3);
    Open();
    TapDay(10);
    TapControl("Reward/RewardButton");
    double elapsed = 0.1;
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
    auto reward = std::find(sounds.begin(), sounds.end(), "reward");
    ASSERT_NE(reward, sounds.end());
    EXPECT_NE(std::find(reward, sounds.end(), "reward2"), sounds.end());
}

TEST_F(DailyTest, APastDayOpenedByVideoStaysOpenAfterARestartAndAFailedVideoChangesNothing) {
    StartOn("2027-03-10 10:00:00");
    Open();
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
    for (const Case& c : {Case{"march", "is not a month"}, Case{"202713", "is not a month"},
                          Case{"20275", "a month before"}}) {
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
    PackageInfo::DailyPackageData.at(4)->realRecord.reset();
    Open();
    TapDay(5);
    EXPECT_EQ(StateShown(), State::Video);
    EXPECT_FALSE(Cell(5)->gift->ActiveSelf());
}

}  // namespace
}  // namespace screentest
