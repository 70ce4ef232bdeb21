/*
 * Turns a level package into compact JSON text and back, and reads and writes that text as files.
 * Writing builds one ordered JSON object from the package and its levels. Reading parses the text
 * and passes the members through Reader, which checks types and ranges before a value is stored.
 * Failures travel up as results with a message, and the first one ends the read, so a caller gets
 * a complete package or none. Missing members are accepted, which lets shorter texts load with
 * default values.
 */
#include "editor/PackageText.h"

#include "engine/Files.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace zellora {

namespace {
using Json = nlohmann::ordered_json;

// Writes the bytes as plain numbers, so 3, 0, 255 becomes [3,0,255] and an empty array becomes [].
Json Bytes(const ByteArray& bytes) {
    Json a = Json::array();
    for (uint8_t b : bytes) a.push_back(static_cast<int>(b));
    return a;
}

// Unset strings are written as null; an empty string reads back as unset.
Json OptionalString(const std::string& s) {
    return s.empty() ? Json(nullptr) : Json(s);
}

// ordered_json keeps insertion order, so the order of these assignments is the order of members in
// the file; moving a line changes the text written.
Json LevelToJson(const Level& level) {
    Json j = Json::object();
    // Unlike the package's own strings, a level's key is written as "" when empty, not as null.
    j["key"] = level.key;
    j["stage"] = level.stage;
    Json blocks = Json::array();
    for (const auto& b : level.blocks) blocks.push_back(Bytes(b));
    j["blocks"] = blocks;
    j["fixblocks"] = Bytes(level.fixblocks);
    j["width"] = level.width;
    j["height"] = level.height;
    j["index"] = Bytes(level.index);
    j["isDaily"] = level.isDaily;
    j["isFake"] = level.isFake;
    j["fakeCount"] = level.fakeCount;
    j["isRotate"] = level.isRotate;
    // An empty list is written as null, and Reader::Bytes leaves the list empty when it meets that
    // null.
    j["rotateIndex"] = level.rotateIndex.empty() ? Json(nullptr) : Bytes(level.rotateIndex);
    return j;
}

// Each member read checks its type; the first one that is wrong names itself and its level.
struct Reader {
    // Put in front of messages: "level 2: " inside a level, empty for the package's own members. A
    // bad width then reads: level 2: "width" is not a 32-bit integer.
    std::string where;

    eng::Status String(const Json& obj, const char* name, std::string& out) const {
        auto it = obj.find(name);
        // A missing or null member leaves `out` untouched, so the default set by the caller's
        // object stands.
        if (it == obj.end() || it->is_null()) return {};
        if (!it->is_string()) return eng::Fail(where + "\"" + name + "\" is not a string");
        out = it->get<std::string>();
        return {};
    }
    eng::Status Int(const Json& obj, const char* name, int32_t& out) const {
        auto it = obj.find(name);
        if (it == obj.end()) return {};
        // The unsigned test must come before the signed ones: 18446744073709551615 read as int64_t
        // would turn into -1 and pass. A number written as 1.0 is a float and is refused, and so
        // is null.
        if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX) ||
            it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            return eng::Fail(where + "\"" + name + "\" is not a 32-bit integer");
        out = static_cast<int32_t>(it->get<int64_t>());
        return {};
    }
    eng::Status Bool(const Json& obj, const char* name, bool& out) const {
        auto it = obj.find(name);
        if (it == obj.end()) return {};
        // Numbers such as 0 and 1 are refused, and so is null.
        if (!it->is_boolean()) return eng::Fail(where + "\"" + name + "\" is not true or false");
        out = it->get<bool>();
        return {};
    }
    // Takes the value itself and not a member name to look up, because the inner arrays of
    // "blocks" have no name of their own; `name` serves the message alone.
    eng::Result<ByteArray> ToBytes(const Json& a, const std::string& name) const {
        if (!a.is_array()) return eng::Fail(where + "\"" + name + "\" is not an array of numbers");
        ByteArray out;
        for (const auto& v : a) {
            // Checks before narrowing, since a cast to uint8_t would turn 256 into 0. Very large
            // unsigned values are caught first, as in Int.
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > 255) ||
                v.get<int64_t>() < 0 || v.get<int64_t>() > 255)
                return eng::Fail(where + "\"" + name + "\" holds a value that is not 0 to 255");
            out.push_back(static_cast<uint8_t>(v.get<int64_t>()));
        }
        return out;
    }
    eng::Status Bytes(const Json& obj, const char* name, ByteArray& out) const {
        auto it = obj.find(name);
        if (it == obj.end() || it->is_null()) return {};
        eng::Result<ByteArray> bytes = ToBytes(*it, name);
        if (!bytes) return bytes.Failed();
        // Reached only when the whole array was good, so a failed read leaves `out` as it was.
        out = std::move(bytes).Value();
        return {};
    }
};

// The first failure among member reads, or Ok.
eng::Status First(std::initializer_list<eng::Status> reads) {
    // The braced list is evaluated from left to right before this function runs, so later members
    // are read even after a failure, and the failure returned is the first in list order. Callers
    // then drop the half-filled object.
    for (const eng::Status& read : reads)
        if (!read) return read;
    return {};
}

// `position` counts from 0 in the file's "levels" array, so a fault in the second level is
// reported as level 1. An empty object is accepted and gives a level of defaults.
eng::Result<Level> LevelFromJson(const Json& j, size_t position) {
    Reader rd{"level " + std::to_string(position) + ": "};
    if (!j.is_object()) return eng::Fail(rd.where + "is not an object");
    Level level;
    // "blocks" is an array of arrays, which Reader::Bytes cannot take, so it is walked here. It
    // comes before the other members, and a fault in it is therefore the one reported.
    auto it = j.find("blocks");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array()) return eng::Fail(rd.where + "\"blocks\" is not an array of arrays");
        for (const auto& b : *it) {
            // A null inside "blocks" fails as not being an array; null is accepted just for the
            // member as a whole.
            eng::Result<ByteArray> piece = rd.ToBytes(b, "blocks");
            if (!piece) return piece.Failed();
            level.blocks.push_back(std::move(piece).Value());
        }
    }
    eng::Status read = First({rd.String(j, "key", level.key), rd.Int(j, "stage", level.stage),
                              rd.Bytes(j, "fixblocks", level.fixblocks), rd.Int(j, "width", level.width),
                              rd.Int(j, "height", level.height), rd.Bytes(j, "index", level.index),
                              rd.Bool(j, "isDaily", level.isDaily), rd.Bool(j, "isFake", level.isFake),
                              rd.Int(j, "fakeCount", level.fakeCount), rd.Bool(j, "isRotate", level.isRotate),
                              rd.Bytes(j, "rotateIndex", level.rotateIndex)});
    if (!read) return read.Failed();
    return level;
}
}  // namespace

std::string PackageToText(const Package& package) {
    Json j = Json::object();
    j["key"] = OptionalString(package.key);
    j["name"] = OptionalString(package.name);
    j["desc"] = OptionalString(package.desc);
    j["isDaily"] = package.isDaily;
    Json levels = Json::array();
    // Null entries are left out, so levels behind one come back at a lower position when the text
    // is read.
    for (const auto& level : package.levels)
        if (level) levels.push_back(LevelToJson(*level));
    j["levels"] = levels;
    // Invalid UTF-8 (a name typed in another encoding) becomes U+FFFD instead of failing the write.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

eng::Result<Package> PackageFromText(const std::string& text) {
    Json j;
    // The JSON library says where the text stops being JSON only through its exception; it ends here.
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        return eng::Fail(e.what());
    }
    Package out;
    // Must come before the object test, which would refuse null.
    if (j.is_null()) return out;
    if (!j.is_object()) return eng::Fail("the text is not a package object");
    Reader rd{""};
    eng::Status read = First({rd.String(j, "key", out.key), rd.String(j, "name", out.name),
                              rd.String(j, "desc", out.desc), rd.Bool(j, "isDaily", out.isDaily)});
    if (!read) return read.Failed();
    auto it = j.find("levels");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array()) return eng::Fail("\"levels\" is not an array");
        for (size_t i = 0; i < it->size(); ++i) {
            eng::Result<Level> level = LevelFromJson((*it)[i], i);
            // One bad level fails the whole package; returning the levels read so far would let a
            // later save drop the rest.
            if (!level) return level.Failed();
            out.levels.push_back(std::make_shared<Level>(std::move(level).Value()));
        }
    }
    return out;
}

eng::Result<Package> ReadPackageFile(const std::filesystem::path& path) {
    // Only a regular file is read, so a pipe or a device in the package folder cannot hang the editor.
    eng::Files::ReadResult read = eng::Files::ReadRegular(path.string());
    // The system's reason is added in brackets when there is one.
    if (!read.Ok())
        return eng::Fail(path.string() + ": cannot be read" +
                         (read.error.empty() ? "" : " (" + read.error + ")"));
    eng::Result<Package> package = PackageFromText(std::string(read.data.begin(), read.data.end()));
    // PackageFromText knows nothing of files, so the path is added here.
    if (!package) return package.Failed(path.string() + ": not a package file: ");
    return package;
}

eng::Status WriteTextFileAtomic(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    auto folder = path.parent_path();
    // A bare file name has an empty parent path and means the current folder, so the check is
    // passed over. With ec given, a failed lookup counts as no folder instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return eng::Fail(path.string() + ": folder " + folder.string() + " does not exist");
    // Folder::MustExist fits the check above: a mistyped content folder gives an error, not a new
    // folder tree.
    return eng::Files::WriteAtomic(path.string(), text, eng::Files::Folder::MustExist);
}

}  // namespace zellora
