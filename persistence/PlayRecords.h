#pragma once
// Records of play, beside the progress records and in a file of their own ("play-records.json"):
// the best time and the fewest moves of every level cleared, and the days whose daily package was
// completed on its own day, for the daily streak.
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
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

    // The longest time of play kept, 9999:59:59: a clock left running longer stops there, and a
    // larger time read from a file is damage.
    static constexpr double kMaxSeconds = 9999.0 * 3600 + 59 * 60 + 59;
    // The most moves counted; the count stops there.
    static constexpr int kMaxMoves = std::numeric_limits<int>::max();
    // The daily days the calendar can have: 1 January of year 1 to 31 December 9999, in days since
    // 1 January 1970.
    static constexpr int64_t kFirstDay = -719162;
    static constexpr int64_t kLastDay = 2932896;

    // Whether a time read from a file is one the game can have stored: finite, from 0 to kMaxSeconds.
    static bool IsStorableTime(double seconds);
    // A time of play held to what can be stored: 0 for one that is not a number, else clamped.
    static double StorableTime(double seconds);

    // The name a level's bests are kept under: its package key and stage.
    static std::string LevelKey(const std::string& packageKey, int stage);

    // Notes a clear; each best changes only when beaten. Saved at once.
    static ClearResult RecordClear(const std::string& levelKey, double seconds, int moves);
    static std::optional<Best> BestOf(const std::string& levelKey);

    // Notes that the daily package of day `day` (days since 1 January 1970) was completed on that day.
    static void RecordDailyCompleted(int64_t day);
    // The run of consecutive completed days ending today, or yesterday while today is still open.
    static int DailyStreak(int64_t today);

    // The stored forms, shared with the other records of play kept beside these. A best time and
    // move count under the entry's keys; null when they are not what the game can have stored.
    static std::optional<Best> ReadBest(const nlohmann::json& entry, const char* secondsKey, const char* movesKey);
    // Adds the days of a stored list to `days`; returns how many entries were not days.
    static int ReadDays(const nlohmann::json& list, std::set<int64_t>& days);
    // The stored list of `days`, after dropping those older than the streak looks back.
    static nlohmann::json WriteDays(std::set<int64_t>& days);
    // A clear weighed against the bests before it (none for a first clear).
    static ClearResult Weigh(const std::optional<Best>& earlier, double seconds, int moves);

    // "m:ss" (or "h:mm:ss"), whole seconds; a time outside what can be stored is shown at its
    // nearer end (StorableTime).
    static std::string FormatTime(double seconds);

    // Forgets what was loaded; the next use reads the file again (tests, a new data folder).
    static void Unload();
};

}  // namespace zellora
