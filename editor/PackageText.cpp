#include "editor/PackageText.h"

#include "engine/Files.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace zellora {

namespace {
using Json = nlohmann::ordered_json;

Json Bytes(const ByteArray& bytes) {
    Json a = Json::array();
    for (uint8_t b : bytes) a.push_back(static_cast<int>(b));
    return a;
}

// Unset strings are written as null; an empty string reads back as unset.
Json OptionalString(const std::string& s) {
    return s.empty() ? Json(nullptr) : Json(s);
}

Json LevelToJson(const Level& level) {
    Json j = Json::object();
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
    j["rotateIndex"] = level.rotateIndex.empty() ? Json(nullptr) : Bytes(level.rotateIndex);
    return j;
}

struct Reader {
    std::string where;

    void String(const Json& obj, const char* name, std::string& out) const {
        auto it = obj.find(name);
        if (it == obj.end() || it->is_null()) return;
        if (!it->is_string()) throw std::runtime_error(where + "\"" + name + "\" is not a string");
        out = it->get<std::string>();
    }
    void Int(const Json& obj, const char* name, int32_t& out) const {
        auto it = obj.find(name);
        if (it == obj.end()) return;
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            throw std::runtime_error(where + "\"" + name + "\" is not a 32-bit integer");
        out = static_cast<int32_t>(it->get<int64_t>());
    }
    void Bool(const Json& obj, const char* name, bool& out) const {
        auto it = obj.find(name);
        if (it == obj.end()) return;
        if (!it->is_boolean()) throw std::runtime_error(where + "\"" + name + "\" is not true or false");
        out = it->get<bool>();
    }
    ByteArray ToBytes(const Json& a, const std::string& name) const {
        if (!a.is_array()) throw std::runtime_error(where + "\"" + name + "\" is not an array of numbers");
        ByteArray out;
        for (const auto& v : a) {
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 255)
                throw std::runtime_error(where + "\"" + name + "\" holds a value that is not 0 to 255");
            out.push_back(static_cast<uint8_t>(v.get<int64_t>()));
        }
        return out;
    }
    void Bytes(const Json& obj, const char* name, ByteArray& out) const {
        auto it = obj.find(name);
        if (it == obj.end() || it->is_null()) return;
        out = ToBytes(*it, name);
    }
};

Level LevelFromJson(const Json& j, size_t position) {
    Reader rd{"level " + std::to_string(position) + ": "};
    if (!j.is_object()) throw std::runtime_error(rd.where + "is not an object");
    Level level;
    rd.String(j, "key", level.key);
    rd.Int(j, "stage", level.stage);
    auto it = j.find("blocks");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error(rd.where + "\"blocks\" is not an array of arrays");
        for (const auto& b : *it) level.blocks.push_back(rd.ToBytes(b, "blocks"));
    }
    rd.Bytes(j, "fixblocks", level.fixblocks);
    rd.Int(j, "width", level.width);
    rd.Int(j, "height", level.height);
    rd.Bytes(j, "index", level.index);
    rd.Bool(j, "isDaily", level.isDaily);
    rd.Bool(j, "isFake", level.isFake);
    rd.Int(j, "fakeCount", level.fakeCount);
    rd.Bool(j, "isRotate", level.isRotate);
    rd.Bytes(j, "rotateIndex", level.rotateIndex);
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
    for (const auto& level : package.levels)
        if (level) levels.push_back(LevelToJson(*level));
    j["levels"] = levels;
    // Invalid UTF-8 (a name typed in another encoding) becomes U+FFFD instead of failing the write.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PackageFromText(const std::string& text, Package& out, std::string& error) {
    out = Package{};
    try {
        Json j = Json::parse(text);
        if (j.is_null()) return true;
        if (!j.is_object()) {
            error = "the text is not a package object";
            return false;
        }
        Reader rd{""};
        rd.String(j, "key", out.key);
        rd.String(j, "name", out.name);
        rd.String(j, "desc", out.desc);
        rd.Bool(j, "isDaily", out.isDaily);
        auto it = j.find("levels");
        if (it != j.end() && !it->is_null()) {
            if (!it->is_array()) {
                error = "\"levels\" is not an array";
                return false;
            }
            for (size_t i = 0; i < it->size(); ++i)
                out.levels.push_back(std::make_shared<Level>(LevelFromJson((*it)[i], i)));
        }
        return true;
    } catch (const std::exception& e) {
        out = Package{};
        error = e.what();
        return false;
    }
}

bool ReadPackageFile(const std::filesystem::path& path, Package& out, std::string& error) {
    // Only a regular file is read, so a pipe or a device in the package folder cannot hang the editor.
    eng::Files::ReadResult read = eng::Files::ReadRegular(path.string());
    if (!read.Ok()) {
        error = path.string() + ": cannot be read" + (read.error.empty() ? "" : " (" + read.error + ")");
        return false;
    }
    std::string text(read.data.begin(), read.data.end());
    std::string why;
    if (!PackageFromText(text, out, why)) {
        error = path.string() + ": not a package file: " + why;
        return false;
    }
    return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    auto folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        error = path.string() + ": folder " + folder.string() + " does not exist";
        return false;
    }
    return eng::Files::WriteAtomic(path.string(), text, &error, eng::Files::Folder::MustExist);
}

}  // namespace zellora
