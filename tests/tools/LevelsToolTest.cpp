// Runs the zellora-levels program as a designer would.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "editor/PackageText.h"
#include "engine/Files.h"
#include "engine/ResultValue.h"
#include "persistence/StreamBuilder.h"

namespace zellora {
namespace {

using test::FixturePath;
using test::ReadFile;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    auto b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

class LevelsTool : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-levels-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Result Run(const std::vector<std::string>& args) {
        std::string out = dir + "/stdout", err = dir + "/stderr";
        pid_t pid = ::fork();
        if (pid == 0) {
            int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            // A read that blocks ends the run instead of the whole test (the alarm survives exec).
            ::alarm(10);
            std::string program = std::string(ZELLORA_BINARY_DIR) + "/bin/zellora-levels";
            std::vector<char*> argv{program.data()};
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        Result r;
        int status = 0;
        ::waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Slurp(out);
        r.err = Slurp(err);
        return r;
    }

    std::string Package(const std::string& name) const { return dir + "/Assets/LevelData/Level/" + name + ".txt"; }
    void WritePackage(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir + "/Assets/LevelData/Level");
        std::ofstream(Package(name), std::ios::binary) << text;
    }

    std::string dir;
};

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(LevelsTool, DumpsReferenceStreamsAsTheirJson) {
    const std::vector<std::vector<std::string>> cases = {
        {"dump", "catalogue-empty"},
        {"dump", "catalogue-strings"},
        {"dump", "catalogue-large"},
        {"dump-record", "Level+Record"},
        {"dump-record", "Package+Record"},
        {"dump-record", "InventoryItem"},
        {"dump-record", "GameInfoManager+OptionRecord"},
        {"dump-record", "GameInfoManager+GameInfoRecord"},
    };
    for (const auto& c : cases) {
        std::string name = c[0] == "dump" ? c[1] : "record-" + c[1];
        std::vector<std::string> args = {c[0]};
        if (c[0] == "dump-record") args.push_back(c[1]);
        args.push_back(FixturePath(name + ".bin"));
        Result r = Run(args);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(r.out, Slurp(FixturePath(name + ".json"))) << name;
        EXPECT_EQ(r.err, "") << name;
    }
}

// JSON to catalogue and back: the same packages as the reference stream, and writing what was
// dumped gives the same bytes again.
TEST_F(LevelsTool, WriteCatalogueRoundTrips) {
    for (const char* name : {"catalogue-strings", "catalogue-large"}) {
        std::string out = dir + "/out.bin";
        Result w = Run({"write-catalogue", FixturePath(std::string(name) + ".json"), out});
        ASSERT_EQ(w.status, 0) << w.err;
        PackageList expected =
            test::ValueOf(ReadCatalogue(ReadFile(FixturePath(std::string(name) + ".bin"))));
        PackageList written = test::ValueOf(ReadCatalogue(ReadFile(out)));
        ASSERT_EQ(written.size(), expected.size());
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(written[i]->name, expected[i]->name);
            EXPECT_EQ(written[i]->levels.size(), expected[i]->levels.size());
        }
        Result d = Run({"dump", out});
        ASSERT_EQ(d.status, 0);
        std::ofstream(dir + "/again.json") << d.out;
        ASSERT_EQ(Run({"write-catalogue", dir + "/again.json", dir + "/again.bin"}).status, 0);
        EXPECT_EQ(ReadFile(dir + "/again.bin"), ReadFile(out)) << name;
    }
}

// Nulls survive the round trip exactly: the reference JSON, null strings and arrays included, is
// dumped back unchanged; a null package, level or piece is printed as null and named on stderr.
TEST_F(LevelsTool, WriteCatalogueKeepsNulls) {
    for (const char* name : {"catalogue-strings", "catalogue-large"}) {
        std::string out = dir + "/exact.bin";
        ASSERT_EQ(Run({"write-catalogue", FixturePath(std::string(name) + ".json"), out}).status, 0);
        Result d = Run({"dump", out});
        EXPECT_EQ(d.status, 0) << d.err;
        EXPECT_EQ(d.out, Slurp(FixturePath(std::string(name) + ".json"))) << name;
    }
    const std::string level =
        R"({"key":"k","stage":0,"blocks":[[0,1],null],"fixblocks":null,"width":2,"height":1,"index":[0,1],)"
        R"("isDaily":false,"isFake":false,"fakeCount":0,"isRotate":false,"rotateIndex":null,"realRecord":null})";
    const std::string text = R"([null,{"key":"k","name":"K","desc":null,"isDaily":false,"levels":[null,)" +
                             level + R"(],"realRecord":null}])" + "\n";
    std::ofstream(dir + "/nulls.json") << text;
    ASSERT_EQ(Run({"write-catalogue", dir + "/nulls.json", dir + "/nulls.bin"}).status, 0);
    Result d = Run({"dump", dir + "/nulls.bin"});
    EXPECT_EQ(d.status, 0) << d.err;
    EXPECT_EQ(d.out, text);
    for (const char* note : {"package 0 is null", "level 0 of package \"k\" is null",
                             "piece 1 of level 1 of package \"k\" is null"}) {
        EXPECT_NE(d.err.find(note), std::string::npos) << note << ": " << d.err;
    }
}

TEST_F(LevelsTool, ErrorsAndUsage) {
    std::ofstream(dir + "/bad.json") << R"([{"key":"k","levels":[{"blocks":[[1,300]]}]}])";
    std::ofstream(dir + "/extra.json") << R"([{"key":"k","colour":3}])";
    std::ofstream(dir + "/broken.json") << R"([{"key":)";
    std::filesystem::create_directory(dir + "/folder");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, 2, "Usage:"},
        {{"explode"}, 2, "unknown command \"explode\""},
        {{"dump"}, 2, "Usage: zellora-levels dump FILE"},
        {{"dump-record", "Level", FixturePath("record-Level+Record.bin")},
         2,
         "unknown record type \"Level\""},
        {{"dump", dir + "/missing.bin"}, 1, "cannot read " + dir + "/missing.bin"},
        {{"dump", FixturePath("record-Level+Record.bin")},
         1,
         "not a catalogue: the root object is class Level+Record"},
        {{"dump", FixturePath("catalogue-empty.json")}, 1, "offset 0: not a binary object stream"},
        {{"dump-record", "InventoryItem", FixturePath("record-Level+Record.bin")},
         1,
         "not a InventoryItem record"},
        {{"write-catalogue", dir + "/bad.json", dir + "/o.bin"},
         1,
         "$[0].levels[0].blocks[0][1]: expected an integer from 0 to 255"},
        {{"write-catalogue", dir + "/extra.json", dir + "/o.bin"}, 1, "$[0]: unknown field \"colour\""},
        {{"write-catalogue", dir + "/broken.json", dir + "/o.bin"}, 1, "not valid JSON"},
        {{"write-catalogue", FixturePath("catalogue-empty.json"), dir + "/folder"},
         1,
         "cannot write " + dir + "/folder"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << what << ": " << r.err;
        EXPECT_EQ(r.out, "") << what;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/o.bin"));
}

// Only the fields whose options are given change; the others keep what the file holds.
TEST_F(LevelsTool, InfoChangesOnlyTheFieldsGiven) {
    struct Case {
        std::vector<std::string> options;
        std::string name;
        std::string desc;
    };
    const std::vector<Case> cases = {
        {{"--name", "New name"}, "New name", "Old text"},
        {{"--desc", "New text"}, "Old name", "New text"},
        {{"--name", "New name", "--desc", "New text"}, "New name", "New text"},
        // Given empty, a field is cleared (written as null), as the editor's empty field does.
        {{"--desc", ""}, "Old name", ""},
    };
    const std::string level = R"({"key":"p","stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[0]);
        WritePackage("p", R"({"key":"p","name":"Old name","desc":"Old text","levels":[)" + level + "]}");
        std::vector<std::string> args = {"info", "--package", "p", "--workdir", dir};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        zellora::Package p = test::ValueOf(ReadPackageFile(Package("p")));
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.desc, c.desc);
        EXPECT_EQ(p.levels.size(), 1u);
    }
    // Neither option: nothing to do, and the file is not touched.
    WritePackage("p", R"({"key":"p","name":"Old name","desc":"Old text","levels":[]})");
    std::string before = Slurp(Package("p"));
    Result r = Run({"info", "--package", "p", "--workdir", dir});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("give --name, --desc or both"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(Package("p")), before);
}

// Every input goes through the game's own read: a device or a pipe is refused at once (a pipe with
// no writer would block for ever), and so is a file larger than the game reads.
TEST_F(LevelsTool, InputsAreReadWithTheGamesLimits) {
    std::string fifo = dir + "/pipe", big = dir + "/big";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    {
        // Sparse: no disk space is taken.
        int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(eng::Files::kDefaultReadLimit) + 1), 0);
        ::close(fd);
    }
    struct Input {
        std::string path;
        std::string why;
    };
    const std::vector<Input> inputs = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {big, "larger than " + std::to_string(eng::Files::kDefaultReadLimit) + " bytes"},
    };
    for (const Input& input : inputs) {
        const std::vector<std::vector<std::string>> commands = {
            {"check", input.path},
            {"dump", input.path},
            {"dump-record", "Level+Record", input.path},
            {"write-catalogue", input.path, dir + "/out.bin"},
            {"generate", "--package", "P", "--workdir", dir, "--board", input.path},
        };
        for (const auto& args : commands) {
            SCOPED_TRACE(args[0] + " " + input.path);
            Result r = Run(args);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(input.path + ": " + input.why), std::string::npos) << r.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
    EXPECT_FALSE(std::filesystem::exists(Package("P")));
}

// A wrong argument is one line naming it, then the command's usage once, and exit status 2.
TEST_F(LevelsTool, WrongArgumentsGiveTheUsageOnce) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"generate", "--count", "2"}, "generate: --package is required"},
        {{"generate", "--package", "P", "--width", "a:b"}, "generate: --width a:b is not a valid value"},
        {{"generate", "--package", "P", "--frobnicate", "1"}, "generate: unknown option --frobnicate"},
        {{"generate", "--package", "P", "--at", "0"}, "generate: --at 0 is not a valid value"},
        {{"info", "--package"}, "info: --package needs a value"},
        {{"check", "--limit", "0", "x"}, "check: --limit needs a positive number"},
        {{"check"}, "check: name at least one FILE"},
        {{"build-catalogue", "--normal", "a"}, "build-catalogue: --normal, --daily and --out are all needed"},
        {{"dump"}, "dump: expected 1 argument, got 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        if (args[0] == "generate") args.insert(args.end(), {"--workdir", dir});
        Result r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(Occurrences(r.err, "Usage: zellora-levels " + args[0]), 1u) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Package("P")));
}

// --at counts from 1 as the editor page does; the package file is read before any level is made,
// so a file that cannot take them or a position past its end stops the run with nothing made.
TEST_F(LevelsTool, GenerateChecksThePackageFirstAndCountsFromOne) {
    auto generate = [&](std::vector<std::string> more) {
        std::vector<std::string> args = {"generate", "--package", "P",   "--workdir", dir,  "--width",
                                         "4",        "--height",  "3",   "--tiles",   "2:4", "--pieces",
                                         "4",        "--seed",    "11"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    };
    Result first = generate({"--count", "2"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("generate: 2 levels into"), std::string::npos) << first.out;
    zellora::Package before = test::ValueOf(ReadPackageFile(Package("P")));
    ASSERT_EQ(before.levels.size(), 2u);

    struct Case {
        std::string at;
        // Where the new level stands in the file, from 0.
        size_t made;
    };
    for (const Case& c : std::vector<Case>{{"1", 0}, {"2", 1}, {"3", 2}}) {
        SCOPED_TRACE("--at " + c.at);
        WritePackage("P", PackageToText(before));
        Result r = generate({"--seed", "12", "--at", c.at});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("generate: 1 level into"), std::string::npos) << r.out;
        zellora::Package after = test::ValueOf(ReadPackageFile(Package("P")));
        ASSERT_EQ(after.levels.size(), 3u);
        for (size_t i = 0, old = 0; i < 3; ++i) {
            EXPECT_EQ(after.levels[i]->stage, static_cast<int32_t>(i));
            if (i == c.made) continue;
            EXPECT_EQ(after.levels[i]->blocks, before.levels[old]->blocks) << "position " << i;
            ++old;
        }
    }

    WritePackage("P", PackageToText(before));
    std::string whole = Slurp(Package("P"));
    Result past = generate({"--at", "4"});
    EXPECT_EQ(past.status, 2);
    EXPECT_NE(past.err.find("--at 4 is past the end: the package has 2 levels, so positions are 1 to 3"),
              std::string::npos)
        << past.err;

    // A package file cut short: said at once, nothing made, nothing written.
    WritePackage("P", whole.substr(0, whole.size() / 2));
    std::string cut = Slurp(Package("P"));
    Result truncated = generate({});
    EXPECT_EQ(truncated.status, 1);
    EXPECT_NE(truncated.err.find("not a package file"), std::string::npos) << truncated.err;
    EXPECT_NE(truncated.err.find("no level was made and the file is left as it is"), std::string::npos)
        << truncated.err;
    EXPECT_EQ(truncated.err.find("stopped after"), std::string::npos) << truncated.err;
    EXPECT_EQ(Slurp(Package("P")), cut);
}

// The plural follows the count; a range whose ends meet is one number.
TEST_F(LevelsTool, CountsAreWrittenRight) {
    const std::string level = R"({"key":"p","stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]})";
    WritePackage("one", R"({"key":"one","levels":[)" + level + "]}");
    Result check = Run({"check", Package("one")});
    EXPECT_NE(check.out.find("check: 1 level, 0 with problems"), std::string::npos) << check.out;

    Result refused = Run({"generate", "--package", "H", "--workdir", dir, "--width", "5", "--height", "5",
                          "--holes", "0", "--tiles", "1:2", "--pieces", "5"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("any board of 5 x 5 cells (25 free cells)"), std::string::npos) << refused.err;
    // A column of three cells is filled by a pair and a single two ways: never unique.
    Result hopeless = Run({"generate", "--package", "H", "--workdir", dir, "--width", "1", "--height", "3",
                           "--holes", "0", "--tiles", "1:2", "--pieces", "2", "--unique"});
    EXPECT_EQ(hopeless.status, 1);
    EXPECT_NE(hopeless.err.find("stopped after 0 of 1 level ("), std::string::npos) << hopeless.err;
}

// --help is the manual page's source: each usage line stands alone in the form its maker reads as
// the synopsis, and the page built from it keeps one line per command.
TEST_F(LevelsTool, UsageLinesStayLinesInTheManualPage) {
    Result help = Run({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::vector<std::string> commands = {"dump",     "dump-record", "write-catalogue", "generate",
                                               "info",     "check",       "build-catalogue"};
    EXPECT_EQ(help.out.rfind("Usage: zellora-levels COMMAND ARGUMENTS...\n", 0), 0u) << help.out;
    for (const std::string& c : commands)
        EXPECT_NE(help.out.find("\n   or: zellora-levels " + c + " "), std::string::npos) << c;
    EXPECT_NE(help.out.find("[--at POSITION]"), std::string::npos);
    EXPECT_NE(help.out.find("counted from 1"), std::string::npos);

    std::string page = std::string(ZELLORA_BINARY_DIR) + "/man/zellora-levels.1.gz";
    if (!std::filesystem::exists(page)) GTEST_SKIP() << "no manual pages in this build (no help2man)";
    std::string roff;
    if (std::FILE* in = ::popen(("gzip -dc '" + page + "'").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) roff.append(buffer, n);
        ::pclose(in);
    }
    size_t synopsis = roff.find(".SH SYNOPSIS"), description = roff.find(".SH DESCRIPTION");
    ASSERT_NE(synopsis, std::string::npos) << roff;
    std::string lines = roff.substr(synopsis, description - synopsis);
    // One ".B zellora-levels" per usage line, each after a line break.
    EXPECT_EQ(Occurrences(lines, ".B zellora-levels\n"), commands.size() + 1) << lines;
    EXPECT_EQ(Occurrences(lines, ".br\n"), commands.size()) << lines;
}

}  // namespace
}  // namespace zellora
