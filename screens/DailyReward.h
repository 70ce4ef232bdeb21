#pragma once
// The payment of a daily day's reward, kept apart from the calendar so that it happens at most once
// whatever moment the game dies at, and so that a day finished as its month ends still pays.
//
// Its state is the file "daily-reward.json" in the data folder:
// - "collecting": a payment under way ({"package", "month", "amount", "before", "paid"}), written
//   before the wallet is touched and removed once the day is marked; a start-up that finds it
//   finishes the payment instead of starting another;
// - "late": days completed and not yet shown in the calendar ({"package", "month", "day"}); the next
//   opening drops them when it is in their month (the day waits there with its gift) and pays them
//   when their month has ended, before the new month's reset wipes the day;
// - "started": the package last started from the calendar as today's ({"package", "day"}), so a
//   play that runs past midnight still counts for the streak of the day it was started on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "services/DateTime.h"

namespace zellora {

class DailyReward {
public:
    // The item a day pays and the amount without a video.
    static constexpr const char* kItem = "hint";
    static constexpr int kPlainAmount = 2;

    // Pays `amount` hints for the day of `package` and marks the day collected. False, with a
    // logged line and nothing paid, when the payment could not be begun or the wallet not saved.
    static bool Pay(const std::shared_ptr<Package>& package, int amount);
    // Finishes a payment that a kill or a failed save broke off: pays it when the wallet does not
    // hold it yet, then marks the day. Called at start-up and whenever the calendar opens.
    static void Recover();

    // A daily package whose last level has just been cleared: its reward is kept until the
    // calendar has shown it, in case the month ends first.
    static void NoteCompleted(const std::shared_ptr<Package>& package);
    struct Late {
        // Year * 12 + month - 1 of the day's month.
        int month = 0;
        int day = 0;
        int amount = 0;
    };
    // Pays every reward NoteCompleted kept for a month before the clock's and forgets the others;
    // the days paid, in the order they were finished.
    static std::vector<Late> PayLate();

    // Today's package started from the calendar whose today is `day` (DateTime::DayNumber).
    static void NoteStarted(const Package& package, int64_t day);
    // The day (DateTime::DayNumber) that the completion of `package`, the package of day
    // `dayOfMonth`, at `now` counts for in the streak: the day it was started on as today's when
    // that was today or yesterday, else today when it is the package's own day; none otherwise.
    static std::optional<int64_t> StreakDay(const Package& package, int dayOfMonth, const DateTime& now);

    // Year * 12 + month - 1 of a month key of the preference "DailyPuzzle" ("20273"); none when the
    // text is not one.
    static std::optional<int> MonthIndex(const std::string& key);
};

}  // namespace zellora
