#include "core/Level.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/CatalogueStream.h"
#include "engine/Translate.h"
#include "persistence/SaveSystem.h"

namespace zellora {
namespace {

// The records held in memory, one per record file: levels or packages whose keys meet in one file
// share one record, so every screen shows what that file holds. By the file's whole path, so a
// record of another data folder is never taken for it.
template <typename R>
class SharedRecords {
public:
    // The record of the file, loaded when nobody holds it.
    std::shared_ptr<R> Get(const std::string& key) {
        std::weak_ptr<R>& held = Slot(key);
        if (auto record = held.lock()) return record;
        auto loaded = SaveSystem::Load<R>(key);
        auto record = std::make_shared<R>(loaded ? *loaded : R{});
        held = record;
        return record;
    }

    // After `record` was written under `key`: a record others hold for the file takes its values
    // (one given by the catalogue stream is held apart), or `record` becomes the file's.
    void Saved(const std::string& key, const std::shared_ptr<R>& record) {
        std::weak_ptr<R>& held = Slot(key);
        if (auto other = held.lock()) {
            if (other != record) *other = *record;
        } else {
            held = record;
        }
    }

    // The keys of the records someone holds now (saved or not).
    std::vector<std::string> HeldKeys() const {
        std::vector<std::string> keys;
        for (const auto& [path, held] : _records)
            if (!held.record.expired()) keys.push_back(held.key);
        return keys;
    }

private:
    struct Held {
        std::weak_ptr<R> record;
        std::string key;
    };

    std::weak_ptr<R>& Slot(const std::string& key) {
        // Records nobody holds any more are dropped whenever the table has doubled.
        if (_records.size() >= _sweepAt) {
            std::erase_if(_records, [](const auto& entry) { return entry.second.record.expired(); });
            _sweepAt = std::max<size_t>(64, 2 * _records.size());
        }
        Held& held = _records[SaveSystem::FilePath(RecordTraits<R>::typeName, key)];
        if (held.key.empty()) held.key = key;
        return held.record;
    }

    std::unordered_map<std::string, Held> _records;
    size_t _sweepAt = 64;
};

template <typename R>
SharedRecords<R>& Shared() {
    static SharedRecords<R> records;
    return records;
}

}  // namespace

void LoadExistingLevelRecords(const PackageList& packages) {
    constexpr std::string_view type = RecordTraits<Level::Record>::typeName;
    // The levels without a record yet, by their key; the rest load theirs at once.
    std::unordered_map<std::string_view, std::vector<Level*>> waiting;
    // Packages whose levels are not decoded yet, by their levels' keys: only those with a record are
    // decoded, below.
    struct Run {
        Package* package;
        int32_t firstStage;
        uint32_t count;
    };
    std::unordered_map<std::string, std::vector<Run>> undecoded;
    for (const auto& p : packages) {
        if (!p) continue;
        if (const std::vector<LevelKeys>* runs = p->levels.PendingKeys()) {
            bool listed = true;
            for (const LevelKeys& run : *runs)
                listed = listed && SaveSystem::KeepsWholeName(type, run.key + "0000000000");
            if (listed) {
                for (const LevelKeys& run : *runs)
                    undecoded[run.key].push_back({p.get(), run.firstStage, run.count});
                continue;
            }
            // A key whose file name is cut is looked for level by level, as below.
        }
        const std::string* groupKey = nullptr;
        std::vector<Level*>* group = nullptr;
        for (const auto& level : p->levels) {
            if (!level || level->realRecord) continue;
            if (!groupKey || level->key != *groupKey) {
                groupKey = &level->key;
                // With the longest stage (ten digits) the file name is still the key's own: the
                // listing finds it. A longer key's name is cut and hashed, so its file is looked for.
                bool listed = SaveSystem::KeepsWholeName(type, level->key + "0000000000");
                group = listed ? &waiting[level->key] : nullptr;
            }
            if (group && level->stage >= 0)
                group->push_back(level.get());
            else
                level->record();
        }
    }
    if (waiting.empty() && undecoded.empty()) return;
    std::vector<std::string> keys = SaveSystem::SavedKeys(type);
    // A record held in memory counts as one saved: a level sharing its file shares it too.
    std::vector<std::string> held = Shared<Level::Record>().HeldKeys();
    keys.insert(keys.end(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    for (const std::string& saved : keys) {
        // The key, then the stage in decimal: each run of trailing digits may be the stage.
        for (size_t at = saved.size(); at > 0 && saved[at - 1] >= '0' && saved[at - 1] <= '9'; --at) {
            std::string_view digits = std::string_view(saved).substr(at - 1);
            if (digits.size() > 10) break;
            if (digits.size() > 1 && digits[0] == '0') continue;
            int64_t stage = 0;
            for (char c : digits) stage = stage * 10 + (c - '0');
            if (stage > INT32_MAX) continue;
            std::string_view key = std::string_view(saved).substr(0, at - 1);
            if (auto runs = undecoded.find(std::string(key)); runs != undecoded.end()) {
                for (const Run& run : runs->second) {
                    if (stage < run.firstStage || stage - run.firstStage >= static_cast<int64_t>(run.count))
                        continue;
                    for (const auto& level : run.package->levels.All())
                        if (level && level->key == key && level->stage == stage && !level->realRecord)
                            level->record();
                }
            }
            auto found = waiting.find(key);
            if (found == waiting.end()) continue;
            for (Level* level : found->second)
                if (level->stage == stage && !level->realRecord) level->record();
        }
    }
}

std::string Level::RecordKey() const {
    // Key "abc" with stage 12 gives "abc12".
    return key + std::to_string(stage);
}

Level::Record& Level::record() {
    if (!realRecord) realRecord = Shared<Record>().Get(RecordKey());
    return *realRecord;
}

void Level::Save() {
    std::string recordKey = RecordKey();
    if (SaveSystem::Save(record(), recordKey)) Shared<Record>().Saved(recordKey, realRecord);
}

std::string Package::ShownName() const {
    // A key is a file's name, never a word to translate.
    return name.empty() ? key : eng::Tr(name);
}

std::string Package::ShownDesc() const {
    return desc.empty() ? desc : eng::Tr(desc);
}

Package::Record& Package::record() {
    if (!realRecord) realRecord = Shared<Record>().Get(DisplayName());
    return *realRecord;
}

void Package::Save() {
    if (SaveSystem::Save(record(), DisplayName())) Shared<Record>().Saved(DisplayName(), realRecord);
}

}  // namespace zellora
