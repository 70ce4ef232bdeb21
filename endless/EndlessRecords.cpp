/*
 * Keeps the solved counts, best results and cleared days of endless play in one in-memory store
 * backed by a JSON file. Queries and clears go through Loaded, which fills the store on first use
 * or when the file's path has changed; a clear then updates the store and writes all of it back.
 * Kinds are array slots in memory but names in the file, so loading and saving have to agree on
 * KindKey.
 */
#include "endless/EndlessRecords.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/JsonFile.h"
#include "engine/Log.h"

namespace zellora {

namespace {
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
    // These names are part of the file format: after a mode or difficulty is renamed in code, its
    // old entry is no longer found. Plain arithmetic on A to Z keeps the locale out of it.
    std::string key = ModeName(kind.mode) + "/" + DifficultyName(kind.difficulty);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return key;
}

void Load(Store& s) {
    s = Store{};
    // Set before reading, so that a file with nothing in it is not read again on every query.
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
            // A best is looked for only beside a count above zero. With a count of 5 and no usable
            // best, the 5 stays, best stays empty and the entry is counted as damaged.
            if (*solved == 0) continue;
            s.kinds[k].best = PlayRecords::ReadBest(*entry, "bestSeconds", "bestMoves");
            if (!s.kinds[k].best) ++skipped;
        }
    }
    if (auto it = doc.find("daysCleared"); it != doc.end()) skipped += PlayRecords::ReadDays(*it, s.days);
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
        // A kind left out here comes back as the zero default on loading.
        if (kind.solved == 0) continue;
        nlohmann::json entry = {{"solved", kind.solved}};
        if (kind.best) {
            entry["bestSeconds"] = kind.best->seconds;
            entry["bestMoves"] = kind.best->moves;
        }
        kinds[KindKey(EndlessKind::FromIndex(k))] = entry;
    }
    File().Write({{"kinds", kinds}, {"daysCleared", PlayRecords::WriteDays(s.days)}});
}
}  // namespace

PlayRecords::ClearResult EndlessRecords::RecordClear(EndlessKind kind, double seconds, int moves,
                                                     std::optional<int64_t> day) {
    Store& s = Loaded();
    Kind& k = s.kinds[static_cast<size_t>(kind.Index())];
    PlayRecords::ClearResult result = PlayRecords::Weigh(k.best, seconds, moves);
    k.best = result.best;
    // Stops at the largest value, since signed overflow is undefined.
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
