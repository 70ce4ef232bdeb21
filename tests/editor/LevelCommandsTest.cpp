/*
 * Runs the generate, info, check and build-catalogue commands in process, with argument vectors
 * for the command line and string streams for their output. They are judged by exit code, message
 * text and the files they leave. Tests put package text files in a private work folder, run a
 * command on them, and read results back through ReadPackageFile or ReadCatalogue. Levels that
 * need a known defect or solution count are written by hand as JSON, since a generated one could
 * not be relied on to have it.
 */
#include "editor/LevelCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/CatalogueStream.h"
#include "editor/BoardText.h"
#include "editor/PackageText.h"
#include "editor/solver/LevelVerdict.h"
#include "engine/Log.h"
#include "engine/ResultValue.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

// `out` and `err` serve the generate runs. Tests of the other commands use streams of their own,
// so text from one command cannot satisfy a search meant for another.
class CommandsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: the same test may run at once in another build on this machine.
        std::string pattern =
            (fs::temp_directory_path() /
             ("zellora_cmd_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "_XXXXXX"))
                .string();
        // mkdtemp replaces the six X's in place, so it needs the string's own buffer, and
        // `pattern` holds the real path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        dir = pattern;
        eng::Log::SetEcho(false);
    }
    void TearDown() override {
        fs::remove_all(dir);
        eng::Log::SetEcho(true);
    }
    // Puts --workdir in front, so a test lists just the options it is about. Taking the arguments
    // by value lets a caller change one entry of its vector and run again. Both streams are
    // emptied first, so `err` speaks of the latest run alone.
    int Generate(std::vector<std::string> args) {
        args.insert(args.begin(), {"--workdir", dir.string()});
        out.str("");
        err.str("");
        return RunGenerate(args, out, err);
    }
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Where generate stores a package under the --workdir folder. Inside the fixture this name
    // hides the Package type, which is why the tests spell the type zellora::Package.
    fs::path Package(const std::string& name) { return dir / "Assets/LevelData/Level" / (name + ".txt"); }
    fs::path dir;
    std::ostringstream out, err;
};

TEST_F(CommandsFixture, GenerateIsReproducibleWithASeed) {
    std::vector<std::string> args = {"--package", "A", "--count", "3",   "--width", "5:6",
                                     "--height",  "4", "--tiles", "3:5", "--holes", "0:2",
                                     "--pieces",  "5", "--seed",  "77"};
    ASSERT_EQ(Generate(args), 0) << err.str();
    // Entry 1 is the value after --package. The rest, seed included, stays the same, so the
    // comparison below also shows that the package name does not feed the random draw.
    args[1] = "B";
    ASSERT_EQ(Generate(args), 0) << err.str();
    zellora::Package a = test::ValueOf(ReadPackageFile(Package("A")));
    zellora::Package b = test::ValueOf(ReadPackageFile(Package("B")));
    ASSERT_EQ(a.levels.size(), 3u);
    ASSERT_EQ(b.levels.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.levels[i]->blocks, b.levels[i]->blocks);
        EXPECT_EQ(a.levels[i]->index, b.levels[i]->index);
        EXPECT_EQ(a.levels[i]->width, b.levels[i]->width);
    }
}

TEST_F(CommandsFixture, GenerateOnADrawnBoard) {
    // Rows from the top: a fixed cell in the middle row and two cells cut off the top row.
    Write(dir / "board.txt", "-....-\n..#...\n......\n");
    // Parsing the same text directly pins down the coordinates: column from the left, then row
    // from the bottom. The # stands third in the middle line, so it is grid[2][1]; the - that
    // opens the top line is grid[0][2].
    IntGrid grid = test::ValueOf(ParseBoardText("-....-\n..#...\n......\n"));
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0][2], -1);
    EXPECT_EQ(grid[2][1], -2);
    EXPECT_EQ(grid[3][0], 0);
    ASSERT_EQ(Generate({"--package", "Drawn", "--board", (dir / "board.txt").string(), "--tiles", "3:5",
                        "--pieces", "4", "--seed", "5"}),
              0)
        << err.str();
    zellora::Package p = test::ValueOf(ReadPackageFile(Package("Drawn")));
    ASSERT_EQ(p.levels.size(), 1u);
    // Cells are numbered along the rows from the bottom left, x + y * width: column 2, row 1 of
    // the 6 wide board is 2 + 1 * 6 = 8.
    EXPECT_EQ(p.levels[0]->fixblocks, (ByteArray{8}));
}

TEST_F(CommandsFixture, GenerateRejectsBadArguments) {
    Write(dir / "bad.txt", "..x\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is a fragment of the expected error text. Lines and columns of a board file
    // count from one, so the x in "..x" is at column 3. none.txt is never written, which gives the
    // unreadable board file.
    std::vector<Case> cases = {
        {{"--count", "2"}, "--package is required"},
        {{"--package", "P", "--width", "a:b"}, "--width: \"a:b\" is not MIN:MAX or one whole number"},
        {{"--package", "P", "--frobnicate", "1"}, "unknown option --frobnicate"},
        {{"--package", "P", "--seed"}, "--seed needs S"},
        {{"--package", "P", "--board", (dir / "bad.txt").string()}, "line 1, column 3"},
        {{"--package", "P", "--board", (dir / "none.txt").string()}, "cannot read board file"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Generate(c.args), 0) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // The cases with a package name all use P, so one look after the loop shows that no refused
    // run left a package behind.
    EXPECT_FALSE(fs::exists(Package("P")));
}

TEST_F(CommandsFixture, CheckFailsOnABrokenOrUnsolvableLevel) {
    ASSERT_EQ(Generate({"--package", "Good", "--count", "2", "--seed", "3"}), 0) << err.str();
    // Piece 1 repeats a cell of piece 0.
    Write(Package("Bad"),
          R"({"key":"bad","levels":[{"stage":0,"blocks":[[0,1],[1]],"width":2,"height":1,"index":[0,1]}]})");
    std::ostringstream o, e;
    EXPECT_EQ(RunCheck({Package("Good").string()}, CatalogueFileCodec(), o, e), 0) << o.str() << e.str();
    EXPECT_NE(o.str().find("solutions 1"), std::string::npos) << o.str();
    o.str("");
    // One unsound package is enough for exit code 1, even with a sound one before it. Cell 1 lies
    // in both [0,1] and [1], so the report names pieces 0 and 1.
    EXPECT_EQ(RunCheck({Package("Good").string(), Package("Bad").string()}, CatalogueFileCodec(), o, e), 1);
    EXPECT_NE(o.str().find("covered by pieces 0 and 1"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("1 with problems"), std::string::npos) << o.str();
    Write(dir / "junk", "\x01\x02garbage");
    e.str("");
    EXPECT_EQ(RunCheck({(dir / "junk").string()}, CatalogueFileCodec(), o, e), 1);
    EXPECT_NE(e.str().find("not a catalogue resource"), std::string::npos) << e.str();
}

// A designer's first steps with the tool: none of these is an error, or each says what is wrong.
TEST_F(CommandsFixture, FirstUseAndSlipsGetPlainAnswers) {
    eng::LogCapture log;
    ASSERT_EQ(Generate({"--package", "Fresh", "--count", "2", "--seed", "3"}), 0) << err.str();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0) << "a new package is a normal first use";

    std::ostringstream o, e;
    // Info on a missing package is refused and creates nothing, so a mistyped name leaves no stray
    // file. That guard belongs to the command: PackageInfoUpdate called directly on the generator
    // creates the missing package.
    EXPECT_EQ(RunInfo({"--package", "Typo", "--name", "N", "--desc", "D", "--workdir", dir.string()}, o, e),
              1);
    EXPECT_NE(e.str().find("no package Typo"), std::string::npos) << e.str();
    EXPECT_FALSE(fs::exists(Package("Typo")));
    EXPECT_EQ(RunInfo({"--package", "Fresh", "--name", "N", "--desc", "D", "--workdir", dir.string()}, o, e),
              0);

    e.str("");
    EXPECT_EQ(RunCheck({dir.string()}, CatalogueFileCodec(), o, e), 1);
    EXPECT_NE(e.str().find("is a folder"), std::string::npos) << e.str();

    // Settings that can never make a level are refused at once, with the numbers, and make no file.
    EXPECT_EQ(Generate({"--package", "Tiny", "--tiles", "1:1", "--holes", "0"}), 2);
    // Board size and piece count are not given, so the numbers shown are the defaults. Four pieces
    // of one cell cover 4 cells, while the smallest board, 3 x 3 without holes, has 9 free cells
    // and the largest, 9 x 6, has 54.
    EXPECT_NE(
        err.str().find("generate: Generator settings refused: 4 pieces of 1 cell (4 in all) cannot cover any "
                       "board of 3 to 9 x 3 to 6 cells (9 to 54 free cells)"),
        std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(Package("Tiny")));
}

TEST_F(CommandsFixture, UniqueLevelsOnlyAndCheckMarksTheOthers) {
    ASSERT_EQ(Generate({"--package", "One", "--count", "6", "--width", "5", "--height", "4", "--tiles", "2:4",
                        "--holes", "0", "--pieces", "6", "--seed", "8", "--unique"}),
              0)
        << err.str();
    zellora::Package p = test::ValueOf(ReadPackageFile(Package("One")));
    ASSERT_EQ(p.levels.size(), 6u);
    for (const auto& level : p.levels) EXPECT_TRUE(JudgeLevel(*level).Unique()) << level->stage;
    EXPECT_NE(err.str().find("boards refused as not unique"), std::string::npos) << err.str();

    // A column of three cells takes a pair and a single two ways.
    Write(Package("Two"),
          R"({"key":"two","levels":[{"stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]}]})");
    std::ostringstream o, e;
    // Without options, a level that is not unique is reported but does not fail the check. The
    // pair can take cells 0 and 1 or cells 1 and 2, and the search stops at the second solution,
    // hence 2+.
    EXPECT_EQ(RunCheck({Package("Two").string()}, CatalogueFileCodec(), o, e), 0) << o.str();
    EXPECT_NE(o.str().find("solutions 2+, effort"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("NOT UNIQUE"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("0 with problems, 1 not unique"), std::string::npos) << o.str();
    o.str("");
    // A limit of 10 lets the search run to its end, so the count is an exact 2 without the plus.
    // --unique turns the same level into exit code 1.
    EXPECT_EQ(RunCheck({"--limit", "10", "--unique", Package("Two").string()}, CatalogueFileCodec(), o, e),
              1);
    EXPECT_NE(o.str().find("solutions 2, effort"), std::string::npos) << o.str();
}

TEST_F(CommandsFixture, CheckSaysFindingsAndStrictFailsOnThem) {
    // One tiling twice: a sound package with one finding.
    const char* level = R"({"stage":%d,"blocks":[[0,2],[1]],"width":2,"height":2,"index":[0,1]})";
    char a[128], b[128];
    std::snprintf(a, sizeof a, level, 0);
    std::snprintf(b, sizeof b, level, 1);
    Write(Package("Twice"), std::string(R"({"key":"twice","levels":[)") + a + "," + b + "]}");
    std::ostringstream o, e;
    EXPECT_EQ(RunCheck({Package("Twice").string()}, CatalogueFileCodec(), o, e), 0) << o.str() << e.str();
    // Levels count from 0, and the later one carries the finding and points back at the earlier.
    // The pair stands in cells 0 and 2 and the single in cell 1, which has one solution, so the
    // count of levels not unique stays 0.
    EXPECT_NE(o.str().find("[twice] level 1: finding: the same tiling as level 0"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("0 not unique, 1 finding\n"), std::string::npos) << o.str();
    o.str("");
    EXPECT_EQ(RunCheck({"--strict", Package("Twice").string()}, CatalogueFileCodec(), o, e), 1) << o.str();

    // Strict also fails a level that is not unique, with no finding.
    Write(Package("Two"),
          R"({"key":"two","levels":[{"stage":0,"blocks":[[0,1],[2]],"width":1,"height":3,"index":[0,1]}]})");
    EXPECT_EQ(RunCheck({Package("Two").string()}, CatalogueFileCodec(), o, e), 0) << o.str();
    EXPECT_EQ(RunCheck({"--strict", Package("Two").string()}, CatalogueFileCodec(), o, e), 1) << o.str();
}

TEST_F(CommandsFixture, BuildCatalogueWritesBothResourcesInFileOrder) {
    // The output folder does not exist yet: the build makes it.
    fs::path normal = dir / "normal", daily = dir / "daily", outDir = dir / "out" / "resources";
    // zeta is made before alpha, yet the catalogue lists alpha first: the order comes from the
    // file names, not from when the files were made.
    for (const char* name : {"zeta", "alpha"})
        ASSERT_EQ(
            RunGenerate({"--package", name, "--count", "2", "--seed", "9", "--workdir", normal.string()}, out,
                        err),
            0);
    ASSERT_EQ(RunGenerate({"--package", "day01", "--count", "3", "--seed", "9", "--workdir", daily.string()},
                          out, err),
              0);
    std::ostringstream o, e;
    ASSERT_EQ(
        RunBuildCatalogue({"--normal", normal.string(), "--daily", daily.string(), "--out", outDir.string()},
                          CatalogueFileCodec(), o, e),
        0)
        << e.str();
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return test::ValueOf(ReadCatalogue(std::span<const uint8_t>(bytes.data(), bytes.size())));
    };
    PackageList level = read(outDir / "level");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0]->key, "alpha");
    EXPECT_EQ(level[1]->key, "zeta");
    EXPECT_EQ(level[1]->levels.size(), 2u);
    EXPECT_FALSE(level[0]->isDaily);
    PackageList dailyList = read(outDir / "dailylevel");
    ASSERT_EQ(dailyList.size(), 1u);
    // Both folders were filled by the same command with no daily option, so the flag comes from
    // the folder being given as --daily.
    EXPECT_TRUE(dailyList[0]->isDaily);
    EXPECT_EQ(dailyList[0]->levels[2]->stage, 2);

    // An unsound level stops the build and leaves the resources as they were.
    auto before = fs::last_write_time(outDir / "level");
    Write(normal / "Assets/LevelData/Level/broken.txt",
          R"({"key":"broken","levels":[{"blocks":[[0,1],[1]],"width":2,"height":1,"index":[0,1]}]})");
    e.str("");
    EXPECT_EQ(
        RunBuildCatalogue({"--normal", normal.string(), "--daily", daily.string(), "--out", outDir.string()},
                          CatalogueFileCodec(), o, e),
        1);
    EXPECT_NE(e.str().find("package broken level 0 is not sound"), std::string::npos) << e.str();
    // An unchanged write time shows that the failed build did not rewrite the file, not even with
    // the same bytes.
    EXPECT_EQ(fs::last_write_time(outDir / "level"), before);
}

// A package text file of `levels` sound levels (each a 3 x 1 board of two pieces), its levels
// keyed as the editor keys them: by the package key.
std::string PackageText(const std::string& key, const std::string& name, int levels) {
    std::string text = R"({"key":")" + key + R"(","name":")" + name + R"(","desc":"","levels":[)";
    // The levels all repeat one tiling, and a pair and a single in a row of three fit two ways.
    // Neither matters here: check passes both without --strict or --unique, and the build asks for
    // sound levels, not unique ones.
    for (int s = 0; s < levels; ++s) {
        text += std::string(s ? "," : "") + R"({"key":")" + key + R"(","stage":)" + std::to_string(s) +
                R"(,"blocks":[[0,1],[2]],"width":3,"height":1,"index":[1,0]})";
    }
    return text + "]}";
}

// Packages whose records would share a file, across the normal and the daily folder too, are
// refused by build-catalogue (which then writes neither catalogue) and by check, naming both
// packages and levels.
TEST_F(CommandsFixture, BuildAndCheckRefuseRecordsSharingAFile) {
    // `key` also names the file, and `levels` is how many levels it gets, with stages from 0. With
    // an empty `name` the package is shown by its key, which is what makes the third case collide.
    struct File {
        const char* folder;
        std::string key;
        std::string name;
        int levels;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        // Empty: built and checked.
        std::vector<std::string> messages;
        std::string recordFile;
    };
    // A level's record file is named by the package key followed directly by the stage, so pk1 at
    // stage 11 and pk11 at stage 1 both give pk111; stages 10 and 0 meet the same way at pk110.
    // Messages count levels from 1 and stages from 0. A package's own record file goes by its
    // shown name. In the last case pk1 has 9 levels and ends at pk18, so nothing is shared.
    const std::vector<Case> cases = {
        {"pk1 level 12 and pk11 level 2",
         {{"normal", "pk1", "", 12}, {"normal", "pk11", "", 2}},
         {"package \"pk1\" (normal) level 12 (stage 11) and package \"pk11\" (normal) level 2 (stage 1) keep "
          "their progress in one file, Level+Recordpk111.bin",
          "package \"pk1\" (normal) level 11 (stage 10) and package \"pk11\" (normal) level 1 (stage 0)"},
         "Level+Recordpk111.bin"},
        {"two packages of one name, normal and daily",
         {{"normal", "garden", "Garden", 1}, {"daily", "day01", "Garden", 1}},
         {"package \"garden\" (normal) and package \"day01\" (daily) are both shown as \"Garden\" and keep "
          "their progress in one file, Package+RecordGarden.bin"},
         "Package+RecordGarden.bin"},
        {"a key equal to another's name",
         {{"normal", "plain", "", 1}, {"daily", "day01", "plain", 1}},
         {"package \"plain\" (normal) and package \"day01\" (daily) are both shown as \"plain\""},
         "Package+Recordplain.bin"},
        {"no collision",
         {{"normal", "pk1", "", 9}, {"normal", "pk2", "", 12}, {"daily", "day01", "", 3}},
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the packages and resources of the case before, which would otherwise be built
        // together with this one's.
        fs::remove_all(dir);
        std::vector<std::string> files;
        for (const File& f : c.files) {
            // These files lie directly in the folder, not under Assets/LevelData/Level as in the
            // test above; the build accepts both layouts.
            fs::path path = dir / f.folder / (f.key + ".txt");
            Write(path, PackageText(f.key, f.name, f.levels));
            files.push_back(path.string());
        }
        // A case may have no daily package, and then nothing above has made the folder that
        // --daily names.
        fs::create_directories(dir / "daily");
        std::ostringstream o, e;
        int built = RunBuildCatalogue({"--normal", (dir / "normal").string(), "--daily",
                                       (dir / "daily").string(), "--out", (dir / "out").string()},
                                      CatalogueFileCodec(), o, e);
        std::ostringstream co, ce;
        int checked = RunCheck(files, CatalogueFileCodec(), co, ce);
        if (c.messages.empty()) {
            EXPECT_EQ(built, 0) << e.str();
            EXPECT_EQ(checked, 0) << ce.str();
            continue;
        }
        EXPECT_EQ(built, 1);
        EXPECT_FALSE(fs::exists(dir / "out" / "level"));
        EXPECT_FALSE(fs::exists(dir / "out" / "dailylevel"));
        EXPECT_EQ(checked, 1);
        for (const std::string& m : c.messages)
            EXPECT_NE(e.str().find("build-catalogue: " + m), std::string::npos) << e.str();
        // check names the packages by their files.
        for (const File& f : c.files) {
            // Check is given single files and no normal or daily side, so it shows the path where
            // the build shows the side.
            std::string named =
                "package \"" + f.key + "\" (" + (dir / f.folder / (f.key + ".txt")).string() + ")";
            EXPECT_NE(ce.str().find(named), std::string::npos) << named << ": " << ce.str();
        }
        EXPECT_NE(ce.str().find(c.recordFile), std::string::npos) << ce.str();
    }
}

}  // namespace
}  // namespace zellora
