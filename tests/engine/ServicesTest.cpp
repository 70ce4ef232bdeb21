#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace {
// A fresh data folder and resource root per test.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        dir = fs::temp_directory_path() / ("zellora-engine-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "res");
        eng::Application::SetPersistentDataPath((dir / "data").string());
        eng::Prefs::Unload();
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
    }
    ~ServicesTest() override {
        eng::Prefs::Unload();
        eng::Resources::ClearRoots();
        eng::Resources::ClearRegistrations();
        fs::remove_all(dir);
    }
    void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path dir;
};
}  // namespace

TEST_F(ServicesTest, PrefsSurviveASaveAndReload) {
    EXPECT_FALSE(eng::Prefs::HasKey("FirstSession"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "No preference file"));
    eng::Prefs::SetInt("FirstSession", 1);
    eng::Prefs::SetString("policy", "yes \"quoted\"\n");
    eng::Prefs::SetFloat("volume", 0.5f);
    EXPECT_EQ(eng::Prefs::GetInt("FirstSession"), 1);
    // A key of another type reads as the default.
    EXPECT_EQ(eng::Prefs::GetInt("policy", -1), -1);
    ASSERT_TRUE(eng::Prefs::Save());
    EXPECT_FALSE(fs::exists(eng::Prefs::FilePath() + ".tmp"));
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("FirstSession"), 1);
    EXPECT_EQ(eng::Prefs::GetString("policy"), "yes \"quoted\"\n");
    EXPECT_EQ(eng::Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(eng::Prefs::GetString("missing", "dflt"), "dflt");
    eng::Prefs::DeleteKey("policy");
    EXPECT_FALSE(eng::Prefs::HasKey("policy"));
}

TEST_F(ServicesTest, AnUnreadablePrefsFileStartsEmptyWithOneLineAndIsKeptAside) {
    const char* bad[] = {"{not json", "[1,2]", "{\"k\": {\"int\": \"text\"}}",
                         "{\"k\": {\"int\": 99999999999}}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        log.Clear();
        eng::Prefs::Unload();
        fs::remove(eng::Prefs::FilePath() + ".bad");
        Write(eng::Prefs::FilePath(), text);
        EXPECT_FALSE(eng::Prefs::HasKey("k"));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(fs::exists(eng::Prefs::FilePath() + ".bad"));
        eng::Prefs::SetInt("k", 2);
        EXPECT_TRUE(eng::Prefs::Save());
        eng::Prefs::Unload();
        EXPECT_EQ(eng::Prefs::GetInt("k"), 2);
        fs::remove(eng::Prefs::FilePath());
    }
}

TEST_F(ServicesTest, AnOrderlyQuitSavesThePrefs) {
    eng::Prefs::SetInt("ReviewKey", 3);
    eng::Application::Quit();
    engine.Run();
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("ReviewKey"), 3);
    // The backend's quit ends the loop as well.
    eng::NullPlatform p2;
    eng::Engine e2(p2);
    p2.RequestQuit();
    e2.Run();
    EXPECT_TRUE(e2.QuitRequested());
}

TEST_F(ServicesTest, ResourcesComeFromRegistrationsThenRootsInOrder) {
    Write(dir / "res" / "level.bytes", "AB");
    Write(dir / "res2" / "level.bytes", "XY");
    Write(dir / "res2" / "dailylevel", "D");
    Write(dir / "res" / "PoolManager.json", R"({"items": ["BlockObj"]})");
    Write(dir / "res" / "Broken.json", "{oops");
    eng::Resources::AddRoot((dir / "res").string());
    eng::Resources::AddRoot((dir / "res2").string());
    auto level = eng::Resources::LoadBytes("level");
    ASSERT_TRUE(level);
    EXPECT_EQ(std::string(level->begin(), level->end()), "AB");
    EXPECT_EQ(eng::Resources::LoadBytes("dailylevel")->size(), 1u);
    eng::Resources::RegisterBytes("level", {'M'});
    EXPECT_EQ(eng::Resources::LoadBytes("level")->size(), 1u);
    EXPECT_FALSE(eng::Resources::LoadBytes("nothing"));
    EXPECT_FALSE(eng::Resources::LoadBytes("../res/level.bytes"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Resource \"nothing\" not found"));

    auto pools = eng::Resources::LoadSettings("PoolManager");
    ASSERT_TRUE(pools);
    EXPECT_EQ((*pools)["items"][0], "BlockObj");
    EXPECT_EQ(eng::Resources::LoadSettings("PoolManager"), pools);
    EXPECT_FALSE(eng::Resources::LoadSettings("Broken"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not valid JSON"));

    EXPECT_EQ(eng::Resources::Instantiate("Prefab/None"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Template \"Prefab/None\" is missing"));
    eng::Resources::RegisterTemplate("Prefab/Dot", [] { return eng::GameObject::Create("Dot"); });
    eng::GameObject* a = eng::Resources::Instantiate("Prefab/Dot");
    eng::GameObject* b = eng::Resources::Instantiate("Prefab/Dot");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
}

TEST_F(ServicesTest, ApplicationTakesTheDataFolderFromTheCommandLineAndOpensLinksThroughTheBackend) {
    std::string target = (dir / "cli").string();
    const char* argv[] = {"zellora", "--data-dir", target.c_str(), "--other"};
    EXPECT_TRUE(eng::Application::ParseCommandLine(4, argv));
    EXPECT_EQ(eng::Application::PersistentDataPath(), target);
    EXPECT_TRUE(fs::is_directory(target));
    const char* bad[] = {"zellora", "--data-dir"};
    EXPECT_FALSE(eng::Application::ParseCommandLine(2, bad));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "--data-dir needs a folder"));
    std::string eq = "--data-dir=" + (dir / "eq").string();
    const char* argv2[] = {"zellora", eq.c_str()};
    EXPECT_TRUE(eng::Application::ParseCommandLine(2, argv2));
    EXPECT_EQ(eng::Application::PersistentDataPath(), (dir / "eq").string());

    EXPECT_TRUE(eng::Application::OpenURL("market://details?id=" + eng::Application::Identifier()));
    EXPECT_FALSE(eng::Application::OpenURL(""));
    platform.urlOpenerAvailable = false;
    EXPECT_FALSE(eng::Application::OpenURL("https://example.org"));
    EXPECT_EQ(platform.openedUrls.size(), 2u);
    EXPECT_FALSE(eng::Application::PlatformName().empty());

    std::vector<bool> seen;
    int id = eng::Application::AddPauseListener([&](bool p) { seen.push_back(p); });
    platform.LoseFocus();
    Frames(1);
    EXPECT_FALSE(eng::Application::IsFocused());
    platform.GainFocus();
    Frames(1);
    eng::Application::RemovePauseListener(id);
    platform.LoseFocus();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ServicesTest, AFailedPrefsSaveIsReportedAndKeepsTheValues) {
    // The data folder is a file: nothing can be written under it.
    Write(dir / "blocked", "x");
    eng::Application::SetPersistentDataPath((dir / "blocked").string());
    eng::Prefs::Unload();
    eng::Prefs::SetInt("UpdatePopupCount", 4);
    EXPECT_FALSE(eng::Prefs::Save());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Cannot save preferences"));
    EXPECT_EQ(eng::Prefs::GetInt("UpdatePopupCount"), 4);
    // Once the folder is usable the pending values go out.
    fs::remove(dir / "blocked");
    EXPECT_TRUE(eng::Prefs::Save());
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("UpdatePopupCount"), 4);
}

// Another copy of the game is stood in for by a second open file holding the same lock: flock
// treats two opens of one file as two owners, in one process as in two.
TEST_F(ServicesTest, OnlyOneCopyOfTheGameClaimsADataFolder) {
    std::string lockFile = eng::Application::PersistentDataPath() + "/zellora.lock";
    auto otherCopy = [&] {
        int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
        EXPECT_GE(fd, 0);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        ::close(fd);
        return -1;
    };
    int held = otherCopy();
    ASSERT_GE(held, 0);
    std::string error;
    EXPECT_FALSE(eng::Application::ClaimDataFolder(&error));
    EXPECT_NE(error.find(eng::Application::PersistentDataPath()), std::string::npos) << error;
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    ::close(held);

    EXPECT_TRUE(eng::Application::ClaimDataFolder(&error));
    EXPECT_TRUE(eng::Application::ClaimDataFolder(&error));
    EXPECT_EQ(otherCopy(), -1);
    eng::Application::ReleaseDataFolder();
    int after = otherCopy();
    EXPECT_GE(after, 0);
    ::close(after);
}
