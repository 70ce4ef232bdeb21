#include "core/Level.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/CatalogueStream.h"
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

private:
    std::weak_ptr<R>& Slot(const std::string& key) {
        // Records nobody holds any more are dropped whenever the table has doubled.
        if (_records.size() >= _sweepAt) {
            std::erase_if(_records, [](const auto& entry) { return entry.second.expired(); });
            _sweepAt = std::max<size_t>(64, 2 * _records.size());
        }
        return _records[SaveSystem::FilePath(RecordTraits<R>::typeName, key)];
    }

    std::unordered_map<std::string, std::weak_ptr<R>> _records;
    size_t _sweepAt = 64;
};

template <typename R>
SharedRecords<R>& Shared() {
    static SharedRecords<R> records;
    return records;
}

}  // namespace

std::string Level::RecordKey() const {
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

Package::Record& Package::record() {
    if (!realRecord) realRecord = Shared<Record>().Get(DisplayName());
    return *realRecord;
}

void Package::Save() {
    if (SaveSystem::Save(record(), DisplayName())) Shared<Record>().Saved(DisplayName(), realRecord);
}

}  // namespace zellora
