/*
 * Gathers the frame lines in memory, so recording touches no disk until Save, which needs the
 * folder to exist already.
 */
#include "engine/FrameTimes.h"

#include <cstdio>

#include "engine/Files.h"

namespace eng {

void FrameTimes::Add(int64_t frame, double milliseconds, bool drawn) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "%lld %.3f %d\n", static_cast<long long>(frame),
                          milliseconds < 0 ? 0.0 : milliseconds, drawn ? 1 : 0);
    // snprintf returns the length the full line needed, so the append is capped at what the buffer
    // holds.
    if (n > 0) _text.append(line, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1);
    ++_count;
}

Status FrameTimes::Save(const std::string& path) const {
    return Files::WriteAtomic(path, _text, Files::Folder::MustExist);
}

}  // namespace eng
