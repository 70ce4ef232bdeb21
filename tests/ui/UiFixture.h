#pragma once
// A headless engine with a recording audio device and a fresh data folder, for the UI framework.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/platform/null/NullPlatform.h"
#include "persistence/GameInfoManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace uitest {

struct Played {
    std::string name;
    float volume;
    bool music;
};

class RecordingAudio : public eng::AudioDevice {
public:
    void PlayEffect(const media::AudioClip& clip, float volume) override {
        played.push_back({clip.name, volume, false});
    }
    void PlayMusic(const media::AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.name, volume, true});
        music = clip.name;
        looping = loop;
    }
    // Clears just the name, which is what MusicPlaying tests. The entries in `played` stay.
    void StopMusic() override { music.clear(); }
    bool MusicPlaying() const override { return !music.empty(); }
    std::vector<Played> played;
    std::string music;
    bool looping = false;
};

class RecordingPlatform : public eng::NullPlatform {
public:
    eng::AudioDevice& Audio() override { return audio; }
    const media::TextMetrics* DrawnText() const override { return drawnText; }
    RecordingAudio audio;
    // The fonts' measure the test lends the backend; none by default, as headless.
    const media::TextMetrics* drawnText = nullptr;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-ui-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable
        // string and not a literal.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form reports a failure without throwing, as an exception leaving a
        // destructor would end the run.
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

inline media::AudioClip Clip(std::string name) {
    media::AudioClip c;
    c.name = std::move(name);
    // 64 zero samples: silent, but not empty.
    c.samples.assign(64, 0);
    return c;
}

// An engine on the recording platform; options default (sound and music on) in a fresh folder.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        eng::Log::SetEcho(false);
        eng::Application::SetPersistentDataPath(data.path);
        zellora::GameInfoManager::Unload();
        zellora::SoundManager::Unload();
        eng::Resources::ClearRegistrations();
    }
    ~UiTest() override {
        zellora::SoundManager::Unload();
        zellora::GameInfoManager::Unload();
        eng::Resources::ClearRegistrations();
        eng::Log::SetEcho(true);
    }
    // Steps whole frames until `seconds` of game time have passed.
    void Wait(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The popups of the test's scene.
    zellora::PopupManager& Popups() { return zellora::PopupsOf(engine.GetScene()); }

    // The order of these members matters. The folder exists before the constructor body uses its
    // path, and the engine, which refers to the platform, is made after it and destroyed before
    // it.
    TempFolder data;
    eng::LogCapture log;
    RecordingPlatform platform;
    eng::Engine engine{platform};
};

}  // namespace uitest
