#pragma once
// Resources by name: raw bytes (the catalogue files), settings assets (JSON) and template objects.
// Files are looked up in an ordered list of root folders; tests and the game may also register
// resources in memory, which take precedence.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace eng {

class GameObject;
class Transform;

class Resources {
public:
    // Builds a fresh copy of a template at the scene root and returns its root object.
    using TemplateBuilder = std::function<GameObject*()>;

    static void AddRoot(std::string folder);
    // The list of files a resource folder holds, written by the build; a folder without it is not
    // a resource folder.
    static constexpr const char* kManifestName = "resources.list";
    // Ok when `folder` holds its manifest and every file the manifest names; otherwise fails,
    // naming the folder and what is missing.
    static Status CheckFolder(const std::string& folder);
    static void ClearRoots();

    // `name`, then `name` + ".bytes", then `name` + ".bin" under each root. Null (logged) when
    // absent.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
    // The same without a copy of registered bytes: a reader that keeps them shares them.
    static std::shared_ptr<const std::vector<uint8_t>> LoadSharedBytes(std::string_view name);
    // `name` + ".json" under each root, parsed once and cached. Null (logged) when absent or not
    // valid JSON.
    static std::shared_ptr<const nlohmann::json> LoadSettings(std::string_view name);
    // Drops cached settings; the next load reads them again.
    static void UnloadSettings();

    static void RegisterBytes(std::string name, std::vector<uint8_t> bytes);
    static void RegisterSettings(std::string name, nlohmann::json settings);
    // `name` is the full resource name, e.g. "Prefab/BlockObj".
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    // A new copy of the template in the active scene, at the root; null (logged) when there is no
    // such template or its builder made nothing.
    static GameObject* Instantiate(std::string_view name);
    // Forgets every registration and cached setting (tests).
    static void ClearRegistrations();
};

}  // namespace eng
