/*
 * Tracks the best results per level and the days completed, all in one in-memory store backed by a
 * JSON file. Public calls that need the records go through Loaded(), which reads the file on first
 * use or after its path changes. A call that changes something rewrites the whole file through
 * Save(), while one that changes nothing returns without writing.
 */
#include "persistence/PlayRecords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/JsonFile.h"
#include "engine/Log.h"

namespace zellora {
namespace {
// The streak looks back no further than this; older days are dropped on save.
constexpr int64_t kDaysKept = 400;

struct Store {
    bool loaded = false;
    std::string path;
    std::map<std::string, PlayRecords::Best> bests;
    std::set<int64_t> dailyDays;
};

const eng::JsonFile& File() {
    static const eng::JsonFile file("play-records.json", "records of play");
    return file;
}

Store& S() {
    static Store s;
    return s;
}

void Load(Store& s) {
    // Starts from an empty store, so records from a previous path never mix with those of the new
    // one.
    s = Store{};
    // Set before reading, so a file that yields nothing is not read again on every call.
    s.loaded = true;
    s.path = File().Path();
    nlohmann::json doc = File().Read();
    // Entries that do not fit are skipped one by one: the rest of the records stay usable.
    int skipped = 0;
    if (auto it = doc.find("levels"); it != doc.end() && it->is_object()) {
        for (auto& [key, entry] : it->items()) {
            auto seconds = entry.find("seconds");
            auto moves = entry.find("moves");
            // The order matters: find() on a non-object gives end(), and both iterators must be
            // known to be valid before they are dereferenced.
            if (!entry.is_object() || seconds == entry.end() || moves == entry.end() ||
                !seconds->is_number() || !moves->is_number_integer() ||
                !std::isfinite(seconds->get<double>()) || *seconds < 0 || *moves < 0) {
                ++skipped;
                continue;
            }
            s.bests[key] = {seconds->get<double>(), moves->get<int>()};
        }
    }
    if (auto it = doc.find("dailyDays"); it != doc.end() && it->is_array()) {
        for (auto& day : *it) {
            if (day.is_number_integer())
                s.dailyDays.insert(day.get<int64_t>());
            else
                ++skipped;
        }
    }
    if (skipped > 0)
        eng::Log::Warning("The records of play in " + s.path + " have " + std::to_string(skipped) +
                          " damaged entries; they are left out");
}

Store& Loaded() {
    Store& s = S();
    if (!s.loaded || s.path != File().Path()) Load(s);
    return s;
}

void Save(Store& s) {
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [key, best] : s.bests) levels[key] = {{"seconds", best.seconds}, {"moves", best.moves}};
    if (!s.dailyDays.empty()) {
        // Counted back from the newest day held, not from today. With a newest day of 1000, oldest
        // is 600: day 600 stays and 599 goes.
        int64_t oldest = *s.dailyDays.rbegin() - kDaysKept;
        s.dailyDays.erase(s.dailyDays.begin(), s.dailyDays.lower_bound(oldest));
    }
    nlohmann::json days = nlohmann::json::array();
    for (int64_t day : s.dailyDays) days.push_back(day);
    File().Write({{"levels", levels}, {"dailyDays", days}});
}
}  // namespace

std::string PlayRecords::LevelKey(const std::string& packageKey, int stage) {
    return packageKey + "/" + std::to_string(stage);
}

PlayRecords::ClearResult PlayRecords::RecordClear(const std::string& levelKey, double seconds, int moves) {
    Store& s = Loaded();
    ClearResult result;
    // Negative times become 0, as do infinite and NaN ones; negative moves are likewise raised to
    // 0 below.
    result.seconds = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    result.moves = std::max(0, moves);
    auto it = s.bests.find(levelKey);
    if (it == s.bests.end()) {
        result.first = true;
        result.best = {result.seconds, result.moves};
    } else {
        // Time and moves are judged separately, so the stored best can pair the time of one clear
        // with the moves of another.
        result.best = it->second;
        // Times are compared in the whole seconds the player is shown.
        if (std::floor(result.seconds) < std::floor(result.best.seconds)) {
            // Against a best of 61.9, a clear in 61.2 floors to the same 61 and changes nothing,
            // while 60.9 floors to 60 and wins.
            result.newBestTime = true;
            result.best.seconds = result.seconds;
        }
        if (result.moves < result.best.moves) {
            result.newBestMoves = true;
            result.best.moves = result.moves;
        }
        if (!result.newBestTime && !result.newBestMoves) return result;
    }
    s.bests[levelKey] = result.best;
    Save(s);
    return result;
}

std::optional<PlayRecords::Best> PlayRecords::BestOf(const std::string& levelKey) {
    Store& s = Loaded();
    auto it = s.bests.find(levelKey);
    if (it == s.bests.end()) return std::nullopt;
    return it->second;
}

void PlayRecords::RecordDailyCompleted(int64_t day) {
    Store& s = Loaded();
    // insert() reports false for a day already held, and then there is nothing to write.
    if (!s.dailyDays.insert(day).second) return;
    Save(s);
}

int PlayRecords::DailyStreak(int64_t today) {
    Store& s = Loaded();
    // With days 8 and 9 held and today 10, counting starts at 9 and gives 2. If neither today nor
    // yesterday is held, the loop never runs and the streak is 0.
    int64_t day = s.dailyDays.count(today) ? today : today - 1;
    int streak = 0;
    while (s.dailyDays.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::string PlayRecords::FormatTime(double seconds) {
    auto total = static_cast<int64_t>(std::isfinite(seconds) ? std::max(0.0, std::floor(seconds)) : 0.0);
    // 3725.9 seconds floor to 3725, which gives h 1, m 62 % 60 = 2 and sec 5, shown as "1:02:05".
    int64_t h = total / 3600, m = total / 60 % 60, sec = total % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(sec);
    return std::to_string(m) + ":" + two(sec);
}

void PlayRecords::Unload() {
    S() = Store{};
}

}  // namespace zellora
