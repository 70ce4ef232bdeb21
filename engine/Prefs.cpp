/*
 * Keeps typed values by key in one process-wide Store and mirrors them to a JSON file. The
 * accessors go through Loaded, which reads the file on first use or when the data path has
 * changed; setters and deletions alter only the map and mark it dirty. Save then turns a dirty map
 * into one {type: value} entry per key, the shape that ReadValue takes apart during Load. No
 * changed value reaches the disk before Save runs, and Unload drops whatever was not saved.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "engine/Result.h"
#include "engine/SaveStatus.h"

namespace eng {
namespace {
using Value = std::variant<int, float, std::string>;
// A few dozen keys; anything far larger is not a preference file.
constexpr size_t kMaxPrefsBytes = 1u << 20;
// path is the file the values were loaded from, and Save writes back to it. dirty records a change
// that Save still has to write.
struct Store {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
};
Store& S() {
    static Store s;
    return s;
}

// The cases follow the order of types in Value, and the names are the ones ReadValue accepts; a
// new type needs all three changed together.
const char* TypeName(const Value& v) {
    switch (v.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

// Keys in messages are cut: a damaged file may hold anything.
std::string Shortened(const std::string& key) {
    constexpr size_t kShown = 40;
    return key.size() <= kShown ? key : key.substr(0, kShown) + "...";
}

// The value of one entry, {"int": N}, {"float": X} or {"string": "..."}; a failure saying what is
// wrong with it otherwise ("is not a string").
Result<Value> ReadValue(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) return Fail("is not one typed value");
    auto it = entry.begin();
    if (it.key() == "int") {
        // The int32 limits are passed so that the narrowing cast gets a value that fits. When
        // JsonInt yields nothing, the JSON type picks the message: 3000000000 is out of range, 2.5
        // is not a whole number.
        if (std::optional<int64_t> v = JsonInt(*it, INT32_MIN, INT32_MAX)) return Value(static_cast<int>(*v));
        return Fail(it->is_number_integer() ? "is out of range" : "is not a whole number");
    }
    if (it.key() == "float") {
        // The range is checked as a double, before the cast, because converting a double beyond
        // float's range is undefined.
        constexpr double kLargest = std::numeric_limits<float>::max();
        if (std::optional<double> v = JsonNumber(*it, -kLargest, kLargest)) return Value(static_cast<float>(*v));
        return Fail(it->is_number() ? "is out of range" : "is not a number");
    }
    if (it.key() == "string") {
        if (it->is_string()) return Value(it->get<std::string>());
        return Fail("is not a string");
    }
    return Fail("has an unknown type");
}

void Load(Store& s) {
    // Set before reading, so a missing or unreadable file counts as loaded too and is not read
    // again on each access.
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = Prefs::FilePath();
    Files::ReadResult read = Files::ReadRegular(s.path, kMaxPrefsBytes);
    if (read.status == Files::ReadResult::Status::Missing) {
        Log::Info("No preference file at " + s.path + "; starting empty");
        return;
    }
    std::string err = read.error;
    nlohmann::json doc;
    bool ok = false;
    if (read.Ok()) {
        // The false turns exceptions off: bad JSON comes back as a discarded value. Valid JSON
        // that is an array or a number is refused as well, since the entries are read by key.
        doc = nlohmann::json::parse(read.data.begin(), read.data.end(), nullptr, false);
        ok = !doc.is_discarded() && doc.is_object();
        if (!ok) err = "not a JSON object";
    }
    if (ok) {
        size_t droppedCount = 0;
        // A bad entry is left out alone: the consent and the tutorials already seen stay.
        constexpr size_t kNamed = 3;
        std::string list;
        for (auto& [key, entry] : doc.items()) {
            Result<Value> value = ReadValue(entry);
            if (value) {
                s.values[key] = std::move(value).Value();
                continue;
            }
            if (++droppedCount <= kNamed)
                list += (list.empty() ? "\"" : ", \"") + Shortened(key) + "\" " + value.Error();
        }
        if (droppedCount > 0) {
            if (droppedCount > kNamed) list += " and " + std::to_string(droppedCount - kNamed) + " more";
            Log::Warning("Preference file " + s.path + ": " + std::to_string(droppedCount) +
                         (droppedCount == 1 ? " entry is" : " entries are") + " left out (" + list +
                         "); the others are kept");
            // The next save writes the file without them, so this is said once.
            s.dirty = true;
        }
    }
    if (!ok) {
        s.values.clear();
        // Kept aside so that the next save does not destroy what may still be recovered.
        Result<std::string> aside = Files::KeepAside(s.path);
        Log::Warning("Preference file " + s.path + " is unreadable (" + err + "); starting empty" +
                     (aside ? ", old file kept as " + *aside
                            : ", and it cannot be moved aside (" + aside.Error() + ")"));
    }
}

Store& Loaded() {
    Store& s = S();
    // Load clears the map, so changes have to be saved before the data path moves.
    if (!s.loaded || s.path != Prefs::FilePath()) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T def) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    // A key stored under another type gives the default: GetInt on a value set by SetFloat returns
    // def, with no conversion.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Set(std::string_view key, Value v) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    // Variants are equal only when type and value both match: float 1 replaces int 1, while
    // setting the same value again leaves dirty alone and costs no write.
    if (it != s.values.end() && it->second == v) return;
    s.values.insert_or_assign(std::string(key), std::move(v));
    s.dirty = true;
}
}  // namespace

std::string Prefs::FilePath() {
    return Application::PersistentDataPath() + "/prefs.json";
}
bool Prefs::HasKey(std::string_view key) {
    Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}
int Prefs::GetInt(std::string_view key, int def) {
    return Get<int>(key, def);
}
void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get<float>(key, def);
}
void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which ReadValue rejects at the
    // next load.
    if (!std::isfinite(value)) {
        Log::Error("Prefs::SetFloat(" + std::string(key) + ") refused a value that is not finite");
        return;
    }
    Set(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Prefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}
void Prefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Prefs::Save() {
    Store& s = S();
    if (!s.loaded || !s.dirty) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entryPair : s.values) {
        const Value& v = entryPair.second;
        nlohmann::json entry;
        const char* type = TypeName(v);
        // The type name becomes the entry's single member: int 5 under "lives" is written as
        // {"lives": {"int": 5}}.
        std::visit([&](const auto& x) { entry[type] = x; }, v);
        doc[entryPair.first] = entry;
    }
    // On failure dirty stays set, so the next Save tries again.
    if (Status written = Files::WriteAtomic(s.path, doc.dump(1)); !written) {
        Log::Error("Cannot save preferences: " + written.Error());
        SaveStatus::Report(false, written.Brief());
        return false;
    }
    SaveStatus::Report(true);
    s.dirty = false;
    return true;
}

void Prefs::Unload() {
    S() = Store{};
}

}  // namespace eng
