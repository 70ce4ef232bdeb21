// Runs the zellora-levels program as a designer would.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "engine/ResultValue.h"
#include "persistence/StreamBuilder.h"

namespace zellora {
namespace {

using test::FixturePath;
using test::ReadFile;

// What one run left behind: the exit code and everything written to the two output streams. The
// status is -1 when the program did not exit by itself, for example when a signal ended it.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Turns the bytes of a file into text unchanged, so that output can be compared exactly, final
// newline included.
std::string Slurp(const std::string& path) {
    auto b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

// Gives each test a temporary folder of its own and a way to run the real program in a child
// process. Captured output and written files go into that folder, so one test cannot see what
// another has left.
class LevelsTool : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
        // that ends in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-levels-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Forks, points the child's stdout and stderr at two files and replaces the child with the
    // program, while the parent waits and then reads the files. With files in place of pipes, a
    // long output cannot block the child while the parent sits in waitpid. The next run overwrites
    // both files, so the Result keeps their contents, not their paths.
    Result Run(const std::vector<std::string>& args) {
        std::string out = dir + "/stdout", err = dir + "/stderr";
        pid_t pid = ::fork();
        if (pid == 0) {
            int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            std::string program = std::string(ZELLORA_BINARY_DIR) + "/bin/zellora-levels";
            std::vector<char*> argv{program.data()};
            // execv takes pointers to non-const characters, so it gets the strings of a copy,
            // which must not change or go away before the call.
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            // The null pointer marks the end of the arguments. execv returns only when it fails;
            // _exit then ends the child with 127, without running the exit handlers of the test
            // program it was forked from.
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        Result r;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // WEXITSTATUS means something only if the child exited normally.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Slurp(out);
        r.err = Slurp(err);
        return r;
    }

    std::string dir;
};

TEST_F(LevelsTool, DumpsReferenceStreamsAsTheirJson) {
    // The command comes first, then a fixture name for "dump" or a record type for "dump-record".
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
        // Record fixtures have a prefix: type "Level+Record" is read from
        // "record-Level+Record.bin" and compared with "record-Level+Record.json".
        std::string name = c[0] == "dump" ? c[1] : "record-" + c[1];
        std::vector<std::string> args = {c[0]};
        // "dump-record" wants the type ahead of the file, while "dump" takes the file alone.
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
        // The expected packages come from the reference binary, not from the JSON the tool was
        // given, so an error in reading the JSON cannot hide on both sides.
        PackageList expected =
            test::ValueOf(ReadCatalogue(ReadFile(FixturePath(std::string(name) + ".bin"))));
        PackageList written = test::ValueOf(ReadCatalogue(ReadFile(out)));
        // Stops the test on a difference, since the loop uses one index for both lists.
        ASSERT_EQ(written.size(), expected.size());
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(written[i]->name, expected[i]->name);
            EXPECT_EQ(written[i]->levels.size(), expected[i]->levels.size());
        }
        Result d = Run({"dump", out});
        ASSERT_EQ(d.status, 0);
        // The unnamed stream is destroyed at the end of this statement, so the file is complete
        // before the next run reads it.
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
    // Must be written just as the tool prints it, with the same field order and no spaces, because
    // the dump is compared with it character by character. The null after [0,1] is piece 1.
    const std::string level =
        R"({"key":"k","stage":0,"blocks":[[0,1],null],"fixblocks":null,"width":2,"height":1,"index":[0,1],)"
        R"("isDaily":false,"isFake":false,"fakeCount":0,"isRotate":false,"rotateIndex":null,"realRecord":null})";
    // A null package is followed by a package whose first level is null, so the level above has
    // index 1.
    const std::string text = R"([null,{"key":"k","name":"K","desc":null,"isDaily":false,"levels":[null,)" +
                             level + R"(],"realRecord":null}])" + "\n";
    std::ofstream(dir + "/nulls.json") << text;
    ASSERT_EQ(Run({"write-catalogue", dir + "/nulls.json", dir + "/nulls.bin"}).status, 0);
    Result d = Run({"dump", dir + "/nulls.bin"});
    // Nulls are only noted on stderr; the dump still counts as a success.
    EXPECT_EQ(d.status, 0) << d.err;
    EXPECT_EQ(d.out, text);
    for (const char* note : {"package 0 is null", "level 0 of package \"k\" is null",
                             "piece 1 of level 1 of package \"k\" is null"}) {
        EXPECT_NE(d.err.find(note), std::string::npos) << note << ": " << d.err;
    }
}

TEST_F(LevelsTool, ErrorsAndUsage) {
    // 300 does not fit the range 0 to 255. It is the second number of the first piece, hence the
    // path $[0].levels[0].blocks[0][1] in the message.
    std::ofstream(dir + "/bad.json") << R"([{"key":"k","levels":[{"blocks":[[1,300]]}]}])";
    std::ofstream(dir + "/extra.json") << R"([{"key":"k","colour":3}])";
    std::ofstream(dir + "/broken.json") << R"([{"key":)";
    // A folder in the place of the output file makes the writing fail after the input was read
    // without error.
    std::filesystem::create_directory(dir + "/folder");
    struct Case {
        std::vector<std::string> args;
        // 2 stands for a wrong command line, 1 for a file that cannot be read, understood or
        // written.
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, 2, "usage:"},
        {{"explode"}, 2, "unknown command \"explode\""},
        {{"dump"}, 2, "usage: zellora-levels dump FILE"},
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
        // Errors and usage go to stderr, so a redirected stdout stays empty after a failure.
        EXPECT_EQ(r.out, "") << what;
    }
    // Three of the cases name o.bin as their output, and none may leave it behind when the input
    // is refused.
    EXPECT_FALSE(std::filesystem::exists(dir + "/o.bin"));
}

}  // namespace
}  // namespace zellora
