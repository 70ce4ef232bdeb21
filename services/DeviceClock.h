#pragma once
// The device's local clock: the one place game code reads the wall clock. The game's date reads
// it once at start-up; the reminder reads it when the app goes to the background. Tests and
// tools set the reading here instead of touching the system clock.
#include <functional>
#include <optional>
#include <string>

#include "services/DateTime.h"

namespace zellora {

class DeviceClock {
public:
    // The device's local date and time now (the set reading, when one is set).
    static DateTime Now();

    // Every reading returns `value` until Reset.
    static void Set(DateTime value);
    // Readings come from `source` until Reset (a clock that moves in a test).
    static void SetSource(std::function<DateTime()> source);
    // Back to the system clock.
    static void Reset();

    // Takes "--date VALUE" or "--date=VALUE" (YYYY-MM-DD or YYYY-MM-DD HH:MM:SS) and fixes the
    // clock there, for playing a given day; other arguments are left alone. False, with a logged
    // line, when the value is missing or not a date.
    static bool ParseCommandLine(int argc, const char* const* argv);

private:
    static DateTime SystemNow();
    static inline std::function<DateTime()> _source;
};

}  // namespace zellora
