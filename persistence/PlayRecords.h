#pragma once
// Records of play, beside the progress records and in a file of their own ("play-records.json"):
// the best time and the fewest moves of every level cleared, and the days whose daily package was
// completed on its own day, for the daily streak.
#include <cstdint>
#include <optional>
#include <string>

namespace zellora {

class PlayRecords {
public:
    struct Best {
        double seconds = 0;
        int moves = 0;
    };
    // What one clear did to the level's bests.
    struct ClearResult {
        double seconds = 0;
        int moves = 0;
        // The bests after this clear.
        Best best;
        // No earlier clear had been recorded.
        bool first = false;
        // This clear beat the earlier best time / the earlier fewest moves.
        bool newBestTime = false;
        bool newBestMoves = false;
    };

    // The name a level's bests are kept under: its package key and stage.
    static std::string LevelKey(const std::string& packageKey, int stage);

    // Notes a clear; each best changes only when beaten. Saved at once.
    static ClearResult RecordClear(const std::string& levelKey, double seconds, int moves);
    static std::optional<Best> BestOf(const std::string& levelKey);

    // Notes that the daily package of day `day` (days since 1 January 1970) was completed on that day.
    static void RecordDailyCompleted(int64_t day);
    // The run of consecutive completed days ending today, or yesterday while today is still open.
    static int DailyStreak(int64_t today);

    // "m:ss" (or "h:mm:ss"), whole seconds.
    static std::string FormatTime(double seconds);

    // Forgets what was loaded; the next use reads the file again (tests, a new data folder).
    static void Unload();
};

}  // namespace zellora
