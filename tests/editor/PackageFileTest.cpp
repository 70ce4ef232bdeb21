/*
 * Exercises the package text files that EditGenerator keeps, by saving, reordering, deleting,
 * shuffling and describing packages in a work folder and reading them back. Save takes its input
 * from two fields of the generator, settings.packageName and generatorLevels, and GetPackage reads
 * the package that the same name selects, so the helpers set these fields first. Results are
 * compared as parsed levels or as the file's exact text, and tests of refused operations also look
 * at the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "WorkFolderFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "editor/EditGenerator.h"
#include "editor/PackageText.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

class PackageFileFixture : public WorkFolderFixture {
protected:
    // A level told apart from the others by its width.
    static std::shared_ptr<Level> Tagged(int tag) {
        // A board `tag` cells wide with one single-cell piece. The width serves as the label
        // because it is stored in the file and moves with the level, while stage follows the
        // level's position.
        auto l = std::make_shared<Level>();
        l->key = "Box";
        l->width = tag;
        l->height = 1;
        l->blocks = {{0}};
        l->index = {0};
        return l;
    }
    void SaveTagged(const std::string& name, std::vector<int> tags, int index) {
        gen.settings.packageName = name;
        // Save adds the levels held in this list, so those of an earlier call must go first.
        // `index` is where they enter the package; the tests pass -1 for a first save.
        gen.generatorLevels.clear();
        for (int t : tags) gen.generatorLevels.push_back(Tagged(t));
        ASSERT_TRUE(gen.Save(index));
    }
    std::vector<int> Tags(const std::string& name) {
        gen.settings.packageName = name;
        auto p = gen.GetPackage();
        std::vector<int> tags;
        for (size_t i = 0; i < p->levels.size(); ++i) {
            // Checking the stage here makes each test that calls Tags also prove that stages still
            // run 0, 1, 2 without gaps after an insert, swap or delete.
            EXPECT_EQ(p->levels[i]->stage, static_cast<int>(i));
            tags.push_back(p->levels[i]->width);
        }
        return tags;
    }
    std::string Text(const std::string& name) {
        std::ifstream in(gen.PackagePath(name));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PackageFileFixture, WritesCompactJsonInMemberOrder) {
    gen.settings.packageName = "MyBox";
    auto l = Tagged(3);
    l->blocks = {{0, 1}, {2}};
    l->index = {1, 0};
    l->isRotate = true;
    l->rotateIndex = {5, 0};
    gen.generatorLevels = {l};
    ASSERT_TRUE(gen.Save(-1));
    // The whole text is compared, so member order, the lack of spaces and the nulls for a name and
    // description never given are all fixed. The package key is the lower-cased package name, but
    // the level keeps its own key, Box.
    EXPECT_EQ(Text("MyBox"),
              R"({"key":"mybox","name":null,"desc":null,"isDaily":false,"levels":[{"key":"Box","stage":0,)"
              R"("blocks":[[0,1],[2]],"fixblocks":[],"width":3,"height":1,"index":[1,0],"isDaily":false,)"
              R"("isFake":false,"fakeCount":0,"isRotate":true,"rotateIndex":[5,0]}]})");
    auto back = gen.GetPackage();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, "mybox");
    EXPECT_EQ(back->levels[0]->blocks, l->blocks);
    EXPECT_EQ(back->levels[0]->rotateIndex, l->rotateIndex);
}

TEST_F(PackageFileFixture, SaveInsertsNewLevelsInReverseAtTheIndex) {
    SaveTagged("P", {10, 11, 12}, -1);
    // The result is as if each level were put in at position 1 in turn: 20 gives 10 20 11 12, then
    // 21 goes in front of it, giving 10 21 20 11 12.
    SaveTagged("P", {20, 21}, 1);
    EXPECT_EQ(Tags("P"), (std::vector<int>{10, 21, 20, 11, 12}));
    // Past the end appends in the order made.
    SaveTagged("Q", {10, 11, 12}, -1);
    SaveTagged("Q", {20, 21}, 3);
    EXPECT_EQ(Tags("Q"), (std::vector<int>{10, 11, 12, 20, 21}));
}

TEST_F(PackageFileFixture, EditingOperations) {
    SaveTagged("P", {10, 11, 12, 13}, -1);
    ASSERT_TRUE(gen.ChangeLevel("P", 0, 2));
    EXPECT_EQ(Tags("P"), (std::vector<int>{12, 11, 10, 13}));
    // Swapping a position with itself succeeds and changes nothing.
    ASSERT_TRUE(gen.ChangeLevel("P", 1, 1));
    EXPECT_EQ(Tags("P"), (std::vector<int>{12, 11, 10, 13}));
    ASSERT_TRUE(gen.Delete("P", 1));
    EXPECT_EQ(Tags("P"), (std::vector<int>{12, 10, 13}));
    // A position outside the list removes nothing.
    ASSERT_TRUE(gen.Delete("P", 7));
    EXPECT_EQ(Tags("P"), (std::vector<int>{12, 10, 13}));

    eng::LogCapture log;
    std::string before = Text("P");
    // P is down to three levels, so position 3 is just past the end. Unlike Delete, a swap or
    // shuffle outside the list fails, logs one error and leaves the file's text as it was.
    EXPECT_FALSE(gen.ChangeLevel("P", 0, 3));
    EXPECT_FALSE(gen.ShuffleIndex("P", 5));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_EQ(Text("P"), before);
}

// A refused operation hands its reason back, the same text it logs, so no caller has to read the log.
TEST_F(PackageFileFixture, RefusalsReturnTheirReason) {
    SaveTagged("P", {10, 11, 12}, -1);
    {
        // JSON cut off inside the list. The inner block closes the stream, so the text is in the
        // file before a case reads it.
        std::ofstream out(gen.PackagePath("Broken"), std::ios::binary);
        out << "{\"key\":\"broken\",\"levels\":[";
    }
    struct Case {
        const char* name;
        // Held as a function so that the operation runs inside the loop, once its own LogCapture
        // exists; run while the table is built, it would log its error too early to be caught.
        std::function<eng::Status()> run;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"swap outside", [&] { return gen.ChangeLevel("P", 0, 3); }, "are not both among the 3 levels of P"},
        {"shuffle outside", [&] { return gen.ShuffleIndex("P", 5); }, "no level at position 5 in P"},
        {"name outside the folder", [&] { return gen.Delete("../P", 0); }, "is not a file name"},
        {"file that does not parse", [&] { return gen.PackageInfoUpdate("Broken", "n", "d"); }, "(left unchanged)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        eng::Status done = c.run();
        ASSERT_FALSE(done);
        EXPECT_NE(done.Error().find(c.reason), std::string::npos) << done.Error();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, done.Error()));
    }
    EXPECT_EQ(Tags("P"), (std::vector<int>{10, 11, 12}));
}

TEST_F(PackageFileFixture, DeletingTheOnlyLevelLeavesAnEmptyList) {
    SaveTagged("One", {10}, -1);
    ASSERT_TRUE(gen.Delete("One", 0));
    EXPECT_NE(Text("One").find(R"("levels":[])"), std::string::npos);
}

TEST_F(PackageFileFixture, InfoUpdateOnANewPackageKeepsTheFileNamesCase) {
    eng::LogCapture log;
    ASSERT_TRUE(gen.PackageInfoUpdate("Forest Walk", "Forest walk", "Gentle boards"));
    // The missing file was reported, then created.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "does not exist"));
    ASSERT_TRUE(fs::exists(dir / "Assets/LevelData/Level/Forest Walk.txt"));
    // The three spellings can be told apart: the file is Forest Walk, the key forest walk and the
    // shown name Forest walk.
    EXPECT_EQ(
        Text("Forest Walk"),
        R"({"key":"forest walk","name":"Forest walk","desc":"Gentle boards","isDaily":false,"levels":[]})");
}

// The key is the name lower-cased letter by letter in every script; the file keeps the name as typed.
TEST_F(PackageFileFixture, TheKeyIsTheNameLowerCasedForEveryLetter) {
    struct Case {
        const char* name;
        const char* key;
    };
    // The letters take two bytes in UTF-8 (Ä, Δ, П), three (the full-width F) and four (Deseret),
    // so lower-casing byte by byte would miss them. Hangul has no case and stays as it is.
    for (Case c : {Case{"Forest WALK 2", "forest walk 2"}, Case{"ÄRGER Über", "ärger über"},
                   Case{"ΔΈΛΤΑ Пакет", "δέλτα пакет"}, Case{"Ｆｕｌｌ", "ｆｕｌｌ"},
                   Case{"패키지 A", "패키지 a"}, Case{"𐐀 Deseret", "𐐨 deseret"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(gen.PackageInfoUpdate(c.name, "Shown", ""));
        EXPECT_TRUE(fs::exists(dir / "Assets/LevelData/Level" / (std::string(c.name) + ".txt")));
        EXPECT_NE(Text(c.name).find(std::string("{\"key\":\"") + c.key + "\""), std::string::npos)
            << Text(c.name);
    }
}

// A level gets new start turns exactly when it is a Rotate level, whatever the generator's last run
// made: the run's own flag once turned Normal levels and left Rotate levels as they were.
TEST_F(PackageFileFixture, ShuffleTurnsExactlyTheRotateLevels) {
    enum class Before { Fresh, RotateRun, NormalRun };
    struct Case {
        const char* name;
        Before before;
        bool rotateLevel;
    };
    const std::vector<Case> cases = {
        {"Rotate level, fresh generator", Before::Fresh, true},
        {"Normal level, fresh generator", Before::Fresh, false},
        {"Rotate level after a Rotate run", Before::RotateRun, true},
        {"Normal level after a Rotate run", Before::RotateRun, false},
        {"Rotate level after a Normal run", Before::NormalRun, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditGenerator g;
        g.workDir = dir;
        if (c.before != Before::Fresh) {
            eng::Random::InitState(2);
            // Three pieces of exactly 3 cells fill the 3 x 3 board, 3 * 3 = 9, so these settings
            // can be met.
            GeneratorSettings run{.packageName = "Other",
                                  .widthMin = 3,
                                  .widthMax = 3,
                                  .heightMin = 3,
                                  .heightMax = 3,
                                  .minBlockTile = 3,
                                  .maxBlockTile = 3,
                                  .blockCount = 3,
                                  .isRotate = c.before == Before::RotateRun};
            ASSERT_TRUE(g.GeneratorLevel(run, -1));
        }
        auto l = Tagged(4);
        l->blocks = {{0}, {1}, {2}, {3}};
        l->index = {0, 1, 2, 3};
        l->isRotate = c.rotateLevel;
        if (c.rotateLevel) l->rotateIndex = {5, 5, 5, 5};
        g.settings.packageName = "P";
        g.generatorLevels = {l};
        ASSERT_TRUE(g.Save(-1));
        // The seed fixes the draw. The check below that the turns are no longer 5, 5, 5, 5 depends
        // on it, since an unseeded draw could by chance give the same four again.
        eng::Random::InitState(9);
        ASSERT_TRUE(g.ShuffleIndex("P", 0));
        auto level = g.GetPackage()->levels[0];
        // A shuffle must keep each tray slot exactly once. The order itself is not compared, as a
        // shuffle may return the order it started from.
        ByteArray sorted = level->index;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (ByteArray{0, 1, 2, 3}));
        EXPECT_EQ(level->isRotate, c.rotateLevel);
        if (c.rotateLevel) {
            ASSERT_EQ(level->rotateIndex.size(), 4u);
            for (uint8_t t : level->rotateIndex) EXPECT_LT(t, 6);
            EXPECT_NE(level->rotateIndex, (ByteArray{5, 5, 5, 5})) << "the old turns were kept";
        } else {
            EXPECT_TRUE(level->rotateIndex.empty());
            EXPECT_NE(Text("P").find(R"("isRotate":false,"rotateIndex":null)"), std::string::npos) << Text("P");
        }
        // The next case saves to P as well, and a file left here would keep its old level in the
        // list. After a fresh case there may be no Other, which fs::remove takes without an error.
        fs::remove(g.PackagePath("P"));
        fs::remove(g.PackagePath("Other"));
    }
    // A package without levels has nothing to shuffle.
    eng::LogCapture log;
    EXPECT_FALSE(gen.ShuffleIndex("NewKey", 0));
}

TEST_F(PackageFileFixture, BadFilesAndFoldersAreReportedAndLeftAlone) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    std::vector<Case> cases = {
        {"not json", "{\"key\":", "not a package file"},
        {"wrong type", R"({"levels":[{"width":"wide"}]})", "\"width\" is not a 32-bit integer"},
        {"cell out of byte range", R"({"levels":[{"blocks":[[0,300]]}]})", "not 0 to 255"},
        {"levels not an array", R"({"levels":7})", "\"levels\" is not an array"},
    };
    for (const auto& c : cases) {
        auto path = gen.PackagePath("Broken");
        { std::ofstream(path) << c.text; }
        eng::LogCapture log;
        gen.settings.packageName = "Broken";
        gen.generatorLevels = {Tagged(3)};
        // Save adds to the levels already in the file, so it has to read the file first. When that
        // fails it refuses, and the text it could not read is not overwritten.
        EXPECT_FALSE(gen.Save(-1)) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error)) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, path.string())) << c.name;
        EXPECT_EQ(Text("Broken"), c.text) << c.name;
    }
    // A pipe in place of a package file is refused at once, never waited on, and left where it is.
    auto pipe = gen.PackagePath("Pipe");
    // Opening a pipe to read normally waits until something opens it to write, and nothing does
    // here. Without a look at the kind of file first, Save would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    {
        eng::LogCapture log;
        gen.settings.packageName = "Pipe";
        gen.generatorLevels = {Tagged(3)};
        EXPECT_FALSE(gen.Save(-1));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not a regular file"));
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
    // A file holding null is an empty package, not an error.
    { std::ofstream(gen.PackagePath("Null")) << "null"; }
    SaveTagged("Null", {5}, -1);
    EXPECT_EQ(Tags("Null"), (std::vector<int>{5}));

    // Save does not make a missing folder: it fails, and the message names the file and the
    // folder.
    fs::remove_all(dir / "Assets");
    eng::LogCapture log;
    gen.settings.packageName = "Lost";
    EXPECT_FALSE(gen.Save(-1));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Lost.txt: folder"));
}

TEST_F(PackageFileFixture, TextThatIsNotUtf8IsWrittenReplaced) {
    ASSERT_TRUE(gen.PackageInfoUpdate("P", "Caf\xe9", "ok"));
    auto p = gen.GetPackage();
    ASSERT_TRUE(p);
    // The byte E9 opens a three-byte UTF-8 sequence that never follows, so it is replaced by
    // U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(p->name, "Caf\xef\xbf\xbd");
}

TEST_F(PackageFileFixture, NamesThatAreNotFileNamesAreRefused) {
    // A backslash is refused like a slash, although Linux would allow it in a file name.
    for (const char* name : {"", "a/b", "..", "x\\y", "../../etc/passwd"}) {
        eng::LogCapture log;
        EXPECT_FALSE(gen.PackageInfoUpdate(name, "n", "d")) << name;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << name;
    }
    EXPECT_TRUE(fs::is_empty(dir / "Assets/LevelData/Level"));
}

}  // namespace
}  // namespace zellora
