/*
 * Checks the engine's services against real files: preferences, resources, the data folder and its
 * lock, file reads and atomic writes, and the log file. The fixture gives each test its own
 * temporary folder and points the process-wide services at it. Many tests follow one pattern: put
 * something on disk, unload the preferences so the next access reads it, then compare values, log
 * lines and the files left behind. Because these services keep static state, whatever a test
 * claims, registers or listens to must be released before the next one.
 */
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace {
// A fresh data folder and resource root per test.
class ServicesTest : public EngineTest {
protected:
    // The process id and test name keep folders apart when several builds run at once, and
    // leftovers under the same name are removed. Preferences and resources are static, so values
    // loaded or registered by an earlier test are dropped here.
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
    // Unloads the services before the folder goes, so no later test sees values or roots from it.
    ~ServicesTest() override {
        eng::Prefs::Unload();
        eng::Resources::ClearRoots();
        eng::Resources::ClearRegistrations();
        fs::remove_all(dir);
    }
    // Makes the parent folders first, as a stream would not. Binary mode keeps the bytes as given,
    // which matters for files whose exact size is checked.
    void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // The test's own root: data under it is the data folder, res the first resource folder, and
    // other names serve as places outside both.
    fs::path dir;
};
}  // namespace

TEST_F(ServicesTest, PrefsSurviveASaveAndReload) {
    // The first access loads the store, which is why the log line about the missing file is
    // expected only after it.
    EXPECT_FALSE(eng::Prefs::HasKey("FirstSession"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "No preference file"));
    eng::Prefs::SetInt("FirstSession", 1);
    eng::Prefs::SetString("policy", "yes \"quoted\"\n");
    eng::Prefs::SetFloat("volume", 0.5f);
    EXPECT_EQ(eng::Prefs::GetInt("FirstSession"), 1);
    // A key of another type reads as the default.
    EXPECT_EQ(eng::Prefs::GetInt("policy", -1), -1);
    ASSERT_TRUE(eng::Prefs::Save());
    // The temporary file a save goes through must have been moved into place, not left beside it.
    EXPECT_FALSE(fs::exists(eng::Prefs::FilePath() + ".tmp"));
    // Forgets the values in memory, so the reads below can be answered only from the saved file.
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("FirstSession"), 1);
    EXPECT_EQ(eng::Prefs::GetString("policy"), "yes \"quoted\"\n");
    EXPECT_EQ(eng::Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(eng::Prefs::GetString("missing", "dflt"), "dflt");
    eng::Prefs::DeleteKey("policy");
    EXPECT_FALSE(eng::Prefs::HasKey("policy"));
}

TEST_F(ServicesTest, AnUnreadablePrefsFileStartsEmptyWithOneLineAndIsKeptAside) {
    // Text that is not JSON, JSON that is an array or a string instead of an object, and an object
    // cut off before its last brace. The last one contains a whole entry for k, yet nothing of it
    // is taken.
    const char* bad[] = {"{not json", "[1,2]", "\"k\"", "{\"k\": {\"int\": 1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        log.Clear();
        eng::Prefs::Unload();
        // Clears away the copy kept in the round before, so that finding one below proves this
        // round made it.
        fs::remove(eng::Prefs::FilePath() + ".bad");
        Write(eng::Prefs::FilePath(), text);
        EXPECT_FALSE(eng::Prefs::HasKey("k"));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(fs::exists(eng::Prefs::FilePath() + ".bad"));
        // After a bad file the store must still be usable: a new value is saved and read back.
        eng::Prefs::SetInt("k", 2);
        EXPECT_TRUE(eng::Prefs::Save());
        eng::Prefs::Unload();
        EXPECT_EQ(eng::Prefs::GetInt("k"), 2);
        fs::remove(eng::Prefs::FilePath());
    }
}

// One bad entry once cost the whole file: the consent dialog and the tutorials came back.
TEST_F(ServicesTest, ABadPrefsEntryIsLeftOutAloneWithOneLine) {
    // Entries with a wrong type, a value out of range, two types at once, no type, or no object at
    // all. The number limits are exact: -2147483649 is one below the lowest int, and 1e39 is above
    // the largest float of about 3.4e38.
    const std::vector<const char*> bad = {
        R"({"int": "text"})",
        R"({"int": 99999999999})",
        R"({"int": 18446744073709551615})",
        R"({"int": -2147483649})",
        R"({"int": 1.5})",
        R"({"float": 1e39})",
        R"({"float": "x"})",
        R"({"string": 5})",
        R"({"bool": true})",
        R"({"int": 1, "string": "a"})",
        R"({})",
        R"([])",
        R"("false")",
        R"(null)",
    };
    for (const char* entry : bad) {
        SCOPED_TRACE(entry);
        eng::Prefs::Unload();
        // The bad entry stands between good ones, so the checks show that entries on both sides
        // survive. Count holds -2147483648, the lowest int, which must pass while the value one
        // below it must not.
        Write(
            eng::Prefs::FilePath(),
            std::string(R"({"FirstSession": {"string": "false"}, "Bad": )") + entry +
                R"(, "FirstPlay": {"string": "false"}, "Count": {"int": -2147483648}, "Volume": {"float": 0.25}})");
        log.Clear();
        EXPECT_TRUE(eng::Prefs::HasKey("FirstSession"));
        EXPECT_TRUE(eng::Prefs::HasKey("FirstPlay"));
        EXPECT_EQ(eng::Prefs::GetInt("Count"), -2147483648);
        EXPECT_EQ(eng::Prefs::GetFloat("Volume"), 0.25f);
        EXPECT_FALSE(eng::Prefs::HasKey("Bad"));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "1 entry is left out (\"Bad\""));
        EXPECT_FALSE(fs::exists(eng::Prefs::FilePath() + ".bad")) << "the file is still read, not kept aside";
        // Written again without it: the next start says nothing.
        ASSERT_TRUE(eng::Prefs::Save());
        // Reading the rewritten file gives no warning, so the bad entry was dropped from disk too
        // and the player is not told again at each start.
        eng::Prefs::Unload();
        log.Clear();
        EXPECT_TRUE(eng::Prefs::HasKey("FirstSession"));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    }
    // Many bad entries are one line naming the first few.
    std::string many = "{";
    // Builds fifty entries k0 to k49 whose value is a bare 0 instead of an object, so each one is
    // bad.
    for (int i = 0; i < 50; ++i) many += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
    Write(eng::Prefs::FilePath(), many + R"(, "FirstSession": {"string": "false"}})");
    eng::Prefs::Unload();
    log.Clear();
    EXPECT_TRUE(eng::Prefs::HasKey("FirstSession"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "50 entries are left out"));
    // Fifty bad entries with 47 counted as more leaves three that are named.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "and 47 more"));
}

TEST_F(ServicesTest, AnOrderlyQuitSavesThePrefs) {
    eng::Prefs::SetInt("ReviewKey", 3);
    // Quitting before the loop starts still lets Run finish in order. Nothing here calls Save, so
    // the value read after the unload shows that the orderly end wrote it.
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
    // The same name lies in both folders with different bytes, which shows which root is asked
    // first. The name is looked up with the .bytes extension or, as for dailylevel, without one.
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
    // One byte instead of two: registered bytes win over a file of the same name in a root.
    eng::Resources::RegisterBytes("level", {'M'});
    EXPECT_EQ(eng::Resources::LoadBytes("level")->size(), 1u);
    EXPECT_FALSE(eng::Resources::LoadBytes("nothing"));
    // The file does exist when seen from the res folder, but a name that climbs out of its root is
    // refused.
    EXPECT_FALSE(eng::Resources::LoadBytes("../res/level.bytes"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Resource \"nothing\" not found"));

    auto pools = eng::Resources::LoadSettings("PoolManager");
    ASSERT_TRUE(pools);
    EXPECT_EQ((*pools)["items"][0], "BlockObj");
    EXPECT_EQ(eng::Resources::LoadSettings("PoolManager"), pools);
    // Settings that do not parse give an empty result and a log line, so callers must check before
    // using them.
    EXPECT_FALSE(eng::Resources::LoadSettings("Broken"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not valid JSON"));

    EXPECT_EQ(eng::Resources::Instantiate("Prefab/None"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Template \"Prefab/None\" is missing"));
    // A template is a function that builds an object. Instantiate runs it each time, so two calls
    // give two separate objects.
    eng::Resources::RegisterTemplate("Prefab/Dot", [] { return eng::GameObject::Create("Dot"); });
    eng::GameObject* a = eng::Resources::Instantiate("Prefab/Dot");
    eng::GameObject* b = eng::Resources::Instantiate("Prefab/Dot");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
}

TEST_F(ServicesTest, ApplicationTakesTheDataFolderFromTheCommandLineAndOpensLinksThroughTheBackend) {
    std::string target = (dir / "cli").string();
    // An argument this parser does not know, such as --other, does not make it fail.
    const char* argv[] = {"zellora", "--data-dir", target.c_str(), "--other"};
    EXPECT_TRUE(eng::Application::ParseCommandLine(4, argv));
    EXPECT_EQ(eng::Application::PersistentDataPath(), target);
    // The folder did not exist before, so taking the option also made it.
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
    // The listener hears true when focus is lost and false when it returns. It writes to a local
    // vector, so it has to be removed before the test ends; the focus loss after the removal must
    // add nothing.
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
    // The store is unloaded after the path changes, so it starts afresh for the new place and
    // holds only the value set below.
    eng::Application::SetPersistentDataPath((dir / "blocked").string());
    eng::Prefs::Unload();
    eng::Prefs::SetInt("UpdatePopupCount", 4);
    EXPECT_FALSE(eng::Prefs::Save());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Cannot save preferences"));
    EXPECT_EQ(eng::Prefs::GetInt("UpdatePopupCount"), 4);
    // Once the folder is usable the pending values go out.
    fs::remove(dir / "blocked");
    // The failed save kept the value pending in memory, and this save makes the folder that is now
    // free to exist.
    EXPECT_TRUE(eng::Prefs::Save());
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("UpdatePopupCount"), 4);
}

// Another copy of the game is stood in for by a second open file holding the same lock: flock
// treats two opens of one file as two owners, in one process as in two.
TEST_F(ServicesTest, OnlyOneCopyOfTheGameClaimsADataFolder) {
    std::string lockFile = eng::Application::PersistentDataPath() + "/zellora.lock";
    // Tries to take the lock as another copy would. It returns the open descriptor, which holds
    // the lock until the caller closes it, or -1 when someone else has it. LOCK_NB makes it answer
    // at once instead of waiting.
    auto otherCopy = [&] {
        int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
        EXPECT_GE(fd, 0);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        ::close(fd);
        return -1;
    };
    int held = otherCopy();
    ASSERT_GE(held, 0);
    eng::Status claimed = eng::Application::ClaimDataFolder();
    EXPECT_FALSE(claimed);
    // The message must name the folder, so a player with several of them knows which one is taken.
    EXPECT_NE(claimed.Error().find(eng::Application::PersistentDataPath()), std::string::npos)
        << claimed.Error();
    EXPECT_NE(claimed.Error().find("in use"), std::string::npos) << claimed.Error();
    ::close(held);

    EXPECT_TRUE(eng::Application::ClaimDataFolder());
    // Claiming again while already holding the folder succeeds; a copy must not mistake its own
    // lock for another's.
    EXPECT_TRUE(eng::Application::ClaimDataFolder());
    EXPECT_EQ(otherCopy(), -1);
    // Releasing gives the lock up while the process is still running, so another copy can take it
    // next.
    eng::Application::ReleaseDataFolder();
    int after = otherCopy();
    EXPECT_GE(after, 0);
    ::close(after);
}

// Something in the lock's place once drew the warning "progress will not be saved" and then saved
// anyway, and a second copy shared the folder unlocked. Without the lock, nothing is written there.
TEST_F(ServicesTest, ADataFolderThatCannotBeLockedTakesNoWrites) {
    const fs::path data = dir / "data";
    Write(dir / "elsewhere", "x");
    // Each function puts something other than a regular file at the lock's path. The folder has
    // content and so cannot be removed as an empty one could. The link leads to a regular file and
    // must still be refused, since following it would lock and touch a file elsewhere.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(dir / "elsewhere", p); }},
        {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Starts each case with an empty data folder, so the listing at its end shows only what
        // this case left.
        fs::remove_all(data);
        fs::create_directories(data);
        make(data / "zellora.lock");
        eng::Prefs::Unload();
        // The first copy and a second one on the same folder alike.
        for (int copy = 0; copy < 2; ++copy) {
            log.Clear();
            // The claim succeeds although nothing can be saved: the game may be played, and only
            // the warnings tell that progress is lost.
            EXPECT_TRUE(eng::Application::ClaimDataFolder());
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "zellora.lock is not a regular file"));
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "progress will not be saved"));
            // The value goes from 1 to 2 between the rounds, so each save has a change to write
            // and its refusal means something.
            eng::Prefs::SetInt("FirstSession", copy + 1);
            EXPECT_FALSE(eng::Prefs::Save());
            // The refusal covers any atomic write below the data folder, not just the preferences,
            // and its short form gives the reason without the path.
            eng::Status written = eng::Files::WriteAtomic((data / "records" / "a.bin").string(), "x");
            EXPECT_FALSE(written);
            EXPECT_EQ(written.Brief(), "the data folder cannot be used");
            eng::Application::ReleaseDataFolder();
        }
        std::vector<fs::path> left;
        for (const fs::directory_entry& e : fs::directory_iterator(data)) left.push_back(e.path().filename());
        // Only the object in the lock's place remains: no preferences, no temporary file and no
        // records folder made on the way to a refused write.
        EXPECT_EQ(left, std::vector<fs::path>{"zellora.lock"});
        // Still its single byte, so nothing was written through the link.
        EXPECT_EQ(fs::file_size(dir / "elsewhere"), 1u);
    }
    // Writes elsewhere go on; and once the lock is a file again, the folder is claimed and saves.
    EXPECT_TRUE(eng::Files::WriteAtomic((dir / "other" / "a.bin").string(), "x"));
    fs::remove_all(data / "zellora.lock");
    log.Clear();
    EXPECT_TRUE(eng::Application::ClaimDataFolder());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    // The value set while saves were refused is still in memory and now reaches the disk, as the
    // reload below confirms.
    EXPECT_TRUE(eng::Prefs::Save());
    eng::Application::ReleaseDataFolder();
    eng::Prefs::Unload();
    EXPECT_TRUE(eng::Prefs::HasKey("FirstSession"));
}

// Whatever stands in the data folder, a read returns at once: only regular files under the limit
// are read; pipes, devices, folders and link loops are unreadable, and a missing file is missing.
TEST_F(ServicesTest, ReadsTakeOnlyRegularFilesUnderTheirLimit) {
    using Status = eng::Files::ReadResult::Status;
    fs::create_directories(dir / "data");
    // A way to make the path, the status a read of it must give, and a piece of text its error
    // must contain.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        Status status;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"regular", [&](const fs::path& p) { Write(p, "0123456789"); }, Status::Read, ""},
        {"missing", [](const fs::path&) {}, Status::Missing, ""},
        {"at the limit", [&](const fs::path& p) { Write(p, std::string(16, 'x')); }, Status::Read, ""},
        {"over the limit", [&](const fs::path& p) { Write(p, std::string(17, 'x')); }, Status::Unreadable,
         "larger than 16 bytes"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, Status::Unreadable, "a folder"},
        {"named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, Status::Unreadable,
         "not a regular file"},
        {"link to the zero device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         Status::Unreadable, "not a regular file"},
        {"link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, Status::Unreadable,
         "symbolic links"},
        {"under a file", [&](const fs::path& p) { Write(p, "x"); }, Status::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path p = dir / "data" / c.name;
        c.make(p);
        // For this case the path goes through a regular file as if it were a folder. Nothing can
        // exist there, so it counts as missing, not unreadable. Building a string makes the
        // comparison one of text instead of pointers.
        std::string path = c.name == std::string("under a file") ? (p / "inner").string() : p.string();
        // The limit is inclusive: with 16 bytes allowed, a file of 16 is read and one of 17 is
        // refused whole, not cut short. The limit alone would not stop a read of /dev/zero early
        // enough to name it properly, so the kind of file is checked as well.
        eng::Files::ReadResult r = eng::Files::ReadRegular(path, 16);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        if (r.Ok()) {
            EXPECT_FALSE(r.data.empty());
        }
    }
}

// A link or a pipe left at a save's temporary name neither redirects the write nor blocks it.
TEST_F(ServicesTest, AtomicWritesMakeTheirTemporaryFileAfresh) {
    // Both ways of flushing must treat the temporary name alike, so the whole check runs once for
    // each.
    for (eng::Files::Flush flush : {eng::Files::Flush::ToDisk, eng::Files::Flush::ToSystem}) {
        SCOPED_TRACE(flush == eng::Files::Flush::ToDisk ? "to the disk" : "to the system");
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        fs::path target = dir / "data" / "record.bin";
        // Saves the text with the flush under test and reports only whether it worked.
        auto write = [&](const char* text) {
            return eng::Files::WriteAtomic(target.string(), text, eng::Files::Folder::Create, flush).Ok();
        };
        Write(dir / "elsewhere", "keep me");
        // If the write opened the existing temporary name, it would follow this link and overwrite
        // the file elsewhere. It must replace the name with a new file of its own.
        fs::create_symlink(dir / "elsewhere", target.string() + ".tmp");
        EXPECT_TRUE(write("new"));
        EXPECT_EQ(*eng::Files::ReadAll((dir / "elsewhere").string()),
                  std::vector<uint8_t>({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
        ::mkfifo((target.string() + ".tmp").c_str(), 0644);
        // Opening a pipe for writing waits until somebody reads from it, so a save that reused the
        // name would hang here.
        EXPECT_TRUE(write("newer"));
        // Five bytes are the length of "newer", so the second save replaced the first one's three.
        EXPECT_EQ(eng::Files::ReadAll(target.string())->size(), 5u);
        // Looks at the name itself without following links; a plain check would call a dangling
        // link absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(target.string() + ".tmp")));
    }
}

// Preferences that are no readable file start empty with one line and are kept aside, never read
// without end nor waited for.
TEST_F(ServicesTest, PrefsThatAreNoFileStartEmptyAndAreKeptAside) {
    // Objects that cannot be read as preferences. The last one is a link to its own name, resolved
    // within its own folder, so following it has no end.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
        {"link loop", [](const fs::path& p) { fs::create_symlink("prefs.json", p); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        eng::Prefs::Unload();
        // Made only after the unload, so the first access below is the one that meets it.
        make(eng::Prefs::FilePath());
        log.Clear();
        EXPECT_FALSE(eng::Prefs::HasKey("policy"));
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "kept as " + eng::Prefs::FilePath() + ".bad"));
        eng::Prefs::SetInt("policy", 1);
        // The save can succeed because the object was moved to the .bad name, which left the
        // proper name free.
        EXPECT_TRUE(eng::Prefs::Save());
        eng::Prefs::Unload();
        EXPECT_EQ(eng::Prefs::GetInt("policy"), 1);
    }
    // A data folder that cannot be searched is no folder at all to the game: the store starts empty.
    fs::remove_all(dir / "data");
    // The data folder becomes a link to itself. No path below it can be reached, so there is
    // nothing to read and nowhere to keep a copy aside.
    fs::create_symlink("data", dir / "data");
    eng::Prefs::Unload();
    log.Clear();
    EXPECT_FALSE(eng::Prefs::HasKey("policy"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    eng::Prefs::SetInt("policy", 1);
    // The value can still be set in memory, but a save has to report that it did not reach the
    // disk.
    EXPECT_FALSE(eng::Prefs::Save());
}

// Why a data folder cannot be used is named as it is; a usable one is made when missing.
TEST_F(ServicesTest, TheDataFolderProblemIsNamed) {
    Write(dir / "a file", "x");
    // A link that names itself, so resolving the path fails however often it is tried.
    fs::create_symlink("loop", dir / "loop");
    // A folder to use and the start of the problem it should give; an empty problem marks a usable
    // folder.
    struct Case {
        fs::path folder;
        const char* problem;
    };
    // The first folder is two levels deep and neither level exists, so both must be made. The next
    // two differ in where the file stands: as the folder itself, or as its parent.
    const std::vector<Case> cases = {
        {dir / "fresh" / "deeper", ""},
        {dir / "a file", "it is not a folder"},
        {dir / "a file" / "inside", "the folder cannot be made"},
        {dir / "loop", "the folder cannot be reached"},
        // Even the superuser cannot make files here.
        {"/sys", "files cannot be written in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        eng::Application::SetPersistentDataPath(c.folder.string());
        std::string problem = eng::Application::DataFolderProblem();
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(fs::is_directory(c.folder));
        } else {
            // Compares only the start, so a more detailed cause may follow the fixed words.
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
        }
        // The claim lets the game play and names the same cause, never another running copy.
        log.Clear();
        // Succeeds for unusable folders too, which lets the same check run for each case.
        EXPECT_TRUE(eng::Application::ClaimDataFolder());
        if (*c.problem != '\0') {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.problem));
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "progress will not be saved"));
            EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "another copy"));
        }
        // Gives up this folder before the next case points the application at another one.
        eng::Application::ReleaseDataFolder();
    }
}

TEST_F(ServicesTest, AResourceFolderIsWholeWhenItHoldsEveryFileItsListNames) {
    const fs::path res = dir / "res";
    // The text of resources.list, the files really present and the end of the expected message. A
    // null list means the file is not written at all, which is different from a list naming
    // nothing.
    struct Case {
        const char* list;
        std::vector<const char*> files;
        const char* error;
    };
    // Comment lines, blank lines and a carriage return before the line break must not become part
    // of a name. When several files are missing, the first is named and the rest counted: of
    // level, a.json and b.json, the message names level and says 2 more.
    const std::vector<Case> cases = {
        {nullptr, {"level"}, "has no resources.list: not a folder of game resources"},
        {"# comment\nlevel\r\ndailylevel\n\n", {"level", "dailylevel"}, ""},
        {"level\ndailylevel\n", {"level"}, "is incomplete: \"dailylevel\" is missing"},
        {"level\na.json\nb.json\n", {}, "is incomplete: \"level\" and 2 more are missing"},
    };
    for (const Case& c : cases) {
        fs::remove_all(res);
        fs::create_directories(res);
        if (c.list) Write(res / "resources.list", c.list);
        for (const char* f : c.files) Write(res / f, "x");
        SCOPED_TRACE(c.error);
        eng::Status whole = eng::Resources::CheckFolder(res.string());
        EXPECT_EQ(whole.Ok(), std::string(c.error).empty());
        if (!whole) {
            // Compares the whole message, folder path included, because the tail alone would not
            // tell which folder was meant.
            EXPECT_EQ(whole.Error(), "the resource folder " + res.string() + " " + c.error);
        }
    }
    // A folder that is not there gets its own message, apart from one that merely has no list.
    EXPECT_EQ(eng::Resources::CheckFolder((dir / "none").string()).Error(),
              "the resource folder " + (dir / "none").string() + " does not exist");
}

TEST_F(ServicesTest, TheLogFileKeepsTheLastRunsAndStopsGrowingAtItsLimit) {
    fs::create_directories(dir / "data");
    const std::string path = (dir / "data" / "game.log").string();
    auto read = [](const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int run = 1; run <= 4; ++run) {
        // Keeps three files, the current one included, with at most 200 bytes for each run. Every
        // start moves the older files on by one number, so after four runs the plain name holds
        // run 4, .1 run 3 and .2 run 2, while run 1 is gone.
        ASSERT_TRUE(eng::Log::StartFile(path, 3, 200));
        eng::Log::Info("run " + std::to_string(run));
        eng::Log::StopFile();
    }
    EXPECT_EQ(read(path), "[info] run 4\n");
    EXPECT_EQ(read(path + ".1"), "[info] run 3\n");
    EXPECT_EQ(read(path + ".2"), "[info] run 2\n");
    EXPECT_FALSE(fs::exists(path + ".3"));

    // The first line takes 28 bytes with its level and line break, leaving 12 of the 40. The
    // second line needs more than that, so a notice takes its place. The notice itself goes past
    // the limit, and it is written once however many lines follow.
    ASSERT_TRUE(eng::Log::StartFile(path, 3, 40));
    eng::Log::Info("a line of twenty-one");
    eng::Log::Error("this one does not fit");
    eng::Log::Info("nor this");
    eng::Log::StopFile();
    EXPECT_EQ(
        read(path),
        "[info] a line of twenty-one\n[warning] the log is full; later lines of this run are not kept\n");

    // The log does not make its folder, so a missing one is an error for the caller to handle.
    eng::Status started = eng::Log::StartFile((dir / "missing" / "game.log").string(), 3, 100);
    EXPECT_FALSE(started);
    EXPECT_NE(started.Error().find("cannot write the log file"), std::string::npos);
    // A pipe under the log's name (nothing rotated away) is refused at once, not waited on.
    std::string pipe = (dir / "pipe.log").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    started = eng::Log::StartFile(pipe, 1, 100);
    EXPECT_FALSE(started);
    EXPECT_NE(started.Error().find("not a regular file"), std::string::npos) << started.Error();
}

TEST_F(ServicesTest, TheWriteListenerHearsOfEveryWriteThatSucceeded) {
    std::vector<std::string> heard;
    // The listener holds a reference to the local vector, so it must be taken away again before
    // the test returns.
    eng::Files::SetWriteListener([&](const std::string& path) { heard.push_back(path); });
    const std::string good = (dir / "data" / "a.bin").string();
    EXPECT_TRUE(eng::Files::WriteAtomic(good, "x"));
    // A second write to the same path is heard as well; the listener is told of writes, not of new
    // files.
    EXPECT_TRUE(eng::Files::WriteAtomic(good, "y"));
    // The write to a.bin made its missing folder by default. With MustExist a missing folder is an
    // error instead, and the listener must not hear of it.
    eng::Status missing =
        eng::Files::WriteAtomic((dir / "none" / "b.bin").string(), "x", eng::Files::Folder::MustExist);
    EXPECT_FALSE(missing);
    // The log line names the file; the player's short form says only why.
    EXPECT_NE(missing.Error().find("cannot write " + (dir / "none" / "b.bin").string()), std::string::npos);
    EXPECT_EQ(missing.Brief(), "the folder to save in is missing");
    eng::Files::SetWriteListener(nullptr);
    EXPECT_TRUE(eng::Files::WriteAtomic(good, "z"));
    // Two entries for four writes: the failed one and the one after the listener was removed are
    // absent.
    EXPECT_EQ(heard, (std::vector<std::string>{good, good}));
}
