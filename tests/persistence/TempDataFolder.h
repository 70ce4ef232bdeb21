/*
 * Gives a test its own folder on disk and points the application's persistent data path at it. The
 * managers hold their state outside this object, so they are unloaded at both ends: first so that
 * records come from the new folder, last so that nothing held reaches the next test. The helpers
 * plant and inspect files there by bare name.
 */
#pragma once
// A fresh, empty data folder for one test, removed afterwards; the held records are dropped so
// every test starts as a fresh install.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "persistence/GameInfoManager.h"
#include "persistence/WalletManager.h"

namespace zellora::test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        char* made = ::mkdtemp(pattern.data());
        path = made != nullptr ? made : pattern;
        eng::Application::SetPersistentDataPath(path);
        GameInfoManager::Unload();
        WalletManager::Unload();
    }
    ~TempDataFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor ends the program.
        std::filesystem::remove_all(path, ec);
        GameInfoManager::Unload();
        WalletManager::Unload();
    }
    // Two owners of one path would delete the folder under each other.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(File(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Names of the files in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // The iteration order is unspecified, so a test should not rely on the order of the names.
        for (const auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename().string());
        return names;
    }

    std::string path;
};

}  // namespace zellora::test
