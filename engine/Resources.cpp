/*
 * Finds named resources either in maps filled by the Register calls or in files under the root
 * folders, searched in the order they were added. A load looks at the registrations first and then
 * goes through FindFile; settings files are parsed once into a cache, while byte files are read on
 * each load. Templates exist only as registered builder functions, which Instantiate runs. One
 * process-wide Store holds all of this; CheckFolder alone works without it, on the folder it is
 * given.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {
namespace {
struct Store {
    std::vector<std::string> roots;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>, std::less<>> bytes;
    // settings holds registered documents and settingsCache the ones parsed from files; kept
    // apart, UnloadSettings can drop the second without losing the first.
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> settings;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> settingsCache;
    std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
};
Store& S() {
    static Store s;
    return s;
}

std::optional<std::string> FindFile(std::string_view name, std::initializer_list<const char*> suffixes) {
    // Names are relative; a climb out of the roots is refused.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return std::nullopt;
    // The suffixes are all tried under one root before the next root: "a" with "" and ".bytes"
    // looks for r1/a, r1/a.bytes, then r2/a.
    for (const std::string& root : S().roots)
        for (const char* suffix : suffixes) {
            std::string path = root + "/" + std::string(name) + suffix;
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) return path;
        }
    return std::nullopt;
}
}  // namespace

void Resources::AddRoot(std::string folder) {
    S().roots.push_back(std::move(folder));
}
Status Resources::CheckFolder(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Fail("the resource folder " + folder + " does not exist");
    std::string manifest = folder + "/" + kManifestName;
    auto list = Files::ReadAll(manifest);
    if (!list)
        return Fail("the resource folder " + folder + " has no " + kManifestName +
                    ": not a folder of game resources");
    std::string text(list->begin(), list->end());
    std::vector<std::string> missing;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        start = end + 1;
        // Lists with CRLF line ends work too; blank lines and lines starting with # name no file.
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty() || name.front() == '#') continue;
        if (!std::filesystem::is_regular_file(folder + "/" + name, ec)) missing.push_back(name);
    }
    if (missing.empty()) return {};
    std::string error = "the resource folder " + folder + " is incomplete: \"" + missing.front() + "\"";
    // Only the first missing file is named: three missing files read as that name "and 2 more are
    // missing".
    if (missing.size() > 1) error += " and " + std::to_string(missing.size() - 1) + " more";
    error += missing.size() > 1 ? " are missing" : " is missing";
    return Fail(error);
}

// Settings already cached from the old roots are still returned until UnloadSettings is called.
void Resources::ClearRoots() {
    S().roots.clear();
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
    auto shared = LoadSharedBytes(name);
    if (!shared) return std::nullopt;
    return *shared;
}

std::shared_ptr<const std::vector<uint8_t>> Resources::LoadSharedBytes(std::string_view name) {
    Store& s = S();
    if (auto it = s.bytes.find(name); it != s.bytes.end()) return it->second;
    auto path = FindFile(name, {"", ".bytes", ".bin"});
    if (!path) {
        Log::Error("Resource \"" + std::string(name) + "\" not found");
        return nullptr;
    }
    auto data = Files::ReadAll(*path);
    if (!data) {
        Log::Error("Resource \"" + std::string(name) + "\" cannot be read: " + data.Error());
        return nullptr;
    }
    // Bytes from a file are not put into s.bytes: the caller gets the sole owner, and the next
    // load reads the file again.
    return std::make_shared<const std::vector<uint8_t>>(std::move(data).Value());
}

std::shared_ptr<const nlohmann::json> Resources::LoadSettings(std::string_view name) {
    Store& s = S();
    // Registered settings are looked up before the cache, so RegisterSettings takes effect even
    // when a file of that name was already parsed.
    if (auto it = s.settings.find(name); it != s.settings.end()) return it->second;
    if (auto it = s.settingsCache.find(name); it != s.settingsCache.end()) return it->second;
    auto path = FindFile(name, {".json"});
    if (!path) {
        Log::Error("Settings asset \"" + std::string(name) + "\" not found");
        return nullptr;
    }
    auto data = Files::ReadAll(*path);
    if (!data) {
        Log::Error("Settings asset \"" + std::string(name) + "\" cannot be read: " + data.Error());
        return nullptr;
    }
    auto doc = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Settings asset \"" + std::string(name) + "\" in " + *path + " is not valid JSON");
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
    // Only a good parse is cached; a failed load is tried and logged anew at the next call.
    s.settingsCache.emplace(std::string(name), shared);
    return shared;
}

void Resources::UnloadSettings() {
    // Callers that hold a document keep it alive; the cache gives up only its own reference.
    S().settingsCache.clear();
}

void Resources::RegisterBytes(std::string name, std::vector<uint8_t> bytes) {
    S().bytes.insert_or_assign(std::move(name),
                               std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
}

void Resources::RegisterSettings(std::string name, nlohmann::json settings) {
    S().settings.insert_or_assign(std::move(name),
                                  std::make_shared<const nlohmann::json>(std::move(settings)));
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
    S().templates.insert_or_assign(std::move(name), std::move(builder));
}

bool Resources::HasTemplate(std::string_view name) {
    return S().templates.count(name) > 0;
}

GameObject* Resources::Instantiate(std::string_view name) {
    auto it = S().templates.find(name);
    if (it == S().templates.end() || !it->second) {
        Log::Error("Template \"" + std::string(name) + "\" is missing; nothing to copy");
        return nullptr;
    }
    if (!Scene::Active()) {
        Log::Error("Template \"" + std::string(name) + "\" copied with no scene");
        return nullptr;
    }
    // A copy: the builder may register templates.
    TemplateBuilder build = it->second;
    // A builder that registers its own name again replaces the map's entry; without the copy that
    // would destroy the function while it runs.
    GameObject* made = build();
    if (!made) Log::Error("Template \"" + std::string(name) + "\" made no object");
    return made;
}

// The root folders stay, so files can still be loaded afterwards.
void Resources::ClearRegistrations() {
    Store& s = S();
    s.bytes.clear();
    s.settings.clear();
    s.settingsCache.clear();
    s.templates.clear();
}

}  // namespace eng
