/*
 * Derives the game's date from a pair read together: the device clock and the engine's real time
 * at that moment. The date getters go through GetCurrentDateTime, which adds the real time elapsed
 * since, so none of them reads the device clock again.
 */
#include "services/ServerTime.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Translate.h"
#include "services/DeviceClock.h"

namespace zellora {

ServerTime::ServerTime()
    : d_month{{1, TRC_NOOP("month", "JAN")},  {2, TRC_NOOP("month", "FEB")},  {3, TRC_NOOP("month", "MAR")},
              {4, TRC_NOOP("month", "APR")},  {5, TRC_NOOP("month", "MAY")},  {6, TRC_NOOP("month", "JUN")},
              {7, TRC_NOOP("month", "JUL")},  {8, TRC_NOOP("month", "AUG")},  {9, TRC_NOOP("month", "SEP")},
              {10, TRC_NOOP("month", "OCT")}, {11, TRC_NOOP("month", "NOV")}, {12, TRC_NOOP("month", "DEC")}} {
    ReadDeviceClock();
}

void ServerTime::Awake() {
    // Replaces the base taken in the constructor; the flag is raised only after the new base is in
    // place.
    ReadDeviceClock();
    IsTimeLoaded = true;
}

// Both values must be renewed together. With a base of 23:59:50 read at real time 5, real time 25
// gives 00:00:10 of the next day.
void ServerTime::ReadDeviceClock() {
    _currentDateTime = DeviceClock::Now();
    _baseRealtime = eng::Time::RealtimeExact();
}

// Counted from when the base was read, not from the program's start: the seconds before the
// component woke are already in the base and must not be added twice.
DateTime ServerTime::GetCurrentDateTime() const {
    return _currentDateTime.AddSeconds(eng::Time::RealtimeExact() - _baseRealtime);
}

// Computed anew on each call, so code that needs matching year, month and day should take them
// from one GetCurrentDateTime result.
int ServerTime::GetYear() const {
    return GetCurrentDateTime().Year();
}
int ServerTime::GetMonth() const {
    return GetCurrentDateTime().Month();
}
int ServerTime::GetDay() const {
    return GetCurrentDateTime().Day();
}

int ServerTime::GetAllDays() const {
    DateTime now = GetCurrentDateTime();
    return DateTime::DaysInMonth(now.Year(), now.Month());
}

std::string ServerTime::GetMonthName(int month) const {
    // Only negative numbers select the current month; 0 and 13 fail the lookup below.
    if (month < 0) month = GetMonth();
    auto it = d_month.find(month);
    if (it == d_month.end()) {
        eng::Log::Error("Month " + std::to_string(month) + " is NotValid");
        return "";
    }
    return it->second;
}

std::string ServerTime::ShownMonthName(int month) const {
    std::string name = GetMonthName(month);
    // The untranslated name is the lookup key, so the language is applied at each call and d_month
    // stays unchanged.
    return name.empty() ? name : eng::TrC("month", name);
}

}  // namespace zellora
