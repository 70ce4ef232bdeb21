/*
 * Represents a moment as one signed count of microseconds from 1970-01-01 00:00 and converts it to
 * and from calendar parts and text. Parse checks the shape of a text and leaves the ranges to
 * FromParts, which builds the count. The readers split the count into a day number and the
 * microseconds within that day, rounding down so that moments before 1970 work too. AddSeconds
 * keeps its results within the years 1 to 9999. No time zone is applied anywhere.
 */
#include "services/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zellora {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a civil date (the era-based conversion: exact for every Gregorian date).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls at the very end. 1970-01-01 becomes year 1969, day 306 of that year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Subtracting 399 first
    // makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The reverse of DaysFromCivil, with the same shift and March-based year. Day 0 becomes 719468:
// era 4, year 369 of the era, day 306 of the year, which is month 10 counted from March, so
// 1970-01-01.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far in the era, so that dividing by 365 gives the right
    // year even on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

const int64_t kMinMicros = DaysFromCivil(1, 1, 1) * kMicrosPerDay;
// The last microsecond of 9999-12-31: the start of the following day, less one.
const int64_t kMaxMicros = (DaysFromCivil(9999, 12, 31) + 1) * kMicrosPerDay - 1;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division rounds toward zero, which would put one microsecond before 1970 on day 0. The
    // correction gives day -1, and MicrosOfDay then yields 86,399,999,999, or 23:59:59.999999 on
    // 1969-12-31.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
    // On failure `out` is left untouched. Signs and spaces are refused along with other
    // non-digits, so "+5" is not a two-digit number.
    if (pos + width > text.size()) return false;
    int value = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below; the 0 returned for a bad month means that no day can be valid
    // in it.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

eng::Result<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999) return eng::Fail("year " + std::to_string(year) + " is outside 1-9999");
    if (month < 1 || month > 12) return eng::Fail("month " + std::to_string(month) + " is outside 1-12");
    // The month has been checked by now, so the day is measured against a real month: 2024-02-29
    // passes and 2023-02-29 fails.
    if (day < 1 || day > DaysInMonth(year, month))
        return eng::Fail("day " + std::to_string(day) + " is not a day of " + std::to_string(year) + "-" +
                         std::to_string(month));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return eng::Fail("time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                         std::to_string(second) + " is not a time of day");
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    return DateTime(days * kMicrosPerDay + seconds * kMicrosPerSecond);
}

eng::Result<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length comes first, so the fixed positions read after it lie inside the text.
    bool dateOk = text.size() >= 10 && Digits(text, 0, 4, y) && text[4] == '-' && Digits(text, 5, 2, mo) &&
                  text[7] == '-' && Digits(text, 8, 2, d);
    // A date alone leaves the time at midnight. The exact lengths 10 and 19 shut out fractions of
    // a second, zone suffixes and trailing spaces.
    bool shapeOk =
        dateOk && (text.size() == 10 ||
                   (text.size() == 19 && (text[10] == ' ' || text[10] == 'T') && Digits(text, 11, 2, h) &&
                    text[13] == ':' && Digits(text, 14, 2, mi) && text[16] == ':' && Digits(text, 17, 2, s)));
    if (!shapeOk)
        return eng::Fail("\"" + std::string(text) + "\" is not a date as YYYY-MM-DD or YYYY-MM-DD HH:MM:SS");
    // "2024-13-01" has the right shape and fails here on its month; the error then starts with the
    // quoted text.
    eng::Result<DateTime> result = FromParts(y, mo, d, h, mi, s);
    if (!result) return result.Failed("\"" + std::string(text) + "\": ");
    return result;
}

DateTime::Civil DateTime::Date() const {
    Civil c{};
    CivilFromDays(FloorDiv(_micros, kMicrosPerDay), c.year, c.month, c.day);
    return c;
}

int64_t DateTime::MicrosOfDay() const {
    return _micros - FloorDiv(_micros, kMicrosPerDay) * kMicrosPerDay;
}

int DateTime::Year() const {
    return Date().year;
}
int DateTime::Month() const {
    return Date().month;
}
int DateTime::Day() const {
    return Date().day;
}
int DateTime::Hour() const {
    return static_cast<int>(MicrosOfDay() / (3600 * kMicrosPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(MicrosOfDay() / (60 * kMicrosPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MicrosOfDay() / kMicrosPerSecond % 60);
}
int DateTime::Microsecond() const {
    return static_cast<int>(MicrosOfDay() % kMicrosPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would fail both range tests below and reach the integer conversion, which is undefined
    // for it. Infinities are caught by those tests and give the first or last moment.
    if (std::isnan(seconds)) return *this;
    double delta = std::round(seconds * static_cast<double>(kMicrosPerSecond));
    double target = static_cast<double>(_micros) + delta;
    if (target <= static_cast<double>(kMinMicros)) return DateTime(kMinMicros);
    if (target >= static_cast<double>(kMaxMicros)) return DateTime(kMaxMicros);
    // The sum is done in integers because a double cannot hold every microsecond more than about
    // 285 years from 1970; the double target serves just for the range tests.
    return DateTime(_micros + static_cast<int64_t>(delta));
}

DateTime DateTime::AddDays(int days) const {
    // A day is always 86,400 seconds here, so the time of day is kept unless the result is cut off
    // at either end of the range.
    return AddSeconds(static_cast<double>(days) * 86'400.0);
}

std::string DateTime::ToString() const {
    Civil c = Date();
    char buf[32];
    // Fractions are cut, not rounded: 23:59:59.999999 prints as 23:59:59.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

std::string DateTime::ToIsoString() const {
    std::string s = ToString();
    // Index 10 is the space after the date; padding the year to four digits keeps it there, as in
    // "0005-01-01 00:00:00".
    s[10] = 'T';
    return s;
}

}  // namespace zellora
