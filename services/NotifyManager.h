#pragma once
// The evening reminder: scheduled whenever the app goes to the background, withdrawn whenever it
// comes back, so at most one is ever pending.
#include "engine/Component.h"
#include "services/DateTime.h"

namespace zellora {

class NotifyManager : public eng::Component {
public:
    static constexpr const char* kChannel = "Notification_Heart";
    static constexpr int kReminderHour = 18;

    // Today (by the device clock) plus `days`, at `hour`:00:00.
    static DateTime GetFireTickAfterDays(int days, int hour);

protected:
    void OnApplicationPause(bool isPause) override;
};

}  // namespace zellora
