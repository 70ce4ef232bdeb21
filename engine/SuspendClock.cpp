#include "engine/SuspendClock.h"

#include <chrono>
#include <ctime>

namespace eng {

double SecondsCountingSuspend() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
#endif
    // Where there is no boot-time clock (the browser), the steady clock is the best there is.
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace eng
