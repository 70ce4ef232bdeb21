#pragma once
// Record files: one record per file in the data folder, named type name + key + ".bin", each a
// single-object stream. A save is atomic (temporary file in the same folder, flushed, renamed), so
// a crash leaves the old record or the new one. A file that exists but does not hold the record
// (or is no regular file, or is far too large) is logged once, kept aside as NAME.bad and treated
// as absent. Every failed or working save is told to eng::SaveStatus.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/RecordFormat.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace zellora {

class SaveSystem {
public:
    // Writes `_data` as the record of type T and `key`, replacing any earlier one. False (and one
    // error line in the log) when the file cannot be written; the earlier record is then left as
    // it was.
    template <typename T>
    static bool Save(const T& _data, const std::string& key) {
        eng::Result<std::vector<uint8_t>> bytes = nrbf::Write(RecordToGraph(_data));
        if (!bytes) return LogUnwritable(RecordTraits<T>::typeName, key, bytes.Error());
        return SaveBytes(RecordTraits<T>::typeName, key, *bytes);
    }

    // The record of type T and `key`, a new object each call; nullopt when there is no such file
    // or when it does not hold a record of class T (logged).
    template <typename T>
    static std::optional<T> Load(const std::string& key) {
        std::string path;
        auto bytes = LoadBytes(RecordTraits<T>::typeName, key, path);
        if (!bytes) return std::nullopt;
        eng::Result<nrbf::Graph> graph = nrbf::Read(*bytes);
        eng::Result<T> record = graph ? RecordFromGraph<T>(*graph) : graph.Failed();
        if (record) return std::move(record).Value();
        LogUnreadable(path, record.Error());
        return std::nullopt;
    }

    // The engine's persistent data folder + "/" + type name + key + ".bin". Any key has a file of
    // its own: "/", "\" and NUL, which a file name cannot hold, are written %2F, %5C and %00 (and a
    // "%" that would read as one of these as %25); a name too long for the file system is cut and
    // ends in a hash of the whole.
    static std::string FilePath(std::string_view typeName, std::string_view key);
    // Whether the key's file name is the key itself (escaped), not cut short and hashed.
    static bool KeepsWholeName(std::string_view typeName, std::string_view key);
    // The keys of the record files of a type in the data folder, from one listing of it (names cut
    // short come back as they stand and match no key). For counting over many keys without looking
    // for a file per key.
    static std::vector<std::string> SavedKeys(std::string_view typeName);

    static bool SaveBytes(std::string_view typeName, std::string_view key, const std::vector<uint8_t>& bytes);
    // nullopt without a message when the file does not exist; with one (and the file kept aside)
    // when it cannot be read. `path` receives the file's path.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view typeName, std::string_view key,
                                                         std::string& path);

private:
    static void LogUnreadable(const std::string& path, std::string_view why);
    // False, after one error line naming the record, for a record the writer refuses.
    static bool LogUnwritable(std::string_view typeName, std::string_view key, std::string_view why);
};

}  // namespace zellora
