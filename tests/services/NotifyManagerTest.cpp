/*
 * Checks the reminder that pausing the app schedules for the next 18:00 on the device clock and
 * that resuming withdraws. The tests set the clock, send pause and resume notices through the
 * application, and read the outcome from the pending notifications, the log and the record file in
 * the data folder.
 */
#include "services/NotifyManager.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "services/LocalNotifications.h"
#include "services/ServicesFixture.h"

using zellora::DateTime;
using zellora::DeviceClock;
using zellora::LocalNotifications;
using zellora::NotifyManager;

class NotifyManagerTest : public PlatformServicesTest {
protected:
    NotifyManagerTest() { engine.GetScene().CreateObject("NotifyManager")->AddComponent<NotifyManager>(); }
    // The clock must be set before the notice goes out, because the fire time is worked out from
    // it during the pause.
    void PauseAt(const char* deviceTime) {
        DeviceClock::Set(*DateTime::Parse(deviceTime));
        eng::Application::NotifyPause(true);
    }
};

TEST_F(NotifyManagerTest, PausingSchedulesTheEveningReminder) {
    struct Case {
        const char* pausedAt;
        const char* firesAt;
    };
    // At 17:59 the reminder is one minute away, but at exactly 18:00 that hour counts as gone and
    // the next day is used. The later rows carry that step over the end of a month and of a year.
    for (Case c : {Case{"2025-03-10 17:59:00", "2025-03-10 18:00:00"},
                   Case{"2025-03-10 18:00:00", "2025-03-11 18:00:00"},
                   Case{"2025-01-31 23:30:00", "2025-02-01 18:00:00"},
                   Case{"2024-12-31 19:00:00", "2025-01-01 18:00:00"},
                   Case{"2025-03-10 00:00:00", "2025-03-10 18:00:00"}}) {
        PauseAt(c.pausedAt);
        auto pending = LocalNotifications::Pending();
        ASSERT_EQ(pending.size(), 1u) << c.pausedAt;
        EXPECT_EQ(pending[0].notification.fireTime.ToString(), c.firesAt) << c.pausedAt;
        // Resuming withdraws this case's reminder, so the next case starts with none pending.
        eng::Application::NotifyPause(false);
    }
}

TEST_F(NotifyManagerTest, TheReminderCarriesItsFieldsOnItsChannel) {
    PauseAt("2025-03-10 09:00:00");
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].channel, "Notification_Heart");
    const auto& n = pending[0].notification;
    EXPECT_EQ(n.title, "Zellora");
    EXPECT_EQ(n.text, "Zellora is waiting for you");
    EXPECT_EQ(n.smallIcon, "noti_small");
    EXPECT_EQ(n.largeIcon, "noti_big");
    // The data is compared as exact text, spaces included, so writing the same JSON in a more
    // compact form would fail here.
    EXPECT_EQ(n.intentData, R"({"title": "Notification 1", "data": "200"})");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "scheduled on Notification_Heart for 2025-03-10 18:00:00"));
}

TEST_F(NotifyManagerTest, ResumingWithdrawsTheReminderAndPausingAgainMakesOneFresh) {
    PauseAt("2025-03-10 09:00:00");
    eng::Application::NotifyPause(false);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Notifications cancelled: 1"));

    // Two pauses with no resume between them must leave one reminder: the second replaces the
    // first instead of adding to it.
    PauseAt("2025-03-10 20:00:00");
    PauseAt("2025-03-10 21:00:00");
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.fireTime.ToString(), "2025-03-11 18:00:00");
}

TEST_F(NotifyManagerTest, TheFireTickIsTheDayAfterSomeDaysAtTheHour) {
    DeviceClock::Set(*DateTime::Parse("2024-02-28 22:15:40"));
    // With 0 days the result may already be past, here 18:00 when it is 22:15; the function does
    // not move on to the next day by itself.
    EXPECT_EQ(NotifyManager::GetFireTickAfterDays(0, 18).ToString(), "2024-02-28 18:00:00");
    EXPECT_EQ(NotifyManager::GetFireTickAfterDays(1, 18).ToString(), "2024-02-29 18:00:00");
    EXPECT_EQ(NotifyManager::GetFireTickAfterDays(2, 7).ToString(), "2024-03-01 07:00:00");
    // Hours end at 23. An hour of 24 is logged as an error and falls back to midnight at the start
    // of the chosen day, not its end.
    EXPECT_EQ(NotifyManager::GetFireTickAfterDays(0, 24).ToString(), "2024-02-28 00:00:00");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reminder hour 24 is NotValid"));
}

TEST_F(NotifyManagerTest, AnUnreadableRecordIsKeptAsideAndReplaced) {
    // The broken record has to be in place before the pause, which is when it is found, set aside
    // under the .bad name with its content unchanged, and replaced by one holding the new
    // reminder.
    std::ofstream(dataFolder + "/notifications.json") << "{ not json";
    PauseAt("2025-03-10 09:00:00");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is not a notification record"));
    EXPECT_EQ(ReadFile("notifications.json.bad"), "{ not json");
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
}

TEST_F(NotifyManagerTest, ARecordThatCannotBeWrittenIsReported) {
    // A plain file stands where a folder is needed, so no path below it can be created.
    std::ofstream(dataFolder + "/blocker") << "x";
    eng::Application::SetPersistentDataPath(dataFolder + "/blocker/data");
    PauseAt("2025-03-10 09:00:00");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "notifications.json cannot be written"));
    eng::Application::SetPersistentDataPath(dataFolder);
}
