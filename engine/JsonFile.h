#pragma once
// A small JSON object kept in a file of the data folder, for features that store their own state
// (records of play, display options, window placement). Reads are lenient: a missing file is the
// first run; a damaged one is reported once, kept aside, and the feature starts from its defaults.
// Writes are atomic.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/Files.h"

namespace eng {

class JsonFile {
public:
    // `name` is the file name inside the data folder ("play-records.json"); `what` names the
    // feature in messages ("records of play"); `flush`, how far each write goes (Files::Flush).
    JsonFile(std::string name, std::string what, Files::Flush flush = Files::Flush::ToDisk);

    // The file's object, or an empty object when it is missing or damaged (logged, kept aside).
    nlohmann::json Read() const;
    // False (logged) when the file could not be written; the old file then stays as it was.
    bool Write(const nlohmann::json& doc) const;
    std::string Path() const;

private:
    std::string _name;
    std::string _what;
    Files::Flush _flush;
};

// The whole number `v` holds, when it is one from `low` to `high` (a fraction, text or a number
// past the range is none: narrowed, it would be another number).
std::optional<int64_t> JsonInt(const nlohmann::json& v, int64_t low, int64_t high);
// The number `v` holds, when it is a finite one from `low` to `high`.
std::optional<double> JsonNumber(const nlohmann::json& v, double low, double high);

}  // namespace eng
