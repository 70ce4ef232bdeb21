// Runs the zellora-levels program as a designer would.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CatalogueStream.h"
#include "editor/PackageText.h"
#include "engine/Files.h"
#include "engine/ResultValue.h"
#include "persistence/StreamBuilder.h"
#include "persistence/nrbf/Writer.h"
#include "RunProgram.h"

namespace zellora {
namespace {

using test::FixturePath;
using test::ReadFile;

using Result = test::ProgramRun;

// Keeps each byte as it is, line ends included, so files can be compared exactly with what the
// program printed.
std::string Slurp(const std::string& path) {
    auto b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

// Gives each test a new folder of its own, which is also handed to every run of the program.
// Package files go where the program looks for them under --workdir, so a test can prepare one
// with WritePackage, run a command on it and read the result back from the same path.
class LevelsTool : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters in place, so it needs a buffer
        // that may be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "zellora-levels-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Result Run(const std::vector<std::string>& args) { return test::RunProgram("zellora-levels", args, dir, 10); }

    std::string Package(const std::string& name) const { return dir + "/Assets/LevelData/Level/" + name + ".txt"; }
    void WritePackage(const std::string& name, const std::string& text) {
        // A file stream does not create missing folders.
        std::filesystem::create_directories(dir + "/Assets/LevelData/Level");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the program is started. The other tests write their input files in the same way.
        std::ofstream(Package(name), std::ios::binary) << text;
    }

    std::string dir;
};

// Counts overlapping matches too, because the search goes on one character after the last match:
// "aa" is found twice in "aaa".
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
        // A catalogue's name is its file name as it stands, while the record type InventoryItem is
        // kept in record-InventoryItem.bin and .json.
        std::string name = c[0] == "dump" ? c[1] : "record-" + c[1];
        std::vector<std::string> args = {c[0]};
        // The type comes before the file, because the stream is checked against the type asked
        // for.
        if (c[0] == "dump-record") args.push_back(c[1]);
        args.push_back(FixturePath(name + ".bin"));
        Result r = Run(args);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(r.out, Slurp(FixturePath(name + ".json"))) << name;
        EXPECT_EQ(r.err, "") << name;
    }
}

// A catalogue build-catalogue could have made, in canonical JSON: package "k" with two sound
// levels (each a 3 x 1 board of two pieces).
std::string SoundLevel(int stage) {
    // The order of the fields and the lack of spaces matter: the program's output is compared with
    // this text byte for byte.
    return R"({"key":"k","stage":)" + std::to_string(stage) +
           R"(,"blocks":[[0,1],[2]],"fixblocks":[],"width":3,"height":1,"index":[1,0],"isDaily":false,)"
           R"("isFake":false,"fakeCount":0,"isRotate":false,"rotateIndex":[],"realRecord":null})";
}
// The stages 0 and 1 match the positions of the levels, as write-catalogue demands. The line break
// at the end belongs to the text, since the dump prints one as well.
const std::string kSoundCatalogue =
    R"([{"key":"k","name":"K","desc":"two levels","isDaily":false,"levels":[)" + SoundLevel(0) + "," +
    SoundLevel(1) + R"(],"realRecord":null}])" + "\n";

// JSON to catalogue and back: the same packages as the reference stream, and writing what was
// dumped gives the same bytes again.
TEST_F(LevelsTool, WriteCatalogueRoundTrips) {
    std::ofstream(dir + "/sound.json") << kSoundCatalogue;
    for (const std::string& json : {FixturePath("catalogue-strings.json"), dir + "/sound.json"}) {
        std::string out = dir + "/out.bin";
        Result w = Run({"write-catalogue", json, out});
        // The later steps read this file, so there is no point in going on without it.
        ASSERT_EQ(w.status, 0) << w.err;
        Result d = Run({"dump", out});
        ASSERT_EQ(d.status, 0);
        EXPECT_EQ(d.out, Slurp(json));
        std::ofstream(dir + "/again.json") << d.out;
        ASSERT_EQ(Run({"write-catalogue", dir + "/again.json", dir + "/again.bin"}).status, 0);
        // Equal bytes show that the dump left out nothing that the writer stores.
        EXPECT_EQ(ReadFile(dir + "/again.bin"), ReadFile(out)) << json;
    }
    // So far the tool's writing was checked by its own dump. Here the names are read directly from
    // the new stream and from the reference one and set side by side.
    PackageList expected = test::ValueOf(ReadCatalogue(ReadFile(FixturePath("catalogue-strings.bin"))));
    Run({"write-catalogue", FixturePath("catalogue-strings.json"), dir + "/strings.bin"});
    PackageList written = test::ValueOf(ReadCatalogue(ReadFile(dir + "/strings.bin")));
    // The loop below indexes both lists by one counter, so their lengths have to agree first.
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i]->name, expected[i]->name);
}

// Null strings and arrays survive the round trip exactly (they read as empty ones). Null
// entries, which write-catalogue refuses, are still dumped as null and named on stderr.
TEST_F(LevelsTool, DumpAndWriteCatalogueKeepNulls) {
    // Each replacement changes the first match alone. The first level gets the null arrays and the
    // second keeps its empty ones, so the dump has to tell the two apart within one file.
    std::string text = kSoundCatalogue;
    for (auto [from, to] : {std::pair{R"("desc":"two levels")", R"("desc":null)"},
                            std::pair{R"("fixblocks":[])", R"("fixblocks":null)"},
                            std::pair{R"("rotateIndex":[])", R"("rotateIndex":null)"}})
        text.replace(text.find(from), std::string(from).size(), to);
    std::ofstream(dir + "/nulls.json") << text;
    ASSERT_EQ(Run({"write-catalogue", dir + "/nulls.json", dir + "/nulls.bin"}).status, 0);
    Result d = Run({"dump", dir + "/nulls.bin"});
    EXPECT_EQ(d.status, 0) << d.err;
    EXPECT_EQ(d.out, text);

    // The program will not write null entries, so the stream with them is made here: the catalogue
    // is read, turned into an object graph, changed there and written with the library's own
    // writer.
    PackageList catalogue = test::ValueOf(ReadCatalogue(ReadFile(dir + "/nulls.bin")));
    // Both additions make room for nulls. The empty package in front gives up its slot, and the
    // copied level brings "k" to three levels, of which the first is overwritten.
    catalogue.insert(catalogue.begin(), std::make_shared<zellora::Package>());
    catalogue[1]->levels.push_back(std::make_shared<Level>(*catalogue[1]->levels[0]));
    nrbf::Graph g = test::ValueOf(CatalogueGraph(catalogue));
    // Finds the nth array, from 0, whose elements are of the given class, in the order of the
    // graph's nodes. The countdown stands last in the condition, so it runs for matching arrays
    // and not for the other nodes. The result refers into the graph, so a change made through it
    // is what gets written.
    auto array = [&](std::string_view element, size_t nth) -> nrbf::Node& {
        for (auto& n : g.nodes) {
            if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).element.className == element &&
                nth-- == 0)
                return n;
        }
        throw std::logic_error("no such array");
    };
    // Slot 0 is the empty package added in front.
    g.Values(array("Package", 0))[0] = nrbf::Value::Null();
    // Array 0 of levels belongs to that empty package, so number 1 is the list of "k".
    g.Values(array("Level", 1))[0] = nrbf::Value::Null();
    // The pieces of the second level (the first is left out already).
    size_t jagged = 0;
    // The counter goes up for jagged arrays alone, as the conditions before it are tested first.
    // It is 1 at the second level's blocks, and slot 1 there is the piece "piece 1 of level 1"
    // refers to.
    for (auto& n : g.nodes) {
        if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).kind == nrbf::ArrayKind::Jagged &&
            jagged++ == 1)
            g.Values(n)[1] = nrbf::Value::Null();
    }
    auto bytes = test::ValueOf(nrbf::Write(g));
    std::ofstream(dir + "/entries.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    d = Run({"dump", dir + "/entries.bin"});
    EXPECT_EQ(d.status, 0) << d.err;
    // Searching backwards from position 0 can match at the start and nowhere else, so this tests
    // what the output begins with.
    EXPECT_EQ(d.out.rfind("[null,", 0), 0u) << d.out;
    // The notes count from 0 in the stored lists, nulls included: the level after the null one is
    // still level 1.
    for (const char* note : {"package 0 is null", "level 0 of package \"k\" is null",
                             "piece 1 of level 1 of package \"k\" is null"}) {
        EXPECT_NE(d.err.find(note), std::string::npos) << note << ": " << d.err;
    }
}

// write-catalogue refuses what build-catalogue refuses, naming where, and writes nothing.
TEST_F(LevelsTool, WriteCatalogueRefusesWhatTheBuildRefuses) {
    using nlohmann::json;
    // Stays unchanged; every case works on a copy, so each one differs from a sound catalogue by
    // its own change.
    const json sound = json::parse(kSoundCatalogue);
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string message;
    };
    // The first two cases take the far end and the nearest miss of one rule: levels[1] must have
    // stage 1, so 2147483647 and 2 are both refused.
    const std::vector<Case> cases = {
        {"the largest stage", [](json& j) { j[0]["levels"][1]["stage"] = 2147483647; },
         "$[0].levels[1] (package \"k\"): stage 2147483647 is not the level's position 1"},
        {"a stage one past", [](json& j) { j[0]["levels"][1]["stage"] = 2; },
         "$[0].levels[1] (package \"k\"): stage 2 is not the level's position 1"},
        {"a board too large", [](json& j) { j[0]["levels"][0]["height"] = 257; },
         "$[0].levels[0] (package \"k\"): height 257 is not 1 to 256"},
        {"too many decoys",
         [](json& j) {
             // The level has two pieces and the message allows 0 to 1 decoys, so 2 is the smallest
             // count that is too large.
             j[0]["levels"][0]["isFake"] = true;
             j[0]["levels"][0]["fakeCount"] = 2;
         },
         "fakeCount 2 is not 0 to 1"},
        {"overlapping pieces", [](json& j) { j[0]["levels"][0]["blocks"][1] = {1}; },
         "$[0].levels[0] (package \"k\"): not sound: cell 1 is covered by pieces 0 and 1"},
        {"a null package", [](json& j) { j.push_back(nullptr); },
         "$[1]: a null package, which the game leaves out"},
        {"a null level", [](json& j) { j[0]["levels"][0] = nullptr; },
         "$[0].levels[0] (package \"k\"): a null level, which the game leaves out"},
        {"a null piece", [](json& j) { j[0]["levels"][1]["blocks"][0] = nullptr; },
         "$[0].levels[1] (package \"k\"): blocks[0] is null, and the game leaves the level out"},
        {"two packages shown by one name",
         [](json& j) {
             // The key is changed in the package and in its levels, so that the shared name "K" is
             // the one clash left. The progress file is named after it, hence Package+RecordK.bin
             // for both.
             j.push_back(j[0]);
             j[1]["key"] = "k2";
             for (auto& l : j[1]["levels"]) l["key"] = "k2";
         },
         "package \"k\" and package \"k2\" are both shown as \"K\" and keep their progress in one file, "
         "Package+RecordK.bin"},
        {"levels of two packages in one file",
         [](json& j) {
             // A level's progress file is named after the level's own key and its stage: key "k1"
             // and stage 0 give Level+Recordk10.bin. Both levels get that key, while the package
             // names "K" and "K1" stay different so that the package files do not clash.
             j.push_back(j[0]);
             j[1]["key"] = "k1";
             j[1]["name"] = "K1";
             j[1]["levels"] = {j[0]["levels"][0]};
             j[1]["levels"][0]["key"] = "k1";
             j[0]["levels"][0]["key"] = "k1";
         },
         "package \"k\" level 1 (stage 0) and package \"k1\" level 1 (stage 0) keep their progress in one "
         "file, Level+Recordk10.bin"},
    };
    for (const Case& c : cases) {
        json j = sound;
        c.change(j);
        std::ofstream(dir + "/in.json") << j.dump();
        Result r = Run({"write-catalogue", dir + "/in.json", dir + "/o.bin"});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find("in.json: not written: "), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        // All cases use the same output path, so a file written by one of them would make the
        // later ones fail here as well.
        EXPECT_FALSE(std::filesystem::exists(dir + "/o.bin")) << c.what;
    }
    // The reference streams' random levels are printed as stored but not written back.
    Result large = Run({"write-catalogue", FixturePath("catalogue-large.json"), dir + "/o.bin"});
    // Kept apart from the table, since its input is a reference file and not a change to the sound
    // catalogue.
    EXPECT_EQ(large.status, 1);
    EXPECT_NE(large.err.find("$[0].levels[0] (package \"pkg0\"): stage 1 is not the level's position 0"),
              std::string::npos)
        << large.err;
}

TEST_F(LevelsTool, ErrorsAndUsage) {
    std::ofstream(dir + "/bad.json") << R"([{"key":"k","levels":[{"blocks":[[1,300]]}]}])";
    std::ofstream(dir + "/extra.json") << R"([{"key":"k","colour":3}])";
    std::ofstream(dir + "/broken.json") << R"([{"key":)";
    // A folder in the place of the output file stops the write for any user; file permissions
    // would not stop root.
    std::filesystem::create_directory(dir + "/folder");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 stands for a wrong command line and 1 for a file that cannot be read, understood or
    // written.
    const std::vector<Case> cases = {
        {{}, 2, "Usage:"},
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
        // With no arguments there is no first one to take as the label.
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << what << ": " << r.err;
        // Messages belong on stderr, so output sent to a file or a pipe does not get mixed with
        // them.
        EXPECT_EQ(r.out, "") << what;
    }
    // The write-catalogue cases that name this file all fail, so one look at the end is enough.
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
    // A column of three cells, filled by a piece of two and a piece of one.
    const std::string level = R"({"key":"p","stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[0]);
        // Written anew for each case, so that no case sees the change made by the one before.
        WritePackage("p", R"({"key":"p","name":"Old name","desc":"Old text","levels":[)" + level + "]}");
        std::vector<std::string> args = {"info", "--package", "p", "--workdir", dir};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        zellora::Package p = test::ValueOf(ReadPackageFile(Package("p")));
        EXPECT_EQ(p.name, c.name);
        // A description stored as null reads back as an empty string, so the cleared case compares
        // equal to "".
        EXPECT_EQ(p.desc, c.desc);
        // Changing the texts must not cost the package its level.
        EXPECT_EQ(p.levels.size(), 1u);
    }
    // Neither option: nothing to do, and the file is not touched.
    WritePackage("p", R"({"key":"p","name":"Old name","desc":"Old text","levels":[]})");
    std::string before = Slurp(Package("p"));
    Result r = Run({"info", "--package", "p", "--workdir", dir});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("give --name, --desc or both"), std::string::npos) << r.err;
    // Compared byte by byte: rewriting the same content in another layout would count as touching
    // it.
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
        // One byte over the limit is the smallest size that has to be refused.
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
        // Each command is run with each input. For generate the input is the board file, since its
        // package file is found by name.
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
            // The path and the reason are looked for together, so the message has to name the
            // right file.
            EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(input.path + ": " + input.why), std::string::npos) << r.err;
        }
    }
    // These are the two files that write-catalogue and generate would have made.
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
    EXPECT_FALSE(std::filesystem::exists(Package("P")));
}

// A wrong argument is one line naming the command and the option, then the command's usage once,
// and exit status 2; --help is the command's usage and options on stdout.
TEST_F(LevelsTool, WrongArgumentsGiveTheUsageOnce) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The messages leave out the program's name, which the check of the first line puts in front.
    // Each case has one mistake, so there is no question which is reported.
    const std::vector<Case> cases = {
        {{"generate", "--count", "2"}, "generate: --package is required"},
        {{"generate", "--package", "P", "--width", "a:b"},
         "generate: --width: \"a:b\" is not MIN:MAX or one whole number"},
        {{"generate", "--package", "P", "--frobnicate", "1"}, "generate: unknown option --frobnicate"},
        {{"generate", "--package", "P", "--at", "0"}, "generate: --at: \"0\" is not a position from 1"},
        {{"generate", "--package", "P", "--seed", "-1"},
         "generate: --seed: \"-1\" is not a whole number from 0 to 4294967295"},
        {{"generate", "--package", "P", "stray"}, "generate: unexpected argument \"stray\""},
        {{"generate", "--rotate=1", "--package", "P"}, "generate: --rotate takes no value"},
        {{"info", "--package"}, "info: --package needs NAME"},
        {{"info", "--package", "P", "--bogus"}, "info: unknown option --bogus"},
        {{"check", "--limit", "0", "x"}, "check: --limit: \"0\" is not a whole number from 1"},
        {{"check", "--limit"}, "check: --limit needs N"},
        {{"check", "--bogus", "x"}, "check: unknown option --bogus"},
        {{"check"}, "check: expected FILE..., got 0 arguments"},
        {{"build-catalogue", "--normal", "a"}, "build-catalogue: --daily is required"},
        {{"build-catalogue", "--out"}, "build-catalogue: --out needs DIR"},
        {{"dump"}, "dump: expected FILE, got 0 arguments"},
        {{"dump", "a", "b"}, "dump: expected FILE, got 2 arguments"},
        {{"dump", "--bogus", "a"}, "dump: unknown option --bogus"},
        {{"dump-record", "Level+Record"}, "dump-record: expected TYPE FILE, got 1 argument"},
        {{"write-catalogue", "--out", "a", "b"}, "write-catalogue: unknown option --out"},
        {{"endless", "--mode", "normal"}, "endless: --difficulty is required"},
        {{"endless", "--mode", "daily", "--difficulty", "easy"},
         "endless: --mode: \"daily\" is not normal, fake or rotate"},
        {{"endless", "--difficulty"}, "endless: --difficulty needs easy|medium|hard|expert"},
        {{"code"}, "code: expected CODE, got 0 arguments"},
        {{"code", "--seed", "1"}, "code: unknown option --seed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        // If a wrong argument were accepted by mistake, the package would land in the test's
        // folder. It is added at the end, so the arguments of the case keep their order.
        if (args[0] == "generate") args.insert(args.end(), {"--workdir", dir});
        Result r = Run(args);
        EXPECT_EQ(r.status, 2);
        // The whole first line is compared, so nothing may follow the message on it.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "zellora-levels " + c.message) << r.err;
        EXPECT_EQ(Occurrences(r.err, "usage: zellora-levels " + args[0]), 1u) << r.err;
        // The usage has to begin right after the first line break, with nothing in between.
        EXPECT_EQ(r.err.find("usage: zellora-levels " + args[0]), r.err.find('\n') + 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Package("P")));

    // --help anywhere among a command's arguments, even with mistakes after it: the usage and
    // every option, on stdout, and nothing done.
    const std::vector<std::vector<std::string>> helps = {
        {"dump", "--help"},
        {"dump-record", "--help"},
        {"write-catalogue", "x", "--help"},
        {"generate", "--package", "P", "--help", "--bogus"},
        {"info", "--help"},
        {"check", "--strict", "--help"},
        {"build-catalogue", "--help"},
        {"endless", "--help"},
        {"code", "--help"},
    };
    for (const auto& args : helps) {
        SCOPED_TRACE(args[0]);
        Result r = Run(args);
        EXPECT_EQ(r.status, 0);
        // The space after the name tells the commands apart: "dump " does not match the usage of
        // dump-record.
        EXPECT_EQ(r.out.rfind("usage: zellora-levels " + args[0] + " ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("\nOptions:\n  --help "), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
    Result help = Run({"generate", "--help"});
    // An option in the list starts a line after two spaces, unlike its mention in the usage line.
    for (const char* option : {"--package NAME", "--count N", "--at POSITION", "--unique", "--workdir DIR"})
        EXPECT_NE(help.out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    EXPECT_FALSE(std::filesystem::exists(Package("P")));
}

// --at counts from 1 as the editor page does; the package file is read before any level is made,
// so a file that cannot take them or a position past its end stops the run with nothing made.
TEST_F(LevelsTool, GenerateChecksThePackageFirstAndCountsFromOne) {
    // Runs generate on a board of 4 x 3, which is 12 cells, with four pieces of 2 to 4 tiles that
    // can take 8 to 16 cells together. The arguments of the caller go last, so one of them may
    // give --seed a second time.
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
    // The two levels made here are what every later result is compared with.
    zellora::Package before = test::ValueOf(ReadPackageFile(Package("P")));
    ASSERT_EQ(before.levels.size(), 2u);

    struct Case {
        std::string at;
        // Where the new level stands in the file, from 0.
        size_t made;
    };
    // With two levels in the file the positions are 1 to 3: 1 puts the new level in front, 2
    // between the old ones and 3 after them.
    for (const Case& c : std::vector<Case>{{"1", 0}, {"2", 1}, {"3", 2}}) {
        SCOPED_TRACE("--at " + c.at);
        // Each run adds a level, so the file goes back to two levels first.
        WritePackage("P", PackageToText(before));
        Result r = generate({"--seed", "12", "--at", c.at});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("generate: 1 level into"), std::string::npos) << r.out;
        zellora::Package after = test::ValueOf(ReadPackageFile(Package("P")));
        ASSERT_EQ(after.levels.size(), 3u);
        // Walks the new list with i and the old one with old, leaving out the new level. For --at
        // 2, position 0 is compared with old level 0, position 1 is skipped and position 2 is
        // compared with old level 1.
        for (size_t i = 0, old = 0; i < 3; ++i) {
            // The stages are numbered through again after the insertion, so a moved level changes
            // its stage and keeps its blocks.
            EXPECT_EQ(after.levels[i]->stage, static_cast<int32_t>(i));
            if (i == c.made) continue;
            EXPECT_EQ(after.levels[i]->blocks, before.levels[old]->blocks) << "position " << i;
            ++old;
        }
    }

    WritePackage("P", PackageToText(before));
    std::string whole = Slurp(Package("P"));
    // 4 is the first position past the end. It counts as a wrong argument, hence status 2, while
    // the damaged file below gives 1.
    Result past = generate({"--at", "4"});
    EXPECT_EQ(past.status, 2);
    EXPECT_NE(past.err.find("--at 4 is past the end: the package has 2 levels, so positions are 1 to 3"),
              std::string::npos)
        << past.err;

    // A package file cut short: said at once, nothing made, nothing written.
    WritePackage("P", whole.substr(0, whole.size() / 2));
    // Half of the text is JSON without its end, so it cannot be read as a package.
    std::string cut = Slurp(Package("P"));
    Result truncated = generate({});
    EXPECT_EQ(truncated.status, 1);
    EXPECT_NE(truncated.err.find("not a package file"), std::string::npos) << truncated.err;
    EXPECT_NE(truncated.err.find("no level was made and the file is left as it is"), std::string::npos)
        << truncated.err;
    // "stopped after" belongs to a run that ends while making levels, so finding it would mean
    // that the file was read too late.
    EXPECT_EQ(truncated.err.find("stopped after"), std::string::npos) << truncated.err;
    EXPECT_EQ(Slurp(Package("P")), cut);
}

// The plural follows the count; a range whose ends meet is one number.
TEST_F(LevelsTool, CountsAreWrittenRight) {
    const std::string level = R"({"key":"p","stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]})";
    WritePackage("one", R"({"key":"one","levels":[)" + level + "]}");
    Result check = Run({"check", Package("one")});
    // The comma right after "level" rules out the plural.
    EXPECT_NE(check.out.find("check: 1 level, 0 with problems"), std::string::npos) << check.out;

    // Five pieces of at most 2 tiles cover at most 10 of the 25 cells, so no board can be filled
    // and the run is refused as a wrong command line.
    Result refused = Run({"generate", "--package", "H", "--workdir", dir, "--width", "5", "--height", "5",
                          "--holes", "0", "--tiles", "1:2", "--pieces", "5"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("any board of 5 x 5 cells (25 free cells)"), std::string::npos) << refused.err;
    // A column of three cells is filled by a pair and a single two ways: never unique.
    Result hopeless = Run({"generate", "--package", "H", "--workdir", dir, "--width", "1", "--height", "3",
                           "--holes", "0", "--tiles", "1:2", "--pieces", "2", "--unique"});
    // Status 1 and not 2: the sizes fit, 2 + 1 tiles for 3 cells, and the run fails only in its
    // search for a unique level.
    EXPECT_EQ(hopeless.status, 1);
    // The reason itself, not a pointer to the log above.
    EXPECT_NE(hopeless.err.find("stopped after 0 of 1 level: No level 1 after "), std::string::npos) << hopeless.err;
}

// Ctrl+C in a long run of generate ends it cleanly: the levels made so far are in the file, the
// run says how many, and it ends with the status a shell gives a process stopped by SIGINT.
TEST_F(LevelsTool, GenerateStopsOnInterruptKeepingWhatItMade) {
    // Started without waiting for its end, because the test needs the process id to send the
    // signal. The count is far too large for the run to finish by itself first.
    pid_t pid = test::StartProgram("zellora-levels",
                                   {"generate", "--package", "Long", "--workdir", dir, "--count", "100000000", "--seed",
                                    "3"},
                                   dir, 60);
    // The first batch is one level, written at once; the alarm ends a run that never gets there.
    for (int i = 0; i < 3000 && !std::filesystem::exists(Package("Long")); ++i) ::usleep(10000);
    // The loop above gives up after 3000 pauses of 10 ms, about 30 seconds. Interrupting before a
    // level is in the file would leave nothing to check.
    ASSERT_TRUE(std::filesystem::exists(Package("Long")));
    ::kill(pid, SIGINT);
    Result r = test::FinishProgram(pid, dir);
    // 128 plus the number of the signal, which is 2 for SIGINT.
    EXPECT_EQ(r.status, 130) << r.err;
    // That the file can be read shows that the interrupt did not leave it half written.
    auto kept = ReadPackageFile(Package("Long"));
    ASSERT_TRUE(kept) << kept.Error();
    size_t n = kept->levels.size();
    EXPECT_GT(n, 0u);
    EXPECT_LT(n, 100000000u);
    // How many levels were made depends on the speed of the machine, so the number in the message
    // is checked against the file, with the singular in case it is 1.
    EXPECT_NE(r.err.find("generate: interrupted: kept " + std::to_string(n) + (n == 1 ? " level" : " levels") +
                         " of 100000000 in "),
              std::string::npos)
        << r.err;
}

// --help is the manual page's source: each usage line stands alone in the form its maker reads as
// the synopsis, and the page built from it keeps one line per command.
TEST_F(LevelsTool, UsageLinesStayLinesInTheManualPage) {
    Result help = Run({"--help"});
    ASSERT_EQ(help.status, 0);
    // The checks of the manual page count on this list being complete: it gives the number of
    // lines expected there.
    const std::vector<std::string> commands = {"dump",  "dump-record",     "write-catalogue", "generate", "info",
                                               "check", "build-catalogue", "endless",         "code"};
    EXPECT_EQ(help.out.rfind("Usage: zellora-levels COMMAND ARGUMENTS...\n", 0), 0u) << help.out;
    for (const std::string& c : commands)
        EXPECT_NE(help.out.find("\n   or: zellora-levels " + c + " "), std::string::npos) << c;
    EXPECT_NE(help.out.find("[--at POSITION]"), std::string::npos);
    EXPECT_NE(help.out.find("counted from 1"), std::string::npos);

    std::string page = std::string(ZELLORA_BINARY_DIR) + "/man/zellora-levels.1.gz";
    // Skips the rest of the test; the checks of --help above have been made by then.
    if (!std::filesystem::exists(page)) GTEST_SKIP() << "no manual pages in this build (no help2man)";
    std::string roff;
    // The page is compressed, so gzip unpacks it to the pipe. The quotes keep a path with spaces
    // in one piece.
    if (std::FILE* in = ::popen(("gzip -dc '" + page + "'").c_str(), "r")) {
        char buffer[4096];
        // Appends as many bytes as were read, and ends when a read returns none.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) roff.append(buffer, n);
        ::pclose(in);
    }
    size_t synopsis = roff.find(".SH SYNOPSIS"), description = roff.find(".SH DESCRIPTION");
    ASSERT_NE(synopsis, std::string::npos) << roff;
    // Cuts out the synopsis alone, as the program's name may appear elsewhere on the page.
    std::string lines = roff.substr(synopsis, description - synopsis);
    // One ".B zellora-levels" per usage line, each after a line break.
    EXPECT_EQ(Occurrences(lines, ".B zellora-levels\n"), commands.size() + 1) << lines;
    // The nine commands and the general line make ten usage lines, with nine breaks between them.
    EXPECT_EQ(Occurrences(lines, ".br\n"), commands.size()) << lines;
}

}  // namespace
}  // namespace zellora

namespace zellora {
namespace {

TEST_F(LevelsTool, EndlessLevelsAndTheirCodes) {
    Result made = Run({"endless", "--mode", "fake", "--difficulty", "hard", "--count", "3", "--seed", "5"});
    ASSERT_EQ(made.status, 0) << made.err;
    std::vector<std::string> lines;
    // Takes the lines that end in a line break. Output whose last line lacks one would give two
    // lines here and fail the count below.
    for (size_t at = 0, end; (end = made.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(made.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 3u) << made.out;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" unique, grade "), std::string::npos) << line;
        EXPECT_NE(line.find(" guesses "), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 3), " ms") << line;
    }
    // The same seed gives the same codes and levels; only the times differ.
    Result again = Run({"endless", "--mode", "fake", "--difficulty", "hard", "--count", "3", "--seed", "5"});
    // Drops everything from the last ", " of each line, which is where the time stands, so that
    // two runs can be compared.
    auto timeless = [](std::string text) {
        std::string out;
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
            std::string line = text.substr(at, end - at);
            out += line.substr(0, line.rfind(", ")) + "\n";
        }
        return out;
    };
    EXPECT_EQ(timeless(again.out), timeless(made.out));

    // A code is nine characters long, two groups of four with a hyphen between them, and stands at
    // the start of the line.
    const std::string code = lines[0].substr(0, 9);
    Result dump = Run({"code", code});
    ASSERT_EQ(dump.status, 0) << dump.err;
    nlohmann::json j = nlohmann::json::parse(dump.out);
    // The level comes as a list with one entry, and the code appears in it after "endless/".
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 1u);
    EXPECT_NE(dump.out.find("endless/" + code), std::string::npos);
    // Typed in lower case it is the same code.
    std::string lower = code;
    // tolower is defined for the values of unsigned char, so a negative char must not reach it.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Run({"code", lower}).out, dump.out);

    std::string typo = code;
    // Either digit differs from what was there: a '3' becomes '4' and anything else becomes '3'.
    // One changed character has to be recognised as a typing error.
    typo[0] = typo[0] == '3' ? '4' : '3';
    struct Case {
        std::string code, reason;
    };
    const Case bad[] = {
        {typo, "typo"},
        {"", "No code entered"},
        {"not a code", "Not a code"},
        // Version 4 ("6"), with a check character that matches.
        {"6222-222H", "later version"},
    };
    for (const Case& c : bad) {
        Result r = Run({"code", c.code});
        // A code that cannot be used gives 1, while the wrong options at the end of this test give
        // 2.
        EXPECT_EQ(r.status, 1) << c.code;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.code << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.code;
    }
    EXPECT_EQ(Run({"endless", "--mode", "daily", "--difficulty", "easy"}).status, 2);
    EXPECT_EQ(Run({"endless", "--mode", "normal", "--difficulty", "easy", "--count", "0"}).status, 2);
    EXPECT_EQ(Run({"endless", "--mode", "normal"}).status, 2);
}

}  // namespace
}  // namespace zellora
