#include "persistence/SaveSystem.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"

namespace zellora {
namespace {

// Records are a few dozen bytes; a file far larger is not one.
constexpr size_t kMaxRecordBytes = 1u << 20;
// Longest file name most file systems take, in bytes, less the save's temporary ".tmp".
constexpr size_t kMaxFileName = 255 - 4;

// Characters a file name cannot hold. A '%' that would read as one of these escapes is escaped
// itself, so two keys never share a file; every other key is its own file name.
bool EscapeFollows(std::string_view key, size_t i) {
    std::string_view rest = key.substr(i);
    return rest.starts_with("%2F") || rest.starts_with("%5C") || rest.starts_with("%00") ||
           rest.starts_with("%25");
}

std::string EscapedKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '/')
            out += "%2F";
        else if (c == '\\')
            out += "%5C";
        else if (c == '\0')
            out += "%00";
        else if (c == '%' && EscapeFollows(key, i))
            out += "%25";
        else
            out.push_back(c);
    }
    return out;
}

// A name too long for the file system keeps its start (whole UTF-8 characters) and gains a hash
// of the whole, so it still has a file of its own.
std::string FileName(std::string_view typeName, std::string_view key) {
    std::string name = std::string(typeName) + EscapedKey(key);
    if (name.size() + 4 <= kMaxFileName) return name + ".bin";
    char hash[24];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(eng::Fnv1a(name)));
    size_t keep = kMaxFileName - 4 - 17;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep) + hash + ".bin";
}

// Each unreadable file is reported once a run, however often it is asked for.
void ReportOnce(const std::string& line) {
    static std::set<std::string> reported;
    if (reported.insert(line).second) eng::Log::Error(line);
}

}  // namespace

std::string SaveSystem::FilePath(std::string_view typeName, std::string_view key) {
    return eng::Application::PersistentDataPath() + "/" + FileName(typeName, key);
}

bool SaveSystem::KeepsWholeName(std::string_view typeName, std::string_view key) {
    return typeName.size() + EscapedKey(key).size() + 4 <= kMaxFileName;
}

std::vector<std::string> SaveSystem::SavedKeys(std::string_view typeName) {
    std::vector<std::string> keys;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(eng::Application::PersistentDataPath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() < typeName.size() + 4 || !name.starts_with(typeName) || !name.ends_with(".bin")) continue;
        std::string_view escaped = std::string_view(name).substr(typeName.size(), name.size() - typeName.size() - 4);
        std::string key;
        key.reserve(escaped.size());
        for (size_t i = 0; i < escaped.size(); ++i) {
            std::string_view rest = escaped.substr(i);
            if (rest.starts_with("%2F")) {
                key.push_back('/');
                i += 2;
            } else if (rest.starts_with("%5C")) {
                key.push_back('\\');
                i += 2;
            } else if (rest.starts_with("%00")) {
                key.push_back('\0');
                i += 2;
            } else if (rest.starts_with("%25")) {
                key.push_back('%');
                i += 2;
            } else {
                key.push_back(escaped[i]);
            }
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

bool SaveSystem::SaveBytes(std::string_view typeName, std::string_view key,
                           const std::vector<uint8_t>& bytes) {
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (eng::Status written = eng::Files::WriteAtomic(FilePath(typeName, key), data); !written) {
        eng::Log::Error("SaveSystem: " + written.Error());
        eng::SaveStatus::Report(false, written.Brief());
        return false;
    }
    eng::SaveStatus::Report(true);
    return true;
}

std::optional<std::vector<uint8_t>> SaveSystem::LoadBytes(std::string_view typeName, std::string_view key,
                                                          std::string& path) {
    path = FilePath(typeName, key);
    eng::Files::ReadResult read = eng::Files::ReadRegular(path, kMaxRecordBytes);
    if (read.Ok()) return std::move(read.data);
    if (read.status == eng::Files::ReadResult::Status::Unreadable) LogUnreadable(path, read.error);
    return std::nullopt;
}

bool SaveSystem::LogUnwritable(std::string_view typeName, std::string_view key, std::string_view why) {
    eng::Log::Error("SaveSystem: the record " + FilePath(typeName, key) +
                    " cannot be written: " + std::string(why));
    eng::SaveStatus::Report(false, std::string(why));
    return false;
}

void SaveSystem::LogUnreadable(const std::string& path, std::string_view why) {
    // Moved aside, so that the default record that takes its place never overwrites it.
    eng::Result<std::string> aside = eng::Files::KeepAside(path);
    ReportOnce("SaveSystem: " + path + " does not hold a readable record (" + std::string(why) +
               "); treated as absent" +
               (aside ? ", kept as " + *aside : ", and it cannot be moved aside (" + aside.Error() + ")"));
}

}  // namespace zellora
