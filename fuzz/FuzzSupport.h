#pragma once
// What the fuzzers of the data folder's files share: one private data folder a run, and a check
// that stops the run where a property fails, so the fuzzer keeps the input.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"

namespace zellora::fuzz {

inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// A fresh folder named from `prefix`, in memory where the system has one, made the data folder on
// first use; the log stays off the terminal.
inline const std::string& DataFolder(const char* prefix) {
    static const std::string folder = [prefix] {
        namespace fs = std::filesystem;
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
        Require(::mkdtemp(pattern.data()) != nullptr);
        eng::Log::SetEcho(false);
        eng::Application::SetPersistentDataPath(pattern);
        return pattern;
    }();
    return folder;
}

}  // namespace zellora::fuzz
