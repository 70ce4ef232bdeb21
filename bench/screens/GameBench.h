#pragma once
// The whole game over the test driver and a headless window for the screens' benchmarks: the
// shipped catalogue, every tutorial marked seen and no consent dialog or notice over the page measured.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/driver/TestDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "persistence/PlayerPrefsKey.h"
#include "screens/GameScene.h"
#include "services/ScreenServices.h"
#include "ui/SoundManager.h"

namespace screenbench {

class GameBench {
public:
    // Null driver (and the benchmark skipped) when no headless window can be made.
    explicit GameBench(benchmark::State& state) {
        eng::Log::SetEcho(false);
        std::string folder = "/tmp/zellora-bench-screens";
        std::filesystem::create_directories(folder);
        eng::Application::SetPersistentDataPath(folder);
        eng::SdlPlatformOptions options;
        options.headless = true;
        options.softwareRenderer = true;
        options.audio = false;
        sdl = eng::SdlPlatform::Create(options).ValueOr(nullptr);
        if (!sdl) {
            state.SkipWithError("no headless window");
            return;
        }
        eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
        static const media::Atlas atlas = art::BuildGameAtlas();
        zellora::SoundManager::SetClipLibrary(art::SynthesizeGameSounds());
        for (auto key : {zellora::PlayerPrefsKey::FirstPlayKey, zellora::PlayerPrefsKey::FirstFakePlayKey,
                         zellora::PlayerPrefsKey::FirstRotatePlayKey})
            eng::Prefs::SetString(key, "false");
        // Nor the update notice that a player who has played before gets once.
        eng::Prefs::SetString(zellora::PlayerPrefsKey::UpdateCountKey, "1");
        eng::DriverOptions driverOptions;
        driverOptions.backend = sdl.get();
        driver = std::make_unique<eng::TestDriver>(driverOptions);
        // The scene's consent dialog closes at once, so it covers no page.
        zellora::ScreenServices::showConsent = [](zellora::ScreenServices::Done done) { done(); };
        driver->Frames(1);
        scene = zellora::BuildGameScene(atlas);
        driver->Seconds(1.2);
    }
    ~GameBench() {
        driver.reset();
        eng::Prefs::Unload();
    }

    std::unique_ptr<eng::SdlPlatform> sdl;
    std::unique_ptr<eng::TestDriver> driver;
    zellora::GameScene scene;
};

}  // namespace screenbench
