#include "endless/EndlessRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/JsonFile.h"
#include "engine/Log.h"

namespace zellora {

namespace {
// Days of the puzzle of the day kept; older ones are dropped on save.
constexpr int64_t kDaysKept = 400;
constexpr int kKinds = kEndlessModes * kDifficulties;

struct Store {
    bool loaded = false;
    std::string path;
    std::array<EndlessRecords::Kind, kKinds> kinds{};
    std::set<int64_t> days;
};

const eng::JsonFile& File() {
    static const eng::JsonFile file("endless-records.json", "endless records");
    return file;
}

Store& S() {
    static Store s;
    return s;
}

// "normal/easy": the name a kind is kept under.
std::string KindKey(EndlessKind kind) {
    std::string key = ModeName(kind.mode) + "/" + DifficultyName(kind.difficulty);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return key;
}

void Load(Store& s) {
    s = Store{};
    s.loaded = true;
    s.path = File().Path();
    nlohmann::json doc = File().Read();
    // Entries that do not fit are skipped one by one: the rest stay usable.
    int skipped = 0;
    if (auto it = doc.find("kinds"); it != doc.end() && it->is_object()) {
        for (int k = 0; k < kKinds; ++k) {
            auto entry = it->find(KindKey(EndlessKind::FromIndex(k)));
            if (entry == it->end()) continue;
            std::optional<int64_t> solved = entry->is_object() && entry->contains("solved")
                                                ? eng::JsonInt((*entry)["solved"], 0, INT64_MAX)
                                                : std::nullopt;
            if (!solved) {
                ++skipped;
                continue;
            }
            s.kinds[k].solved = *solved;
            if (*solved == 0) continue;
            auto seconds = entry->find("bestSeconds");
            auto moves = entry->find("bestMoves");
            std::optional<double> time = seconds == entry->end()
                                             ? std::nullopt
                                             : eng::JsonNumber(*seconds, 0, PlayRecords::kMaxSeconds);
            std::optional<int64_t> count =
                moves == entry->end() ? std::nullopt : eng::JsonInt(*moves, 0, PlayRecords::kMaxMoves);
            if (!time || !count) {
                ++skipped;
                continue;
            }
            s.kinds[k].best = PlayRecords::Best{*time, static_cast<int>(*count)};
        }
    }
    if (auto it = doc.find("daysCleared"); it != doc.end() && it->is_array()) {
        for (auto& day : *it) {
            if (std::optional<int64_t> d = eng::JsonInt(day, PlayRecords::kFirstDay, PlayRecords::kLastDay))
                s.days.insert(*d);
            else
                ++skipped;
        }
    }
    if (skipped > 0)
        eng::Log::Warning("The endless records in " + s.path + " have " + std::to_string(skipped) +
                          " damaged entries; they are left out");
}

Store& Loaded() {
    Store& s = S();
    if (!s.loaded || s.path != File().Path()) Load(s);
    return s;
}

void Save(Store& s) {
    nlohmann::json kinds = nlohmann::json::object();
    for (int k = 0; k < kKinds; ++k) {
        const EndlessRecords::Kind& kind = s.kinds[k];
        if (kind.solved == 0) continue;
        nlohmann::json entry = {{"solved", kind.solved}};
        if (kind.best) {
            entry["bestSeconds"] = kind.best->seconds;
            entry["bestMoves"] = kind.best->moves;
        }
        kinds[KindKey(EndlessKind::FromIndex(k))] = entry;
    }
    if (!s.days.empty()) {
        int64_t oldest = *s.days.rbegin() - kDaysKept;
        s.days.erase(s.days.begin(), s.days.lower_bound(oldest));
    }
    nlohmann::json days = nlohmann::json::array();
    for (int64_t day : s.days) days.push_back(day);
    File().Write({{"kinds", kinds}, {"daysCleared", days}});
}
}  // namespace

PlayRecords::ClearResult EndlessRecords::RecordClear(EndlessKind kind, double seconds, int moves,
                                                     std::optional<int64_t> day) {
    Store& s = Loaded();
    Kind& k = s.kinds[static_cast<size_t>(kind.Index())];
    PlayRecords::ClearResult result;
    result.seconds = PlayRecords::StorableTime(seconds);
    result.moves = std::max(0, moves);
    if (!k.best) {
        result.first = true;
        result.best = {result.seconds, result.moves};
    } else {
        result.best = *k.best;
        // Times are compared in the whole seconds the player is shown.
        if (std::floor(result.seconds) < std::floor(result.best.seconds)) {
            result.newBestTime = true;
            result.best.seconds = result.seconds;
        }
        if (result.moves < result.best.moves) {
            result.newBestMoves = true;
            result.best.moves = result.moves;
        }
    }
    k.best = result.best;
    if (k.solved < INT64_MAX) ++k.solved;
    if (day) s.days.insert(*day);
    Save(s);
    return result;
}

EndlessRecords::Kind EndlessRecords::Of(EndlessKind kind) {
    return Loaded().kinds[static_cast<size_t>(kind.Index())];
}

bool EndlessRecords::DailyCleared(int64_t day) {
    return Loaded().days.count(day) > 0;
}

std::string EndlessRecords::Path() {
    return File().Path();
}

void EndlessRecords::Unload() {
    S() = Store{};
}

}  // namespace zellora
