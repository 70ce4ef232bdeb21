#include "engine/JsonFile.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {
namespace {
// These files hold a few hundred entries; anything far larger is not one of them.
constexpr size_t kMaxBytes = 4u << 20;
}  // namespace

JsonFile::JsonFile(std::string name, std::string what, Files::Flush flush)
    : _name(std::move(name)), _what(std::move(what)), _flush(flush) {}

std::string JsonFile::Path() const {
    return Application::PersistentDataPath() + "/" + _name;
}

nlohmann::json JsonFile::Read() const {
    std::string path = Path();
    Files::ReadResult read = Files::ReadRegular(path, kMaxBytes);
    if (read.status == Files::ReadResult::Status::Missing) return nlohmann::json::object();
    std::string err = read.error;
    if (read.Ok()) {
        nlohmann::json doc = nlohmann::json::parse(read.data.begin(), read.data.end(), nullptr, false);
        if (!doc.is_discarded() && doc.is_object()) return doc;
        err = "not a JSON object";
    }
    // Kept aside, so the next save starts afresh without destroying what may still be recovered;
    // the aside file also keeps this message from coming back on every start.
    Result<std::string> aside = Files::KeepAside(path);
    Log::Warning(
        "The " + _what + " file " + path + " is unreadable (" + err + "); starting from defaults" +
        (aside ? ", old file kept as " + *aside : ", and it cannot be moved aside (" + aside.Error() + ")"));
    return nlohmann::json::object();
}

bool JsonFile::Write(const nlohmann::json& doc) const {
    // Some of these files are written on every move: a failing spell is one line per file and cause.
    static std::map<std::string, std::string> failing;
    std::string path = Path();
    Status written = Files::WriteAtomic(path, doc.dump(1), Files::Folder::Create, _flush);
    if (written) {
        failing.erase(path);
        return true;
    }
    if (auto [it, first] = failing.try_emplace(path, written.Error());
        first || it->second != written.Error()) {
        it->second = written.Error();
        Log::Error("Cannot save the " + _what + ": " + written.Error());
    }
    return false;
}

std::optional<int64_t> JsonInt(const nlohmann::json& v, int64_t low, int64_t high) {
    // Unsigned first: one past the signed range would read as a negative number.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (high < 0 || u > static_cast<uint64_t>(high)) return std::nullopt;
        auto i = static_cast<int64_t>(u);
        if (i < low) return std::nullopt;
        return i;
    }
    if (!v.is_number_integer()) return std::nullopt;
    auto i = v.get<int64_t>();
    if (i < low || i > high) return std::nullopt;
    return i;
}

std::optional<double> JsonNumber(const nlohmann::json& v, double low, double high) {
    if (!v.is_number()) return std::nullopt;
    auto d = v.get<double>();
    if (!std::isfinite(d) || d < low || d > high) return std::nullopt;
    return d;
}

}  // namespace eng
