#pragma once
// The few engine services persistence needs: the persistent data folder (the engine's) and
// resources by name. Until the engine's resource layer is in place the resource loader is set
// here; the engine (or a test) installs its own with the setter.
#include <functional>
#include <optional>
#include <string>

namespace zellora::Services {

// Folder of the record files: eng::Application::PersistentDataPath().
const std::string& DataFolder();
void SetDataFolder(std::string folder);

// A resource by name: the raw bytes of a byte resource ("level") or the JSON text of a settings
// asset ("WalletManager"); nullopt when there is none.
using ResourceLoader = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> LoadResource(const std::string& name);
// Replaces the loader; an empty function restores the default, which reads NAME.bytes, then
// NAME.json, from the resource folder.
void SetResourceLoader(ResourceLoader loader);
// Folder of the default loader. Default: "resources" in the working directory.
void SetResourceFolder(std::string folder);

}  // namespace zellora::Services
