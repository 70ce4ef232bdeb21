#include "services/ServerTime.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "services/DeviceClock.h"

namespace zellora {

ServerTime::ServerTime()
    : d_month{{1, "JAN"}, {2, "FEB"}, {3, "MAR"}, {4, "APR"},  {5, "MAY"},  {6, "JUN"},
              {7, "JUL"}, {8, "AUG"}, {9, "SEP"}, {10, "OCT"}, {11, "NOV"}, {12, "DEC"}} {
    ReadDeviceClock();
}

void ServerTime::Awake() {
    ReadDeviceClock();
    IsTimeLoaded = true;
}

void ServerTime::ReadDeviceClock() {
    _currentDateTime = DeviceClock::Now();
    _baseRealtime = eng::Time::RealtimeExact();
}

// Counted from when the base was read, not from the program's start: the seconds before the
// component woke are already in the base and must not be added twice.
DateTime ServerTime::GetCurrentDateTime() const {
    return _currentDateTime.AddSeconds(eng::Time::RealtimeExact() - _baseRealtime);
}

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
    if (month < 0) month = GetMonth();
    auto it = d_month.find(month);
    if (it == d_month.end()) {
        eng::Log::Error("Month " + std::to_string(month) + " is NotValid");
        return "";
    }
    return it->second;
}

}  // namespace zellora
