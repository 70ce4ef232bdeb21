#include "persistence/Services.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zellora::Services {
namespace {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/Zellora";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/Zellora";
    }
    return "Zellora";
}

std::string& Folder() {
    static std::string folder = DefaultDataFolder();
    return folder;
}

std::string& ResourceFolder() {
    static std::string folder = "resources";
    return folder;
}

ResourceLoader& Loader() {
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

const std::string& DataFolder() { return Folder(); }
void SetDataFolder(std::string folder) { Folder() = std::move(folder); }

std::optional<std::string> LoadResource(const std::string& name) {
    if (Loader()) return Loader()(name);
    if (auto bytes = ReadWhole(ResourceFolder() + "/" + name + ".bytes")) return bytes;
    return ReadWhole(ResourceFolder() + "/" + name + ".json");
}

void SetResourceLoader(ResourceLoader loader) { Loader() = std::move(loader); }
void SetResourceFolder(std::string folder) { ResourceFolder() = std::move(folder); }

}  // namespace zellora::Services
