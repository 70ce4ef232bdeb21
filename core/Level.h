#pragma once
// Catalogue data: packages of levels as they come from the catalogue resources, with the player's
// progress records attached lazily. A level is its puzzle (core/board/Puzzle.h) with its place in
// the catalogue; the catalogue stream names every member, in its own order.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/board/Puzzle.h"
#include "engine/Result.h"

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

// A catalogue that decodes a package's levels when they are first needed.
class LevelSource {
public:
    virtual ~LevelSource() = default;
    // The levels of the catalogue's package `at`, or why they cannot be read.
    virtual eng::Result<std::vector<std::shared_ptr<Level>>> Levels(uint32_t at) = 0;
};

// Levels in a row with one key and stages counting up by one.
struct LevelKeys {
    std::string key;
    int32_t firstStage = 0;
    uint32_t count = 0;
};

// A package's levels, used as a std::vector of them. A catalogue's package gets its levels from
// its LevelSource on the first use that needs them; what the lists and counts show comes before
// that: their count, the first level's mode and the levels' record keys. A package whose levels
// cannot be read is refused then: it has no levels and says why (Damage), once in the log.
class LevelList {
public:
    using Items = std::vector<std::shared_ptr<Level>>;
    using value_type = Items::value_type;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;
    using size_type = Items::size_type;

    // What is known of the levels before they are decoded.
    struct Pending {
        std::shared_ptr<LevelSource> source;
        uint32_t at = 0;
        uint32_t count = 0;
        bool firstFake = false;
        bool firstRotate = false;
        std::vector<LevelKeys> keys;
    };

    LevelList() = default;
    LevelList(Items items) : _items(std::move(items)) {}
    LevelList(std::initializer_list<value_type> items) : _items(items) {}
    explicit LevelList(Pending pending) : _pending(std::make_unique<Pending>(std::move(pending))) {}
    // A copy has the levels themselves.
    LevelList(const LevelList& other) : _items(other.All()) {}
    LevelList& operator=(const LevelList& other) {
        if (this != &other) {
            _items = other.All();
            _pending.reset();
        }
        return *this;
    }
    LevelList(LevelList&&) noexcept = default;
    LevelList& operator=(LevelList&&) noexcept = default;
    LevelList& operator=(Items items) {
        _items = std::move(items);
        _pending.reset();
        return *this;
    }
    LevelList& operator=(std::initializer_list<value_type> items) { return *this = Items(items); }

    // Counts without decoding.
    size_type size() const { return _pending ? _pending->count : _items.size(); }
    bool empty() const { return size() == 0; }
    // True once the levels are in memory (always for a package not read from a catalogue).
    bool Decoded() const { return !_pending; }
    // The record keys in level order while the levels are not decoded; null once they are.
    const std::vector<LevelKeys>* PendingKeys() const { return _pending ? &_pending->keys : nullptr; }
    bool FirstFake() const {
        return _pending ? _pending->firstFake : !_items.empty() && _items[0] && _items[0]->isFake;
    }
    bool FirstRotate() const {
        return _pending ? _pending->firstRotate : !_items.empty() && _items[0] && _items[0]->isRotate;
    }
    // Why the levels could not be read; empty when they could.
    const std::string& Damage() const { return _damage; }

    Items& All() { return Decode(); }
    const Items& All() const { return Decode(); }
    operator const Items&() const { return Decode(); }

    value_type& operator[](size_type i) { return Decode()[i]; }
    const value_type& operator[](size_type i) const { return Decode()[i]; }
    value_type& front() { return Decode().front(); }
    const value_type& front() const { return Decode().front(); }
    value_type& back() { return Decode().back(); }
    const value_type& back() const { return Decode().back(); }
    iterator begin() { return Decode().begin(); }
    iterator end() { return Decode().end(); }
    const_iterator begin() const { return Decode().begin(); }
    const_iterator end() const { return Decode().end(); }
    void push_back(value_type level) { Decode().push_back(std::move(level)); }
    template <typename... Args>
    value_type& emplace_back(Args&&... args) {
        return Decode().emplace_back(std::forward<Args>(args)...);
    }
    void reserve(size_type n) { Decode().reserve(n); }
    void clear() {
        _pending.reset();
        _items.clear();
    }
    template <typename... Args>
    iterator insert(Args&&... args) {
        return Decode().insert(std::forward<Args>(args)...);
    }
    template <typename... Args>
    iterator erase(Args&&... args) {
        return Decode().erase(std::forward<Args>(args)...);
    }

private:
    Items& Decode() const {
        if (_pending) [[unlikely]]
            DecodePending();
        return _items;
    }
    void DecodePending() const;

    mutable Items _items;
    mutable std::unique_ptr<Pending> _pending;
    mutable std::string _damage;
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
    LevelList levels;
    std::shared_ptr<Record> realRecord;

    // `name`, or `key` when the name is empty.
    const std::string& DisplayName() const { return name.empty() ? key : name; }
    // The name and description as the player reads them, in the player's language; the records
    // stay under DisplayName(), so a language switch changes no file and loses no progress.
    std::string ShownName() const;
    std::string ShownDesc() const;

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
