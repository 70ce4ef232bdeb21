// zellora: the game program (zellora --help lists every option).
//   zellora [--data-dir DIR]                  a 540 x 960 window
//   zellora --resources DIR --levels DIR      other resources; a designer's catalogues
//   zellora --play PACKAGE STAGE              starts that level (package key or name, stage from 1)
//   zellora --play-code CODE                  starts the endless level of CODE
//   zellora --headless --screenshot FILE      one second of the first screen, saved as PNG
//   zellora --headless --script FILE          runs a script of driver steps; exit status 1 when a check fails
//   zellora --demo ...                        the demonstration scene of the screen framework instead
//   zellora --editor [--workdir DIR]          the level designers' editor page on DIR's package files
//   zellora --clock "YYYY-MM-DD HH:MM:SS"     the device time the game starts from (then real time runs on)
//   zellora --frames N                        N frames of the game and exit (start-up figures)
//   zellora --verbose                         every log line on the terminal, not only warnings and errors
// Each run mode is a function of its own (RunScript, RunFrames, RunScreenshot, RunWindow) over one
// start (StartSession) and one scene set-up (SetUpScene).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/DemoScene.h"
#include "app/EditorMode.h"
#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "core/PackageInfo.h"
#include "endless/page/EndlessPage.h"
#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/FrameTimes.h"
#include "engine/LanguageChoice.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SuspendClock.h"
#include "engine/Time.h"
#include "engine/Translate.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/media/MediaCache.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/WindowPlacement.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPlatform.h"
#endif
#include "engine/ui/UIRenderPass.h"
#include "screens/GameScene.h"
#include "screens/LevelStart.h"
#include "services/DateTime.h"
#include "services/DeviceClock.h"
#include "steps/ScriptSteps.h"
#include "ui/PageManager.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace {

// As close to the process start as the program can see: static set-up runs just before main.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

struct Options {
    bool headless = false;
    bool demo = false;
    std::string script;
    std::string screenshot;
    std::string playPackage;
    int64_t playStage = 0;
    std::string playCode;
    std::optional<zellora::DateTime> clock;
    // Seeds the shared random source when set: the same seed and script give the same screens.
    std::optional<uint32_t> seed;
    bool editor = false;
    std::string workdir;
    std::string resources;
    std::string levels;
    // Frames to run after the first one of the game; -1: until the player quits.
    int frames = -1;
    std::string frameTimes;
    // --window-size: the window (or the headless screen) in points; 0 x 0 keeps the default.
    int width = 0;
    int height = 0;
    // --language: the texts' language, over the system's.
    std::optional<std::string> language;
};

// The languages the texts can be shown in: English (the texts themselves), the shipped
// translations, and the testers' pseudo-language.
const std::vector<std::string>& LanguageCodes() {
    static const std::vector<std::string> codes = {"en", "de", "fr", "es", "pt_BR", "ru",
                                                   std::string(eng::Language::kPseudo)};
    return codes;
}

// The frame times of --frame-times, written when the run ends however it ends.
struct FrameTimesFile {
    eng::FrameTimes times;
    std::string path;

    void Save() {
        if (path.empty()) return;
        if (eng::Status saved = times.Save(path); !saved)
            std::fprintf(stderr, "zellora: --frame-times: %s\n", saved.Error().c_str());
        path.clear();
    }
    ~FrameTimesFile() { Save(); }
};

// A screenshot (or the frame times) replaces a regular file or makes a new one in a folder that is
// there; a pipe, a device or a folder of that name is refused before the game starts, not found
// after the first second.
eng::Status ScreenshotTarget(const std::string& path) {
    std::error_code ec;
    std::filesystem::path target(path);
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec)) return eng::Fail("the folder " + folder.string() + " does not exist");
    std::filesystem::file_status st = std::filesystem::symlink_status(target, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        return eng::Fail(path + " is " +
                         (std::filesystem::is_directory(st) ? "a folder" : "not a regular file") +
                         "; only a file is replaced");
    return {};
}

// One entry per option; each keeps its own checks so options can be added without touching others.
eng::CommandLine MakeCommandLine(Options& o) {
    eng::CommandLine cl("zellora", ZELLORA_VERSION, "Zellora, a hex puzzle game.");
    cl.AddFlag("--headless", "run without a window (dummy video and audio drivers)",
               [&o] { o.headless = true; });
    cl.Add("--data-dir", {"DIR"}, "keep the player's records in DIR (default $XDG_DATA_HOME/zellora)",
           [](const std::vector<std::string>& v) -> eng::Status {
               if (v[0].empty()) {
                   return eng::Fail("needs a folder");
               }
               // The application's own parser also notes that the player chose this folder.
               const char* args[] = {"zellora", "--data-dir", v[0].c_str()};
               if (eng::Application::ParseCommandLine(3, args)) return {};
               return eng::Fail("\"" + v[0] + "\" cannot be used as the data folder");
           });
    cl.Add("--resources", {"DIR"}, "load the game's resources from DIR instead of the installed ones",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               o.resources = v[0];
               return eng::Resources::CheckFolder(v[0]);
           });
    cl.Add("--levels", {"DIR"},
           "play the catalogues \"level\" and \"dailylevel\" of DIR (zellora-levels build-catalogue)",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               o.levels = v[0];
               std::error_code ec;
               if (std::filesystem::is_regular_file(v[0] + "/level", ec)) return {};
               return eng::Fail(
                   v[0] + " holds no catalogue \"level\" (make one with zellora-levels build-catalogue)");
           });
    // The package is looked up once the catalogues are loaded (StartPlay); the stage is checked here.
    cl.Add("--play", {"PACKAGE", "STAGE"}, "start that level (package key or name, stage from 1)",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               if (v[0].empty()) return eng::Fail("needs a package key or name");
               auto stage = eng::CommandLine::WholeNumber(v[1], 1, INT32_MAX);
               if (!stage) return eng::Fail("the stage \"" + v[1] + "\" is not a whole number from 1");
               o.playPackage = v[0];
               o.playStage = *stage;
               return {};
           });
    // The code is read and its level made once the scene is built (StartPlay).
    cl.Add("--play-code", {"CODE"}, "start the endless level of CODE",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               o.playCode = v[0];
               return {};
           });
    cl.Add("--script", {"FILE"}, "play a script of driver steps; exit status 1 when a check fails",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               // Read as the runner will read it, so a missing or unreadable script is said now.
               if (auto read = eng::Files::ReadAll(v[0]); !read) return read.Failed();
               o.script = v[0];
               return {};
           });
    cl.Add("--screenshot", {"FILE"}, "save the first screen as PNG after one second and exit",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               if (eng::Status usable = ScreenshotTarget(v[0]); !usable) return usable;
               o.screenshot = v[0];
               return {};
           });
    cl.Add("--clock", {"TIME"},
           "start the device clock at TIME, \"YYYY-MM-DD HH:MM:SS\", then run on in real time",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               eng::Result<zellora::DateTime> start = zellora::DateTime::Parse(v[0]);
               if (!start) return start.Failed();
               o.clock = *start;
               return {};
           });
    cl.Add("--language", {"CODE"},
           "show the texts in language CODE (en, de, fr, es, pt_BR, ru, or pseudo for testing) instead of "
           "the system's",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               std::optional<std::string> code = eng::Language::Match(v[0], LanguageCodes());
               if (!code) return eng::Fail("has no language \"" + v[0] + "\" (en, de, fr, es, pt_BR, ru, pseudo)");
               o.language = *code;
               return {};
           });
    cl.Add("--seed", {"N"},
           "draw the game's random choices from seed N (0 to 4294967295): a run can be repeated exactly",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               auto seed = eng::CommandLine::WholeNumber(v[0], 0, UINT32_MAX);
               if (!seed) return eng::Fail("needs a whole number from 0 to 4294967295");
               o.seed = static_cast<uint32_t>(*seed);
               return {};
           });
    cl.Add("--window-size", {"WxH"},
           "open the window (or the headless screen) W x H points, e.g. 1280x720; the pages follow its shape",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               size_t x = v[0].find('x');
               auto w = eng::CommandLine::WholeNumber(v[0].substr(0, x), 120, 16384);
               auto h = eng::CommandLine::WholeNumber(x == std::string::npos ? "" : v[0].substr(x + 1), 120, 16384);
               if (!w || !h) return eng::Fail("\"" + v[0] + "\" is not WIDTHxHEIGHT, each 120 to 16384, e.g. 1280x720");
               o.width = static_cast<int>(*w);
               o.height = static_cast<int>(*h);
               return {};
           });
    cl.AddFlag("--editor", "open the level designers' editor page", [&o] { o.editor = true; });
    cl.Add("--workdir", {"DIR"},
           "with --editor: the folder of the package files (DIR/Assets/LevelData/Level)",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               o.workdir = v[0];
               return {};
           });
    cl.AddFlag("--demo", "show the screen framework's demonstration instead of the game",
               [&o] { o.demo = true; });
    cl.Add("--frames", {"N"}, "run N frames after the first one of the game and exit (start-up figures)",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               auto count = eng::CommandLine::WholeNumber(v[0], 0, 1000000);
               if (!count) return eng::Fail("needs a number from 0 to 1000000");
               o.frames = static_cast<int>(*count);
               return {};
           });
    cl.Add("--frame-times", {"FILE"},
           "write each frame's number, work time in ms and 1 if drawn (0 if unchanged) to FILE at the end",
           [&o](const std::vector<std::string>& v) -> eng::Status {
               if (eng::Status usable = ScreenshotTarget(v[0]); !usable) return usable;
               o.frameTimes = v[0];
               return {};
           });
    cl.AddFlag("--verbose",
               "print every log line on the terminal, not only warnings and errors (the log file has them all)",
               [] { eng::Log::SetVerbose(true); });
    cl.AddNote(
        "The log of the last runs is kept in the data folder as zellora.log (older: zellora.log.1, .2);");
    cl.AddNote("the terminal shows its warnings and errors, or every line with --verbose.");
    return cl;
}

// The resource folder beside the program: ../share/zellora when installed, ../resources in a build
// folder; a failure saying why when neither is a whole resource folder.
eng::Result<std::string> FindResources() {
    std::string program = eng::Application::ProgramFolder();
    if (program.empty())
        return eng::Fail("cannot tell where the program is; choose the resource folder with --resources DIR");
    std::vector<std::string> folders;
    for (const char* relative : {"../share/zellora", "../resources"})
        folders.push_back((std::filesystem::path(program) / relative).lexically_normal().string());
    for (const std::string& folder : folders)
        if (eng::Resources::CheckFolder(folder)) return folder;
    // A folder that is there but broken says more than one that is not there at all.
    std::string error =
        "no resource folder beside the program (neither " + folders[0] + " nor " + folders[1] + ")";
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (eng::Status whole = eng::Resources::CheckFolder(folder);
            std::filesystem::exists(folder, ec) && !whole) {
            error = whole.Error();
            break;
        }
    }
    return eng::Fail(error + "; reinstall the game, or choose the folder with --resources DIR");
}

// The catalogues of --levels, registered ahead of the shipped ones.
eng::Status UseLevels(const std::string& folder) {
    for (const char* name : {"level", "dailylevel"}) {
        std::string path = folder + "/" + name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec) && std::string(name) == "dailylevel") continue;
        auto bytes = eng::Files::ReadAll(path);
        if (!bytes) return bytes.Failed("the catalogue cannot be read: ");
        eng::Resources::RegisterBytes(name, std::move(*bytes));
    }
    return {};
}

// The device clock reads `start` when the game starts and runs on with real time from there.
void SetClock(const zellora::DateTime& start) {
    // On the clock the game's date runs on, so a suspend moves this reading as it moves the date.
    double since = eng::SecondsCountingSuspend();
    zellora::DeviceClock::SetSource(
        [start, since] { return start.AddSeconds(eng::SecondsCountingSuspend() - since); });
}

// The players' scene: the game's pages and, beside them, the endless pages.
zellora::GameSceneOptions PlayerScene() {
    zellora::GameSceneOptions options;
    options.extraPages = zellora::BuildEndlessPages;
    return options;
}

// Waits for the main page (after the consent dialog) and then starts one level.
class CommandLinePlay : public eng::Component {
public:
    void Set(std::shared_ptr<zellora::Package> p, std::shared_ptr<zellora::Level> l) {
        package = std::move(p);
        level = std::move(l);
    }

protected:
    void Update() override {
        if (zellora::PageManager::CurrentPageName() != "MainPage" || zellora::TransitionManager::Locked())
            return;
        zellora::LevelStart::Play(package, level);
        eng::GameObject::Destroy(GetGameObject());
    }

private:
    std::shared_ptr<zellora::Package> package;
    std::shared_ptr<zellora::Level> level;
};

// Starts the level of --play once the start-up has shown the main page. A failure naming the
// packages there are, or the stages the package has, when the level does not exist.
eng::Status StartPlay(const Options& o) {
    if (!o.playCode.empty()) {
        if (!o.playPackage.empty()) return eng::Fail("--play and --play-code cannot be used together");
        eng::Status started = zellora::PlayCodeAfterStartUp(o.playCode);
        return started ? started : started.Failed("--play-code " + o.playCode + ": ");
    }
    if (o.playPackage.empty()) return {};
    std::shared_ptr<zellora::Package> package = zellora::LevelStart::FindPackage(o.playPackage);
    if (!package) {
        std::string known;
        for (const auto& p : zellora::PackageInfo::PackageData) known += " " + p->key;
        return eng::Fail("--play: no package \"" + o.playPackage + "\"; packages:" + known + " (daily: daily01 ...)");
    }
    if (o.playStage > static_cast<int64_t>(package->levels.size())) {
        return eng::Fail("--play: \"" + o.playPackage + "\" has stages 1 to " + std::to_string(package->levels.size()) +
                         ", not " + std::to_string(o.playStage));
    }
    eng::GameObject::Create("CommandLinePlay")
        ->AddComponent<CommandLinePlay>()
        ->Set(package, package->levels[static_cast<size_t>(o.playStage - 1)]);
    return {};
}

// Set when the game reaches its script or its frame loop: an end before that is a failed start.
bool reachedGame = false;

// The start stops short of a run mode with this exit status, having said why.
using Stop = std::optional<int>;

// What every run mode starts from: the options, the window and the drawn content.
struct Session {
    Session(const Options& o, const eng::CommandLine& cl) : options(o), commandLine(cl) {}

    const Options& options;
    const eng::CommandLine& commandLine;
    // The package files' folder of --editor.
    std::filesystem::path workFolder;
    std::unique_ptr<eng::SdlPlatform> sdl;
#ifdef __EMSCRIPTEN__
    // In a browser the page owns the frame loop and the lasting storage of the data folder.
    std::unique_ptr<eng::WebPlatform> web;
#endif
    // What the frames run on: the window, or the page's frame loop over it.
    eng::Platform* backend = nullptr;
    // Drawn and synthesised on the first start and then kept in the cache folder; the scene refers
    // to it for the whole run.
    media::Atlas atlas;
    // Outlives the engines of the run modes, so it is written after their last frame.
    FrameTimesFile frameTimes;
};

// The options that act before anything else, and those that cannot be used as given.
Stop TakeOptions(const Options& o, const eng::CommandLine& commandLine) {
    if (o.clock) SetClock(*o.clock);
    if (o.seed) eng::Random::InitState(*o.seed);
    // The demonstration has no levels: a level asked for with it would silently not start.
    if (o.demo && !o.playPackage.empty())
        return commandLine.Refuse("--demo and --play cannot be used together");
    // A folder the player named must work; the default one may fail, and the game then tells the
    // player on screen that progress is not being saved.
    if (eng::Application::DataPathFromCommandLine()) {
        if (std::string problem = eng::Application::DataFolderProblem(); !problem.empty()) {
            std::fprintf(stderr, "zellora: --data-dir %s cannot be used: %s\n",
                         eng::Application::PersistentDataPath().c_str(), problem.c_str());
            return 2;
        }
    }
    return {};
}

// The data folder becomes this copy's, and the log of the run goes there.
Stop ClaimDataFolder(const std::string& resources) {
    // Two copies saving into one folder would each overwrite the other's progress.
    if (eng::Status claimed = eng::Application::ClaimDataFolder(); !claimed) {
        // The running copy looks for this request and brings its window forward.
        bool asked = eng::RequestShowWindow().Ok();
        std::fprintf(stderr, "zellora: Zellora is already running with the data folder %s%s\n",
                     eng::Application::PersistentDataPath().c_str(),
                     asked ? "; its window has been asked to come to the front. To play a second copy, "
                             "choose another folder with --data-dir"
                           : (" (" + claimed.Error() + ")").c_str());
        return 1;
    }
    // The last runs' logs stay in the data folder for a bug report; each run's is capped.
    if (eng::Status logging =
            eng::Log::StartFile(eng::Application::PersistentDataPath() + "/zellora.log", 3, 512 * 1024);
        !logging)
        eng::Log::Warning(logging.Error());
    eng::Log::Info(std::string("zellora ") + ZELLORA_VERSION + ", resources in " + resources);
    return {};
}

// The work folder of --editor, made when missing; --workdir goes with --editor only.
Stop ChooseWorkFolder(Session& s) {
    if (s.options.editor && !zellora::editormode::Available()) {
        std::fprintf(stderr, "zellora: this build has no editor (Dear ImGui was not found)\n");
        return 2;
    }
    if (!s.options.workdir.empty() && !s.options.editor)
        return s.commandLine.Refuse("--workdir goes with --editor");
    if (!s.options.editor) return {};
    eng::Result<zellora::editormode::WorkFolderChoice> folder =
        zellora::editormode::WorkFolder(s.options.workdir);
    if (!folder) {
        std::fprintf(stderr, "zellora: --editor: %s\n", folder.Error().c_str());
        return 1;
    }
    s.workFolder = folder->folder;
    // A mistyped --workdir makes a new tree: said once, so the designer sees where it went.
    if (folder->made) {
        std::string line =
            "the package folder " + folder->packages.string() + " did not exist and was created";
        eng::Log::Info(line);
        std::fprintf(stderr, "zellora: --editor: %s\n", line.c_str());
    }
    return {};
}

// The window (SDL's dummy drivers with --headless); the editor's is wide and keeps its own place.
Stop OpenWindow(Session& s) {
    eng::SdlPlatformOptions sdlOptions;
    sdlOptions.headless = s.options.headless;
    sdlOptions.placementFile = s.options.editor ? "editor-window.json" : "window.json";
    sdlOptions.answerShowRequests = true;
    if (s.options.editor) {
        // The board, the tray and the panel side by side.
        sdlOptions.title = "Zellora level editor";
        sdlOptions.width = 1400;
        sdlOptions.height = 800;
    }
    if (s.options.width > 0) {
        sdlOptions.width = s.options.width;
        sdlOptions.height = s.options.height;
        sdlOptions.sizeGiven = true;
    }
    auto created = eng::SdlPlatform::Create(sdlOptions);
    if (!created) {
        std::fprintf(stderr, "zellora: %s\n", created.Error().c_str());
        return 1;
    }
    s.sdl = std::move(*created);
#ifdef __EMSCRIPTEN__
    s.web = std::make_unique<eng::WebPlatform>(*s.sdl);
    s.backend = s.web.get();
    eng::web::KeepDataFolder(eng::Application::PersistentDataPath());
#else
    s.backend = s.sdl.get();
#endif
    return {};
}

// The resources, the catalogues of --levels, the drawn sprites and the sounds; the frame rate.
// The texts' language: --language, else the system's (LC_ALL, LC_MESSAGES, LANG; the browser's
// languages on the web page), else English. A language file that cannot be read leaves English.
void UseLanguage(const Options& o) {
#ifdef __EMSCRIPTEN__
    std::vector<std::string> system = eng::web::Languages();
#else
    std::vector<std::string> system =
        eng::Language::FromEnvironment([](const char* name) { return std::getenv(name); });
#endif
    eng::Language::Choice choice = eng::Language::Choose(o.language, std::nullopt, system, LanguageCodes());
    if (eng::Status used = eng::Language::Use(choice.code); !used) {
        eng::Log::Error(used.Error());
        return;
    }
    eng::Log::Info("Texts in " + choice.code + ", from " + choice.source);
}

Stop LoadContent(Session& s, const std::string& resources) {
    eng::Resources::AddRoot(resources);
    UseLanguage(s.options);
    if (!s.options.levels.empty()) {
        if (eng::Status used = UseLevels(s.options.levels); !used) {
            std::fprintf(stderr, "zellora: --levels: %s\n", used.Error().c_str());
            return 1;
        }
    }
    // The sounds are read back or made on worker threads while the atlas is drawn and the game
    // starts: the first frame waits for none it does not play.
    zellora::SoundManager::SetClipSet(art::GameSoundSet());
    s.atlas = media::CachedAtlas("game-atlas", art::BuildGameAtlas);
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);
    s.frameTimes.path = s.options.frameTimes;
    return {};
}

// Everything before a run mode, in the order each failure is said.
Stop StartSession(Session& s) {
    if (Stop stop = TakeOptions(s.options, s.commandLine)) return stop;
    eng::Result<std::string> resources =
        s.options.resources.empty() ? FindResources() : eng::Result<std::string>(s.options.resources);
    if (!resources) {
        std::fprintf(stderr, "zellora: %s\n", resources.Error().c_str());
        return 1;
    }
    if (Stop stop = ClaimDataFolder(*resources)) return stop;
    if (Stop stop = ChooseWorkFolder(s)) return stop;
    if (Stop stop = OpenWindow(s)) return stop;
    return LoadContent(s, *resources);
}

// The one scene set-up of every run mode: the demonstration (--demo), or the game's scene with
// the editor's page first (--editor) or the player's start, then the level of --play. The game's
// start-up reads the screen's dpi, so `firstFrame` brings the screen to the engine before it.
eng::Status SetUpScene(const Session& s, eng::SceneRenderer& renderer,
                       const std::function<void()>& firstFrame) {
    if (s.options.editor) zellora::editormode::AddPanelPass(renderer);
    if (s.options.demo) {
        zellora::demo::BuildDemoScene(s.atlas);
        zellora::demo::StartDemo();
        return {};
    }
    firstFrame();
    zellora::BuildGameScene(s.atlas, s.options.editor ? zellora::editormode::Prepare(s.workFolder)
                                                      : PlayerScene());
    return StartPlay(s.options);
}

// --script: the script's steps drive the frames; its exit status is the program's.
int RunScript(Session& s) {
    eng::DriverOptions driverOptions;
    driverOptions.backend = s.backend;
    eng::TestDriver driver(driverOptions);
    if (!s.frameTimes.path.empty()) driver.GetEngine().SetFrameTimes(&s.frameTimes.times);
    eng::ScriptRunner runner(driver);
    eng::SdlPlatform* window = s.sdl.get();
    runner.SetScreenshotHandler([&driver, window](const std::string& path) -> eng::Status {
        window->RequestScreenshot(path);
        driver.Frames(1);
        return window->ScreenshotSaved();
    });
    zellora::ScriptSteps::Register(runner, driver);
    if (eng::Status built = SetUpScene(s, driver.Renderer(), [&driver] { driver.Frames(1); }); !built)
        return s.commandLine.Refuse(built.Error());
    reachedGame = true;
    int status = runner.RunMain(s.options.script);
#ifdef __EMSCRIPTEN__
    eng::web::ScriptDone(status, status == 0 ? "passed" : runner.Error());
#endif
    return status;
}

// The engine's own frame loop on the scene of the options, for every mode but a script.
class Screen {
public:
    explicit Screen(Session& s) : engine(*s.backend) {
        engine.SetRenderer(&renderer);
        if (!s.frameTimes.path.empty()) engine.SetFrameTimes(&s.frameTimes.times);
    }
    // The renderer goes before the engine, which must not draw with it after.
    ~Screen() { engine.SetRenderer(nullptr); }

    // Sets up the scene and shows its first frame; stops with the usage when --play is refused.
    Stop Open(const Session& s) {
        if (eng::Status built = SetUpScene(s, renderer, [this] { engine.RunFrames(1); }); !built)
            return s.commandLine.Refuse(built.Error());
        // The wait that paces one frame to the next is of no use after the last one.
        if (s.options.frames == 0) eng::Time::SetTargetFrameRate(0);
        engine.Frame();
        eng::Log::Verbose("First frame on screen after " +
                          std::to_string(static_cast<int>(MillisecondsSinceStart())) + " ms");
        return {};
    }

    eng::Engine engine;
    eng::ScreenRenderer renderer;
};

// --frames N: N frames after the first one, then the program ends (start-up figures).
int RunFrames(Session& s) {
    Screen screen(s);
    if (Stop stop = screen.Open(s)) return *stop;
    screen.engine.RunFrames(s.options.frames - 1);
    eng::Time::SetTargetFrameRate(0);
    screen.engine.RunFrames(s.options.frames > 0 ? 1 : 0);
    // Start-up figures end at the last frame: the teardown (the audio device drains two buffers,
    // tens of milliseconds) is no part of a start, and nothing here needs saving.
    s.frameTimes.Save();
    // The sounds still being made on a first start are finished and stored, so the next start
    // reads them back.
    zellora::SoundManager::SetClipSet(nullptr);
    std::fflush(nullptr);
    std::_Exit(0);
}

// --screenshot FILE: the screen after one second, saved as PNG.
int RunScreenshot(Session& s) {
    Screen screen(s);
    if (Stop stop = screen.Open(s)) return *stop;
    // The first frame counts: the shot is the 61st, as it always was.
    screen.engine.RunFrames(59);
    s.sdl->RequestScreenshot(s.options.screenshot);
    screen.engine.Frame();
    if (eng::Status saved = s.sdl->ScreenshotSaved(); !saved) {
        std::fprintf(stderr, "zellora: --screenshot: %s\n", saved.Error().c_str());
        return 1;
    }
    return 0;
}

// The game (or the editor, or the demonstration) in its window until the player quits.
int RunWindow(Session& s) {
#ifdef __EMSCRIPTEN__
    // The page's frame loop runs on after this function is left (the browser unwinds the stack
    // without destructors, and the next frames reuse it): the screen is kept in static storage.
    static Screen screen(s);
#else
    Screen screen(s);
#endif
    if (Stop stop = screen.Open(s)) return *stop;
    reachedGame = true;
#ifdef __EMSCRIPTEN__
    eng::web::RunMainLoop(screen.engine);
#else
    screen.engine.Run();
    return 0;
#endif
}

// A script drives its own frames; otherwise --frames comes before --screenshot.
int RunMode(Session& session) {
    const Options& options = session.options;
    if (!options.script.empty()) return RunScript(session);
    if (options.frames >= 0) return RunFrames(session);
    if (!options.screenshot.empty()) return RunScreenshot(session);
    return RunWindow(session);
}

int RunGame(int argc, char** argv) {
#if defined(__GLIBC__)
    // Sprite caches and music tracks are megabytes that come and go; a fixed threshold sends them
    // to their own mappings, returned when freed, instead of the heap, where they stay resident.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
#ifdef __EMSCRIPTEN__
    // What the page's frame loop reaches after this function is left stays in static storage (see
    // RunWindow).
    static Options options;
    static const eng::CommandLine commandLine = MakeCommandLine(options);
    if (int status = commandLine.Parse(argc, argv); status >= 0) return status;
    static Session session{options, commandLine};
#else
    Options options;
    const eng::CommandLine commandLine = MakeCommandLine(options);
    if (int status = commandLine.Parse(argc, argv); status >= 0) return status;
    Session session{options, commandLine};
#endif
    if (Stop stop = StartSession(session)) return *stop;
    int status = RunMode(session);
#ifndef __EMSCRIPTEN__
    // The sounds' worker ends here, while everything it reads is still there, not among the
    // program's statics at exit. The run mode's engine is gone, so the library cannot reach the
    // device: the music it streams from the library stops here first.
    if (session.backend) session.backend->Audio().StopMusic();
    zellora::SoundManager::SetClipSet(nullptr);
#endif
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    int status = RunGame(argc, argv);
#ifdef __EMSCRIPTEN__
    // The page shows why instead of a blank canvas.
    if (status != 0 && !reachedGame) eng::web::StartFailed(status);
#endif
    return status;
}
