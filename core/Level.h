#pragma once
// Catalogue data: packages of levels as they come from the catalogue resources, with the player's
// progress records attached lazily. A level is its puzzle (core/board/Puzzle.h) with its place in
// the catalogue; the catalogue stream names every member, in its own order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/board/Puzzle.h"

namespace zellora {

class Level : public Puzzle {
public:
    // The player's progress on one level (record type name "Level+Record").
    struct Record {
        bool isClear = false;
        bool isLock = true;
    };

    std::string key;
    int32_t stage = 0;
    bool isDaily = false;
    // The cached progress record; null until first read (or given by the stream).
    std::shared_ptr<Record> realRecord;

    // The progress record, loaded on first use (a locked, uncleared one when there is no record
    // file; it is not written until Save). Every call returns the same object, so screens change
    // it in place and then call Save; a level whose record key another's meets gets that one's
    // object (core/RecordKeys.h), so the two never show different copies of one file.
    Record& record();
    // Writes the record as "Level+Record" + RecordKey().
    void Save();
    // `key` followed by `stage` in decimal, with no separator.
    std::string RecordKey() const;
};

class Package {
public:
    // The player's progress on one package (record type name "Package+Record").
    struct Record {
        bool isClear = false;
        bool isDailyReceived = false;
        bool isLock = true;
    };

    std::string key;
    std::string name;
    std::string desc;
    bool isDaily = false;
    std::vector<std::shared_ptr<Level>> levels;
    std::shared_ptr<Record> realRecord;

    // `name`, or `key` when the name is empty.
    const std::string& DisplayName() const { return name.empty() ? key : name; }

    // As Level::record, under the display name.
    Record& record();
    // Writes the record as "Package+Record" + DisplayName().
    void Save();
};

using PackageList = std::vector<std::shared_ptr<Package>>;

// Loads the progress record of every level of `packages` that has one (a record file, or a record
// another level holds under the same key) and leaves the others unloaded: their record() would be a
// fresh locked, uncleared one. One listing of the data folder, not a look for each level's file: a
// catalogue of 10,000 packages has 200,000 levels, and a player records only those reached.
void LoadExistingLevelRecords(const PackageList& packages);

}  // namespace zellora
