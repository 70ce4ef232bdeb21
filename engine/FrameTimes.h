#pragma once
// What each frame cost, for a player's report of stutter and for the benchmarks: one line per
// frame, "FRAME MILLISECONDS DRAWN", where the time runs from the frame's start to the end of its
// present (the pacing wait left out) and DRAWN is 1 when the frame reached the screen, 0 when it
// was skipped as equal to the one shown.
#include <cstdint>
#include <string>

#include "engine/Result.h"

namespace eng {

class FrameTimes {
public:
    void Add(int64_t frame, double milliseconds, bool drawn);
    const std::string& Text() const { return _text; }
    int64_t Count() const { return _count; }
    // Written whole (atomically), so a report never holds half a line.
    Status Save(const std::string& path) const;

private:
    // Kept as the text it becomes: about fourteen bytes a frame, an hour in a few megabytes.
    std::string _text;
    int64_t _count = 0;
};

}  // namespace eng
