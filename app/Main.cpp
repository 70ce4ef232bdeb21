// zellora: the game program.
//   zellora [--data-dir DIR]                  a 540 x 960 window
//   zellora --headless --screenshot FILE      one second of the first screen, saved as PNG
//   zellora --headless --script FILE          runs a script of driver steps; exit status 1 when a check fails
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/media/GameArt.h"
#include "engine/media/Synth.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/UIRenderPass.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace {

struct Options {
    bool headless = false;
    std::string script;
    std::string screenshot;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: zellora [--headless] [--data-dir DIR] [--script FILE] [--screenshot FILE]\n");
}

// False, with a message, on an unknown option or a missing value.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zellora: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--data-dir") {
            // Taken by the application's own parser.
            ++i;
        } else if (a.rfind("--data-dir=", 0) == 0) {
        } else {
            std::fprintf(stderr, "zellora: unknown option %s\n", a.c_str());
            Usage();
            return false;
        }
    }
    return true;
}

// Extra script checks on the screens.
void RegisterSteps(eng::ScriptRunner& runner) {
    runner.Register("expect-page", [](const std::vector<std::string>& a, std::string& e) {
        if (a.size() != 1) {
            e = "expected NAME";
            return false;
        }
        std::string shown = zellora::PageManager::CurrentPageName();
        if (shown == a[0]) return true;
        e = "expected the page \"" + a[0] + "\", found \"" + shown + "\"";
        return false;
    });
    runner.Register("expect-popup", [](const std::vector<std::string>& a, std::string& e) {
        if (a.size() != 1) {
            e = "expected NAME|none";
            return false;
        }
        zellora::PopupHandler* top = zellora::PopupManager::CurrentPopup();
        std::string shown = top ? top->Name() : "none";
        if (shown == a[0]) return true;
        e = "expected the topmost popup \"" + a[0] + "\", found \"" + shown + "\"";
        return false;
    });
    runner.Register("expect-locked", [](const std::vector<std::string>& a, std::string& e) {
        if (a.size() != 1 || (a[0] != "true" && a[0] != "false")) {
            e = "expected true|false";
            return false;
        }
        bool locked = zellora::TransitionManager::Locked();
        if (locked == (a[0] == "true")) return true;
        e = std::string("expected input ") + (a[0] == "true" ? "locked" : "free") + ", found it " +
            (locked ? "locked" : "free");
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!eng::Application::ParseCommandLine(argc, argv) || !Parse(argc, argv, options)) return 2;

    eng::SdlPlatformOptions sdlOptions;
    sdlOptions.headless = options.headless;
    std::unique_ptr<eng::SdlPlatform> sdl = eng::SdlPlatform::Create(sdlOptions);
    if (!sdl) {
        eng::Log::Error("zellora: no window can be opened (try --headless)");
        return 1;
    }

    eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
    // Drawn and synthesised once; the scene refers to them for the whole run.
    media::Atlas atlas = media::BuildGameAtlas();
    zellora::SoundManager::SetClipLibrary(media::SynthesizeGameSounds());
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);

    if (!options.script.empty()) {
        eng::DriverOptions driverOptions;
        driverOptions.backend = sdl.get();
        eng::TestDriver driver(driverOptions);
        eng::ScriptRunner runner(driver);
        eng::SdlPlatform* window = sdl.get();
        runner.SetScreenshotHandler([&driver, window](const std::string& path, std::string&) {
            window->RequestScreenshot(path);
            driver.Frames(1);
            return true;
        });
        RegisterSteps(runner);
        zellora::demo::BuildDemoScene(atlas);
        zellora::demo::StartDemo();
        return runner.RunMain(options.script);
    }

    eng::Engine engine(*sdl);
    eng::ScreenRenderer renderer;
    engine.SetRenderer(&renderer);
    zellora::demo::BuildDemoScene(atlas);
    zellora::demo::StartDemo();
    if (!options.screenshot.empty()) {
        engine.RunFrames(60);
        sdl->RequestScreenshot(options.screenshot);
        engine.Frame();
        engine.SetRenderer(nullptr);
        return 0;
    }
    engine.Run();
    engine.SetRenderer(nullptr);
    return 0;
}
