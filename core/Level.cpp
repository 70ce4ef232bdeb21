/*
 * Loads progress records on first use and keeps them cached, so later reads and saves work on the
 * same object without touching storage again.
 */
#include "core/Level.h"

#include <memory>

#include "core/CatalogueStream.h"
#include "persistence/SaveSystem.h"

namespace zellora {

std::string Level::RecordKey() const {
    // Key "abc" with stage 12 gives "abc12".
    return key + std::to_string(stage);
}

Level::Record& Level::record() {
    if (!realRecord) {
        auto loaded = SaveSystem::Load<Record>(RecordKey());
        realRecord = std::make_shared<Record>(loaded ? *loaded : Record{});
    }
    return *realRecord;
}

void Level::Save() {
    // Going through record() means a save before any read first loads the stored record, not a
    // blank one.
    SaveSystem::Save(record(), RecordKey());
}

Package::Record& Package::record() {
    if (!realRecord) {
        auto loaded = SaveSystem::Load<Record>(DisplayName());
        realRecord = std::make_shared<Record>(loaded ? *loaded : Record{});
    }
    return *realRecord;
}

void Package::Save() {
    SaveSystem::Save(record(), DisplayName());
}

}  // namespace zellora
