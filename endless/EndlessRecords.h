#pragma once
// What the player did in endless play, in a file of its own ("endless-records.json"): per mode and
// difficulty the puzzles solved, the best time and the fewest moves, and the days whose puzzle of
// the day was cleared. Written whole and atomically after each clear; a damaged file is reported
// once and kept aside, and endless play starts from no records.
#include <cstdint>
#include <optional>

#include "endless/EndlessCode.h"
#include "persistence/PlayRecords.h"

namespace zellora {

class EndlessRecords {
public:
    struct Kind {
        int64_t solved = 0;
        // None until the first clear.
        std::optional<PlayRecords::Best> best;
    };

    // Notes a clear of a level of `kind`; `day` (days since 1 January 1970) when it was the puzzle
    // of that day. Saved at once. The result is what the clear popup shows.
    static PlayRecords::ClearResult RecordClear(EndlessKind kind, double seconds, int moves,
                                                std::optional<int64_t> day = std::nullopt);
    static Kind Of(EndlessKind kind);
    static bool DailyCleared(int64_t day);

    // The file's path in the current data folder.
    static std::string Path();
    // Forgets what was loaded; the next use reads the file again (tests, a new data folder).
    static void Unload();
};

}  // namespace zellora
