#pragma once
// Our stand-in local notification service: it keeps the app's pending notifications in
// "notifications.json" in the data folder (what the system would hold for the app) and logs every
// change. Nothing is shown: firing them is the system's business, not the game's.
#include <string>
#include <vector>

#include "services/DateTime.h"

namespace zellora {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    // Handed back to the app when the notification is tapped.
    std::string intentData;
};

struct PendingNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Schedules one notification on `channel`; returns its id, or 0 (logged) when the record could
    // not be written.
    static int SendNotification(const LocalNotification& notification, const std::string& channel);
    // Withdraws every pending notification of the app.
    static void CancelAllNotifications();
    // The pending notifications as recorded. A record that cannot be read counts as none, with a
    // logged line; it is kept aside as "notifications.json.bad" before being replaced.
    static std::vector<PendingNotification> Pending();

private:
    static bool Write(const std::vector<PendingNotification>& pending);
    static std::string FilePath();
};

}  // namespace zellora
