#pragma once
// The whole game over the test driver and a headless window for the screens' benchmarks: the
// shipped catalogue (or a larger one), every tutorial marked seen and no consent dialog or notice
// over the page measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/Application.h"
#include "engine/Files.h"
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

// The catalogue file of `packages` packages: the shipped one for 24, else 1,000 or 10,000 packages of
// 20 generated levels, made by make-scale-catalogues.sh with the level designers' command on the
// first run and kept in the build folder. Empty for another size.
inline std::string CatalogueFile(int packages) {
    if (packages == 24) return std::string(ZELLORA_RESOURCE_DIR) + "/level";
    std::string out = std::string(ZELLORA_BUILD_DIR) + "/scale";
    if (!std::filesystem::exists(out + "/x1000/made-from")) {
        std::string command = "sh '" + std::string(ZELLORA_SOURCE_DIR) + "/bench/core/make-scale-catalogues.sh' '" +
                              ZELLORA_LEVELS_TOOL + "' '" + out + "'";
        if (std::system(command.c_str()) != 0) return {};
    }
    if (packages == 1000) return out + "/x100/level";
    if (packages == 10000) return out + "/x1000/level";
    return {};
}

class GameBench {
public:
    // Null driver (and the benchmark skipped) when no headless window can be made. `packages`:
    // the catalogue's size (CatalogueFile).
    explicit GameBench(benchmark::State& state, int packages = 24) {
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
        std::string catalogue = CatalogueFile(packages);
        auto bytes = catalogue.empty() ? std::nullopt : std::optional(eng::Files::ReadAll(catalogue, 1u << 30));
        if (!bytes || !*bytes) {
            state.SkipWithError("no catalogue of that size");
            sdl.reset();
            return;
        }
        // Ahead of the resource folder's, as the game's --levels does.
        eng::Resources::RegisterBytes("level", std::move(**bytes));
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
