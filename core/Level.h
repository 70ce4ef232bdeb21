#pragma once
// Catalogue data: packages of levels as they come from the catalogue resources, with the player's
// progress records attached lazily. Member order is the order of the catalogue stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zellora {

using ByteArray = std::vector<uint8_t>;

class Level {
public:
    // The player's progress on one level (record type name "Level+Record").
    struct Record {
        bool isClear = false;
        bool isLock = true;
    };

    std::string key;
    int32_t stage = 0;
    // Piece i lists its cells as board cell indices (x + y * width); the first cell is the anchor.
    std::vector<ByteArray> blocks;
    // Empty when the level has no fixed cells.
    ByteArray fixblocks;
    int32_t width = 0;
    int32_t height = 0;
    // Tray slot k holds piece index[k]; piece i is drawn in colour index[i].
    ByteArray index;
    bool isDaily = false;
    bool isFake = false;
    int32_t fakeCount = 0;
    bool isRotate = false;
    // One turn (0..5, x 60 degrees counter-clockwise) per tray slot; empty unless isRotate.
    ByteArray rotateIndex;
    // The cached progress record; null until first read (or given by the stream).
    std::shared_ptr<Record> realRecord;

    // The progress record, loaded on first use (a locked, uncleared one when there is no record
    // file; it is not written until Save). Every call returns the same object, so screens change
    // it in place and then call Save.
    Record& record();
    // Writes the record as "Level+Record" + RecordKey().
    void Save();
    // `key` followed by `stage` in decimal, with no separator.
    std::string RecordKey() const;

    // Solution pieces are all pieces but the trailing decoys of a Fake level.
    int32_t SolutionCount() const {
        return static_cast<int32_t>(blocks.size()) - (isFake ? fakeCount : 0);
    }
};

class Package {
public:
    // The player's progress on one package (record type name "Package+Record").
    struct Record {
        bool isClear = false;
        bool isDailyRecive = false;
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

}  // namespace zellora
