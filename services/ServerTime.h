#pragma once
// The game's clock for the daily puzzle: the device's local date and time read once when the
// component wakes, then advanced by the engine's real time, so moving the device clock while the
// game runs does not move the game's date. That real time counts a suspend as well, so a night
// with the lid closed still brings the next day.
#include <map>
#include <string>

#include "services/DateTime.h"
#include "ui/Singleton.h"

namespace zellora {

class ServerTime : public Singleton<ServerTime> {
public:
    ServerTime();

    std::map<int, std::string> d_month;
    // True once a base time is known; callers wait for it before reading dates.
    bool IsTimeLoaded = false;

    DateTime GetCurrentDateTime() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    // Days in the current month (28 to 31).
    int GetAllDays() const;
    // "JAN" to "DEC"; a negative month means the current one. Another month is refused with a
    // logged line and an empty name.
    std::string GetMonthName(int month) const;
    // The same name in the player's language, as the screens show it.
    std::string ShownMonthName(int month) const;

protected:
    void Awake() override;

private:
    void ReadDeviceClock();

    DateTime _currentDateTime;
    // Real time when the base was read.
    double _baseRealtime = 0;
};

}  // namespace zellora
