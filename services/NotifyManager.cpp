/*
 * Clears the app's pending notifications on both pause and resume; a pause then schedules one
 * reminder for the next 18:00 by the device clock.
 */
#include "services/NotifyManager.h"

#include "engine/Log.h"
#include "engine/Translate.h"
#include "services/DeviceClock.h"
#include "services/LocalNotifications.h"

namespace zellora {

// Days are added before the date is split into parts, so month ends roll over: 31 January plus 1
// gives 1 February. An hour outside 0-23 falls back to midnight of that day.
DateTime NotifyManager::GetFireTickAfterDays(int days, int hour) {
    DateTime day = DeviceClock::Now().AddDays(days);
    auto fire = DateTime::FromParts(day.Year(), day.Month(), day.Day(), hour, 0, 0);
    if (!fire) {
        eng::Log::Error("Reminder hour " + std::to_string(hour) + " is NotValid: " + fire.Error());
        return *DateTime::FromParts(day.Year(), day.Month(), day.Day());
    }
    return *fire;
}

void NotifyManager::OnApplicationPause(bool isPause) {
    LocalNotifications::CancelAllNotifications();
    if (!isPause) return;
    DateTime now = DeviceClock::Now();
    // At 17:59 the reminder is set for today; from 18:00:00 on, today's hour has been reached and
    // tomorrow is used.
    DateTime fire = now.Hour() >= kReminderHour ? GetFireTickAfterDays(1, kReminderHour)
                                                : GetFireTickAfterDays(0, kReminderHour);
    LocalNotification reminder;
    reminder.title = "Zellora";
    reminder.text = eng::Tr("Zellora is waiting for you");
    reminder.smallIcon = "noti_small";
    reminder.largeIcon = "noti_big";
    reminder.fireTime = fire;
    reminder.intentData = "{\"title\": \"Notification 1\", \"data\": \"200\"}";
    LocalNotifications::SendNotification(reminder, kChannel);
}

}  // namespace zellora
