#pragma once
// Elapsed real seconds on a clock that keeps counting while the computer is suspended. The usual
// monotonic counters stand still during a suspend on Linux, so a game left open overnight with the
// lid closed would wake up still believing it was yesterday.
namespace eng {

// Seconds from an arbitrary fixed origin; only differences between two readings mean anything.
double SecondsCountingSuspend();

}  // namespace eng
