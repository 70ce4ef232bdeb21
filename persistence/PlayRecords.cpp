/*
 * Keeps best times, fewest moves and completed daily days in a static store backed by one JSON
 * file. Loaded() fills the store on first use and again after the file's path changes. A clear is
 * compared with the earlier bests in Weigh(), and the file is rewritten only when a record
 * changed. ReadBest(), ReadDays(), WriteDays() and Weigh() work on their arguments alone, without
 * the store.
 */
#include "persistence/PlayRecords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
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
    // The reset drops what came from an earlier path, and loaded is set whatever the file holds,
    // so a missing or damaged one is not read again on each use.
    s = Store{};
    s.loaded = true;
    s.path = File().Path();
    nlohmann::json doc = File().Read();
    // Entries that do not fit are skipped one by one: the rest of the records stay usable.
    int skipped = 0;
    if (auto it = doc.find("levels"); it != doc.end() && it->is_object()) {
        for (auto& [key, entry] : it->items()) {
            std::optional<PlayRecords::Best> best = PlayRecords::ReadBest(entry, "seconds", "moves");
            if (!best) {
                ++skipped;
                continue;
            }
            s.bests[key] = *best;
        }
    }
    if (auto it = doc.find("dailyDays"); it != doc.end()) skipped += PlayRecords::ReadDays(*it, s.dailyDays);
    if (skipped > 0)
        eng::Log::Warning("The records of play in " + s.path + " have " + std::to_string(skipped) +
                          " damaged entries; they are left out");
}

Store& Loaded() {
    Store& s = S();
    if (!s.loaded || s.path != File().Path()) Load(s);
    return s;
}

// Takes the store non-const because WriteDays() also prunes old days from the set in memory, which
// keeps it equal to the list written.
void Save(Store& s) {
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [key, best] : s.bests) levels[key] = {{"seconds", best.seconds}, {"moves", best.moves}};
    File().Write({{"levels", levels}, {"dailyDays", PlayRecords::WriteDays(s.dailyDays)}});
}
}  // namespace

std::optional<PlayRecords::Best> PlayRecords::ReadBest(const nlohmann::json& entry, const char* secondsKey,
                                                       const char* movesKey) {
    if (!entry.is_object()) return std::nullopt;
    auto seconds = entry.find(secondsKey);
    auto moves = entry.find(movesKey);
    if (seconds == entry.end() || moves == entry.end()) return std::nullopt;
    std::optional<double> time = eng::JsonNumber(*seconds, 0, kMaxSeconds);
    std::optional<int64_t> count = eng::JsonInt(*moves, 0, kMaxMoves);
    if (!time || !count) return std::nullopt;
    return Best{*time, static_cast<int>(*count)};
}

int PlayRecords::ReadDays(const nlohmann::json& list, std::set<int64_t>& days) {
    // A value that is no list at all counts as one damaged entry.
    if (!list.is_array()) return 1;
    int skipped = 0;
    for (const auto& day : list) {
        if (std::optional<int64_t> d = eng::JsonInt(day, kFirstDay, kLastDay))
            days.insert(*d);
        else
            ++skipped;
    }
    return skipped;
}

nlohmann::json PlayRecords::WriteDays(std::set<int64_t>& days) {
    // The cut is measured from the newest stored day, not from today: with 20000 as the newest,
    // days below 19600 go and 19600 itself stays. An empty set has no newest day to dereference,
    // hence the check.
    if (!days.empty()) days.erase(days.begin(), days.lower_bound(*days.rbegin() - kDaysKept));
    nlohmann::json list = nlohmann::json::array();
    for (int64_t day : days) list.push_back(day);
    return list;
}

PlayRecords::ClearResult PlayRecords::Weigh(const std::optional<Best>& earlier, double seconds, int moves) {
    ClearResult result;
    result.seconds = StorableTime(seconds);
    result.moves = std::max(0, moves);
    if (!earlier) {
        result.first = true;
        result.best = {result.seconds, result.moves};
        return result;
    }
    // Time and moves are judged separately, so the two bests may come from different clears.
    // Against 62.1 seconds, 61.9 wins (61 < 62) but 62.0 does not; a tie keeps the earlier value.
    result.best = *earlier;
    // Times are compared in the whole seconds the player is shown.
    if (std::floor(result.seconds) < std::floor(result.best.seconds)) {
        result.newBestTime = true;
        result.best.seconds = result.seconds;
    }
    if (result.moves < result.best.moves) {
        result.newBestMoves = true;
        result.best.moves = result.moves;
    }
    return result;
}

std::string PlayRecords::LevelKey(const std::string& packageKey, int stage) {
    return packageKey + "/" + std::to_string(stage);
}

PlayRecords::ClearResult PlayRecords::RecordClear(const std::string& levelKey, double seconds, int moves) {
    Store& s = Loaded();
    auto it = s.bests.find(levelKey);
    ClearResult result = Weigh(it == s.bests.end() ? std::nullopt : std::optional<Best>(it->second), seconds, moves);
    if (!result.first && !result.newBestTime && !result.newBestMoves) return result;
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
    if (!s.dailyDays.insert(day).second) return;
    Save(s);
}

int PlayRecords::DailyStreak(int64_t today) {
    Store& s = Loaded();
    // A day still open does not break the run: with 97, 98 and 99 stored and today 100, counting
    // starts at 99 and gives 3. If 99 is missing too, the result is 0.
    int64_t day = s.dailyDays.count(today) ? today : today - 1;
    int streak = 0;
    while (s.dailyDays.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

bool PlayRecords::IsStorableTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds;
}

double PlayRecords::StorableTime(double seconds) {
    // NaN is tested first because its comparisons are false, so clamp could not bring it into
    // range; infinities end at the limits.
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kMaxSeconds);
}

std::string PlayRecords::FormatTime(double seconds) {
    // Clamped before the conversion: a double past the integer's range has no defined conversion.
    auto total = static_cast<int64_t>(std::floor(StorableTime(seconds)));
    // For 3725 seconds this gives h 1, m 62 % 60 = 2 and sec 5, shown as 1:02:05; 75 seconds show
    // as 1:15.
    int64_t h = total / 3600, m = total / 60 % 60, sec = total % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(sec);
    return std::to_string(m) + ":" + two(sec);
}

void PlayRecords::Unload() {
    // Goes to S() rather than Loaded(), so the file is not read just to be forgotten.
    S() = Store{};
}

}  // namespace zellora
