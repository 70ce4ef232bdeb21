#pragma once
// A headless engine at 60 frames per second over a fresh data folder, with the shipped settings
// assets, the log captured and not echoed, and the service stand-ins forgotten before and after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/platform/null/NullPlatform.h"
#include "services/DeviceClock.h"
#include "services/VideoAds.h"

class PlatformServicesTest : public ::testing::Test {
protected:
    PlatformServicesTest() {
        eng::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-services-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        dataFolder = made ? made : pattern;
        eng::Application::SetPersistentDataPath(dataFolder);
        eng::Prefs::Unload();
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
        zellora::DeviceClock::Reset();
    }
    ~PlatformServicesTest() override {
        zellora::DeviceClock::Reset();
        eng::Resources::ClearRegistrations();
        eng::Prefs::Unload();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
        eng::Log::SetEcho(true);
    }

    void Frames(int n = 1) { engine.RunFrames(n); }
    // Real time that passes before the next frame, then that frame.
    void After(double seconds) {
        platform.AdvanceRealTime(seconds);
        engine.Frame();
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dataFolder + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool FileExists(const std::string& name) const {
        return std::filesystem::exists(dataFolder + "/" + name);
    }
    // True when no logged line holds `text`.
    bool NeverLogged(const std::string& text) const {
        for (const auto& e : log.Entries())
            if (e.text.find(text) != std::string::npos) return false;
        return true;
    }

    std::string dataFolder;
    eng::LogCapture log;
    eng::NullPlatform platform;
    eng::Engine engine{platform};
};
