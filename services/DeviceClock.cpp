/*
 * Gives the current local date and time, from a stored function or from the system. Now asks
 * _source when it holds one and otherwise calls SystemNow. Set and SetSource both fill _source, so
 * the later call replaces the earlier, and Reset empties it. ParseCommandLine ends in Set.
 */
#include "services/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <string_view>

#include "engine/Log.h"

namespace zellora {

DateTime DeviceClock::Now() {
    return _source ? _source() : SystemNow();
}

void DeviceClock::Set(DateTime value) {
    _source = [value] { return value; };
}

void DeviceClock::SetSource(std::function<DateTime()> source) {
    _source = std::move(source);
}

void DeviceClock::Reset() {
    _source = nullptr;
}

DateTime DeviceClock::SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        eng::Log::Error("The device clock could not be read as local time; using 1970-01-01");
        return DateTime();
    }
    // The remainder is the part of the second that tm drops: 5'250'000 microseconds leave 250'000,
    // added below as 0.25 s. Before 1970 it can be negative, and then nothing is added.
    auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    // A leap second reads as 60; the calendar has no such second.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    auto made = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, second);
    if (!made) {
        eng::Log::Error("The device clock reads a date outside years 1-9999; using 1970-01-01");
        return DateTime();
    }
    return made->AddSeconds(static_cast<double>(micros < 0 ? 0 : micros) / 1e6);
}

bool DeviceClock::ParseCommandLine(int argc, const char* const* argv) {
    // Index 0 is passed over as the program's name. The first date argument decides; later ones
    // are not looked at.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        std::string_view value;
        if (arg == "--date") {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                eng::Log::Error("--date needs a value: YYYY-MM-DD or \"YYYY-MM-DD HH:MM:SS\"");
                return false;
            }
            value = argv[i + 1];
        } else if (arg.starts_with("--date=")) {
            value = arg.substr(7);
        } else {
            continue;
        }
        auto date = DateTime::Parse(value);
        if (!date) {
            eng::Log::Error("--date: " + date.Error());
            return false;
        }
        Set(*date);
        return true;
    }
    return true;
}

}  // namespace zellora
