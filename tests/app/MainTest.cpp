// Runs the zellora program headless, as a player or a designer would start it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {

namespace fs = std::filesystem;

using Outcome = zellora::test::ProgramRun;
const auto Slurp = zellora::test::SlurpText;

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class Game : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zellora-main-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(dir); }

    // `fileLimit` > 0: no file of the run may grow past that many bytes, as on a full disk.
    Outcome Start(const std::vector<std::string>& args, rlim_t fileLimit = 0) {
        std::vector<std::string> all = {"--headless", "--data-dir", dir + "/data"};
        all.insert(all.end(), args.begin(), args.end());
        return zellora::test::RunProgram("zellora", all, dir, 60, [&] {
            ::chdir(dir.c_str());
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The drawn caches of this run stay in its own folder.
            ::setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
            if (fileLimit > 0) {
                // A write past the limit then fails with EFBIG instead of ending the process.
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{fileLimit, fileLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
    }

    std::string Script(const std::string& name, const std::string& text) {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    std::string dir;
};

// The README's promise for every bad value: one line naming it, then the usage, exit status 2.
TEST_F(Game, BadOptionValuesGiveOneLineAndTheUsage) {
    ASSERT_EQ(::mkfifo((dir + "/pipe.png").c_str(), 0644), 0);
    fs::create_directory(dir + "/folder");
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--script", "missing.zscript"}, "--script: missing.zscript: there is no such file"},
        {{"--script", "folder"}, "--script: folder: a folder, not a file"},
        {{"--clock", "2027-13-01 10:00:00"}, "--clock: \"2027-13-01 10:00:00\": month 13 is outside 1-12"},
        {{"--clock", "tomorrow"}, "--clock: "},
        {{"--play", "normal01", "0"}, "--play: the stage \"0\" is not a whole number from 1"},
        {{"--play", "normal01", "two"}, "--play: the stage \"two\" is not a whole number from 1"},
        {{"--play", "no-such-package", "1"}, "--play: no package \"no-such-package\"; packages: "},
        {{"--play", "normal01", "999"}, "--play: \"normal01\" has stages 1 to "},
        {{"--screenshot", "pipe.png"}, "--screenshot: pipe.png is not a regular file"},
        {{"--screenshot", "/dev/full"}, "--screenshot: /dev/full is not a regular file"},
        {{"--screenshot", "folder"}, "--screenshot: folder is a folder"},
        {{"--screenshot", "no/such/folder/shot.png"}, "--screenshot: the folder no/such/folder does not exist"},
        {{"--frame-times", "folder"}, "--frame-times: folder is a folder"},
        {{"--frame-times", "pipe.png"}, "--frame-times: pipe.png is not a regular file"},
        {{"--demo", "--play", "normal01", "1"}, "--demo and --play cannot be used together"},
        {{"--workdir", "work"}, "--workdir goes with --editor"},
        {{"--window-size", "1280"}, "--window-size: \"1280\" is not WIDTHxHEIGHT, each 120 to 16384"},
        {{"--window-size", "0x720"}, "--window-size: \"0x720\" is not WIDTHxHEIGHT"},
        {{"--window-size", "1280x99999"}, "--window-size: \"1280x99999\" is not WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        Outcome r = Start(c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err.rfind("zellora: " + c.line, 0), 0u) << r.err;
        size_t end = r.err.find('\n');
        ASSERT_NE(end, std::string::npos) << r.err;
        EXPECT_EQ(r.err.compare(end + 1, 14, "usage: zellora"), 0) << r.err;
        EXPECT_EQ(Occurrences(r.err, "usage: zellora"), 1u) << r.err;
        EXPECT_EQ(r.out, "");
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device is left as it was";
}

// The headless screen takes the size asked for: the first screen is saved at it.
TEST_F(Game, TheWindowSizeIsTheScreensSize) {
    Outcome r = Start({"--window-size", "1280x720", "--screenshot", "wide.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string png = Slurp(dir + "/wide.png");
    ASSERT_GE(png.size(), 24u);
    // The PNG header's width and height, big-endian.
    auto word = [&png](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(png[at + i]);
        return v;
    };
    EXPECT_EQ(word(16), 1280u);
    EXPECT_EQ(word(20), 720u);
}

// Screenshots are written as every other file is: never into a pipe (which would block), atomically,
// and a write that fails is said, with exit status 1 and no empty file left behind.
TEST_F(Game, ScreenshotsWriteAsEveryFileDoes) {
    // A regular file of that name is replaced by the picture.
    std::ofstream(dir + "/shot.png") << "old";
    Outcome saved = Start({"--screenshot", "shot.png"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(Slurp(dir + "/shot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(dir + "/shot.png.tmp"));

    // A disk that takes no more than a few kilobytes per file: the picture does not fit.
    fs::remove(dir + "/shot.png");
    Outcome full = Start({"--screenshot", "shot.png"}, 16 * 1024);
    EXPECT_EQ(full.status, 1) << full.err;
    EXPECT_NE(full.err.find("zellora: --screenshot: could not write shot.png: File too large"), std::string::npos)
        << full.err;
    EXPECT_FALSE(fs::exists(dir + "/shot.png")) << "no empty or partial picture";
    EXPECT_FALSE(fs::exists(dir + "/shot.png.tmp"));

    // A script's screenshot into a pipe fails at once and the script with it.
    ASSERT_EQ(::mkfifo((dir + "/pipe.png").c_str(), 0644), 0);
    Outcome piped = Start({"--script", Script("pipe.zscript", "wait 0.2\nscreenshot pipe.png\n")});
    EXPECT_EQ(piped.status, 1) << piped.err;
    EXPECT_NE(piped.err.find("could not write pipe.png: not a regular file"), std::string::npos) << piped.err;
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/pipe.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A player's frame times, from the game's loop and from a script's: one line per frame, numbered
// from the first, and the first frame of the game drawn.
TEST_F(Game, FrameTimesHaveOneLinePerFrame) {
    struct Case {
        std::vector<std::string> args;
        size_t leastLines;
    };
    const std::vector<Case> cases = {
        {{"--frames", "5"}, 6},
        {{"--script", Script("wait.zscript", "wait 0.5\n")}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        fs::remove(dir + "/times.txt");
        std::vector<std::string> args = {"--frame-times", "times.txt"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Start(args);
        ASSERT_EQ(r.status, 0) << r.err;
        std::istringstream text(Slurp(dir + "/times.txt"));
        std::string line;
        size_t n = 0;
        int drawnFrames = 0;
        while (std::getline(text, line)) {
            ++n;
            long long frame = 0;
            double ms = -1;
            int drawn = -1;
            char rest = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%lld %lf %d%c", &frame, &ms, &drawn, &rest), 3) << line;
            EXPECT_EQ(frame, static_cast<long long>(n)) << line;
            EXPECT_GE(ms, 0) << line;
            EXPECT_TRUE(drawn == 0 || drawn == 1) << line;
            drawnFrames += drawn;
        }
        EXPECT_GE(n, c.leastLines);
        EXPECT_GE(drawnFrames, 1);
    }
}

// The terminal shows warnings and errors; the log file has every line, and --verbose shows them all.
TEST_F(Game, TheTerminalShowsWarningsAndErrorsOnly) {
    // Past the consent dialog the ad and analytics stand-ins start and log what they do.
    std::string script =
        Script("consent.zscript", "wait 1\ntap ConsentDialog/Panel/AcceptButton\nwait 1\nexpect-page MainPage\n");
    Outcome quiet = Start({"--script", script});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    EXPECT_EQ(quiet.err.find("[verbose]"), std::string::npos) << quiet.err;
    std::string log = Slurp(dir + "/data/zellora.log");
    EXPECT_NE(log.find("[info] zellora "), std::string::npos) << log;
    EXPECT_NE(log.find("[info] Adapter: "), std::string::npos) << log;
    EXPECT_NE(log.find("[info] Stats service started"), std::string::npos) << log;
    EXPECT_NE(log.find("[verbose] "), std::string::npos) << log;

    fs::remove_all(dir + "/data");
    Outcome verbose = Start({"--verbose", "--script", script});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[info] Adapter: "), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("[verbose] "), std::string::npos) << verbose.err;

    Outcome help = Start({"--help"});
    EXPECT_NE(help.out.find("--verbose"), std::string::npos);
    EXPECT_NE(help.out.find("warnings and errors"), std::string::npos) << help.out;
}

// A work folder that is not there (a typing slip, most likely) is made, and said once, on one line.
TEST_F(Game, TheEditorSaysOnceThatItMadeTheWorkFolder) {
    Outcome first = Start({"--editor", "--workdir", "typo", "--frames", "0"});
    if (first.err.find("this build has no editor") != std::string::npos) GTEST_SKIP() << first.err;
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string line = "zellora: --editor: the package folder typo/Assets/LevelData/Level did not exist "
                             "and was created\n";
    EXPECT_EQ(first.err, line);
    EXPECT_TRUE(fs::is_directory(dir + "/typo/Assets/LevelData/Level"));
    Outcome again = Start({"--editor", "--workdir", "typo", "--frames", "0"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
}

// What fails once the options are taken (a catalogue, the editor's folder) is one line naming the
// option and why, with exit status 1 and no usage: the options themselves were right.
TEST_F(Game, StartFailuresAfterTheOptionsAreOneLine) {
    fs::create_directories(dir + "/levels/dailylevel");
    std::ofstream(dir + "/levels/level") << "not read: the daily catalogue fails first";
    std::ofstream(dir + "/file") << "";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--levels", "levels", "--frames", "0"},
         "zellora: --levels: the catalogue cannot be read: levels/dailylevel: a folder, not a file\n"},
        {{"--editor", "--workdir", "file/work", "--frames", "0"},
         "zellora: --editor: cannot use file/work/Assets/LevelData/Level as the package folder: Not a "
         "directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Outcome r = Start(c.args);
        if (r.err.find("this build has no editor") != std::string::npos) continue;
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.err, c.line);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
