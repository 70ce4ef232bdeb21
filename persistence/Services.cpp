/*
 * Looks up resources by name, through an installed loader if there is one and otherwise from files
 * in a folder. The loader and folder are shared by the whole process, so a change applies to the
 * lookups after it.
 */
#include "persistence/Services.h"

#include <fstream>
#include <iterator>

#include "engine/Application.h"

namespace zellora::Services {
namespace {

std::string& ResourceFolder() {
    static std::string folder = "resources";
    return folder;
}

ResourceLoader& Loader() {
    // Built on the first call, so it is ready even for use during static initialisation.
    static ResourceLoader loader;
    return loader;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

const std::string& DataFolder() {
    return eng::Application::PersistentDataPath();
}
void SetDataFolder(std::string folder) {
    eng::Application::SetPersistentDataPath(std::move(folder));
}

std::optional<std::string> LoadResource(const std::string& name) {
    // An installed loader has the last word: its nullopt does not fall back to the files.
    if (Loader()) return Loader()(name);
    // An empty .bytes file still counts as found, so .json is not tried.
    if (auto bytes = ReadWhole(ResourceFolder() + "/" + name + ".bytes")) return bytes;
    return ReadWhole(ResourceFolder() + "/" + name + ".json");
}

void SetResourceLoader(ResourceLoader loader) {
    Loader() = std::move(loader);
}
void SetResourceFolder(std::string folder) {
    ResourceFolder() = std::move(folder);
}

}  // namespace zellora::Services
