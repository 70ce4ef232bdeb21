#pragma once
// A local date and time without a time zone, to the microsecond, for the game's clock and the
// reminder's fire time. Years 1 to 9999 of the proleptic Gregorian calendar.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace zellora {

class DateTime {
public:
    // Midnight of 1 January 1970.
    DateTime() = default;

    // Fails, naming the part, when a part is out of range (month 1-12, day within the month, hour
    // 0-23, minute and second 0-59).
    static eng::Result<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
    // "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS"; fails, quoting the text, otherwise.
    static eng::Result<DateTime> Parse(std::string_view text);

    static bool IsLeapYear(int year);
    // 28 to 31; 0 for a month outside 1-12.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    // Results past the calendar's ends stop at them.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    // Microseconds since midnight of 1 January 1970 (negative before it).
    int64_t Micros() const { return _micros; }
    // Whole days since 1 January 1970 (negative before it): consecutive dates differ by one.
    int64_t DayNumber() const {
        constexpr int64_t kDay = 86'400'000'000;
        return _micros >= 0 ? _micros / kDay : -((-_micros + kDay - 1) / kDay);
    }

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToIsoString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(int64_t micros) : _micros(micros) {}
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil Date() const;
    int64_t MicrosOfDay() const;

    int64_t _micros = 0;
};

}  // namespace zellora
