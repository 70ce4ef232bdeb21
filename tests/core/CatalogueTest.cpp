/*
 * Checks that lists of packages survive being written to a binary stream and read back, and that
 * damaged or foreign input fails with a message naming the fault. Helpers build a small catalogue
 * and compare two of them; tests pass such data through WriteCatalogue or an object graph and back
 * through ReadCatalogue. Later tests load catalogues as named resources through PackageInfo and
 * keep progress records as files in a temporary folder. Resource registrations, package lists and
 * the PackageNames instance are global, so the tests that use them reset them first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "core/Level.h"
#include "core/PackageInfo.h"
#include "core/PackageNames.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ResultValue.h"
#include "persistence/SaveSystem.h"
#include "persistence/StreamBuilder.h"
#include "persistence/TempDataFolder.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace zellora {
namespace {

using test::FixturePath;
using test::ReadFile;
using test::TempDataFolder;
using test::ValueOf;

// The null check is an ASSERT because a failed one returns from this helper, so realRecord is
// dereferenced only when both sides have one. The caller still goes on with its next level.
void ExpectSameLevel(const Level& a, const Level& b) {
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.stage, b.stage);
    EXPECT_EQ(a.blocks, b.blocks);
    EXPECT_EQ(a.fixblocks, b.fixblocks);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.isDaily, b.isDaily);
    EXPECT_EQ(a.isFake, b.isFake);
    EXPECT_EQ(a.fakeCount, b.fakeCount);
    EXPECT_EQ(a.isRotate, b.isRotate);
    EXPECT_EQ(a.rotateIndex, b.rotateIndex);
    ASSERT_EQ(a.realRecord == nullptr, b.realRecord == nullptr);
    if (a.realRecord) {
        EXPECT_EQ(a.realRecord->isClear, b.realRecord->isClear);
        EXPECT_EQ(a.realRecord->isLock, b.realRecord->isLock);
    }
}

// Sizes are asserted before indexing, so a shorter b ends the comparison instead of being read
// past its end. For a package's own realRecord only null or not null is compared, not its
// contents.
void ExpectSameCatalogue(const PackageList& a, const PackageList& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->key, b[i]->key);
        EXPECT_EQ(a[i]->name, b[i]->name);
        EXPECT_EQ(a[i]->desc, b[i]->desc);
        EXPECT_EQ(a[i]->isDaily, b[i]->isDaily);
        ASSERT_EQ(a[i]->levels.size(), b[i]->levels.size());
        for (size_t l = 0; l < a[i]->levels.size(); ++l) ExpectSameLevel(*a[i]->levels[l], *b[i]->levels[l]);
        ASSERT_EQ(a[i]->realRecord == nullptr, b[i]->realRecord == nullptr);
    }
}

// Gives a 2 by 2 level with two pieces, on cells 0 and 1 and on cell 2. realRecord stays unset, so
// the first record() call has to load or create the record.
std::shared_ptr<Level> MakeLevel(const std::string& key, int stage) {
    auto l = std::make_shared<Level>();
    l->key = key;
    l->stage = stage;
    l->blocks = {{0, 1}, {2}};
    l->width = 2;
    l->height = 2;
    l->index = {1, 0};
    return l;
}

// Package "pk" has a name and five levels with stages 0 to 4; the other has just a key. Tests
// depend on these numbers, such as 5 levels, 2 list items and the record key pk2, so a change here
// changes their expected values.
PackageList MakeCatalogue() {
    auto p = std::make_shared<Package>();
    p->key = "pk";
    p->name = "Pack";
    for (int s = 0; s < 5; ++s) p->levels.push_back(MakeLevel("pk", s));
    auto q = std::make_shared<Package>();
    q->key = "empty-name";
    return {p, q};
}

// The written bytes are not compared with the fixture's. Instead the second reading must equal the
// first, and the parsed bytes must give the same canonical JSON as the graph built directly from
// the packages.
TEST(Catalogue, ReferenceCataloguesRoundTrip) {
    for (const char* name : {"catalogue-empty.bin", "catalogue-strings.bin", "catalogue-large.bin"}) {
        SCOPED_TRACE(name);
        auto bytes = ReadFile(FixturePath(name));
        PackageList read = ValueOf(ReadCatalogue(bytes));
        auto written = ValueOf(WriteCatalogue(read));
        ExpectSameCatalogue(ValueOf(ReadCatalogue(written)), read);
        // Our stream reads back the same whether or not null members were empty ones.
        EXPECT_EQ(ValueOf(nrbf::ToCanonicalJson(ValueOf(nrbf::Read(written)))),
                  ValueOf(nrbf::ToCanonicalJson(ValueOf(CatalogueGraph(read)))));
    }
    PackageList large = ValueOf(ReadCatalogue(ReadFile(FixturePath("catalogue-large.bin"))));
    ASSERT_EQ(large.size(), 40u);
    EXPECT_EQ(large[0]->levels.size(), 30u);
    EXPECT_EQ(large[0]->name, "Package 0 패키지");
    ASSERT_TRUE(large[0]->levels[0]->realRecord);
    EXPECT_TRUE(large[0]->levels[0]->realRecord->isClear);
    EXPECT_TRUE(large[0]->levels[1]->rotateIndex.empty());
    PackageList strings = ValueOf(ReadCatalogue(ReadFile(FixturePath("catalogue-strings.bin"))));
    EXPECT_EQ(strings[0]->name, "");
    EXPECT_EQ(strings[0]->DisplayName(), "null-name-desc");
}

TEST(Catalogue, SharedObjectsStayShared) {
    // Sharing is set up at three depths: one record under two levels, one level in two packages,
    // and one package listed twice. The shared_ptr comparisons below compare addresses, so equal
    // copies would fail them.
    PackageList c = MakeCatalogue();
    auto record = std::make_shared<Level::Record>(Level::Record{true, false});
    c[0]->levels[0]->realRecord = record;
    c[0]->levels[1]->realRecord = record;
    c[1]->levels.push_back(c[0]->levels[2]);
    c.push_back(c[0]);
    PackageList read = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(c))));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2], read[0]);
    EXPECT_EQ(read[1]->levels[0], read[0]->levels[2]);
    ASSERT_TRUE(read[0]->levels[0]->realRecord);
    EXPECT_EQ(read[0]->levels[0]->realRecord, read[0]->levels[1]->realRecord);
    EXPECT_TRUE(read[0]->levels[0]->realRecord->isClear);
    // A change through one is seen through the other, as in the stream's object graph.
    read[0]->levels[0]->record().isLock = true;
    EXPECT_TRUE(read[0]->levels[1]->record().isLock);
}

// Streams that are not catalogues name what is wrong and where.
TEST(Catalogue, NotACatalogue) {
    auto level = ReadFile(FixturePath("record-Level+Record.bin"));
    eng::Result<PackageList> notCatalogue = ReadCatalogue(level);
    EXPECT_FALSE(notCatalogue);
    EXPECT_NE(notCatalogue.Error().find("the root object is class Level+Record (object id 1 at offset 86), "
                                        "not a list of Package"),
              std::string::npos)
        << notCatalogue.Error();

    EXPECT_EQ(ReadCatalogue(nrbf::Graph{}).Error(), "the graph has no root object");

    struct Case {
        const char* what;
        void (*change)(nrbf::Graph&);
        const char* message;
    };
    // Each change breaks one thing in a good graph. In the first, the list's size becomes 9 while
    // its array still holds the 2 packages of MakeCatalogue. Positions such as [1] follow the
    // order in which CatalogueGraph lays out members and classes, so they must change with it.
    const Case cases[] = {
        {"size beyond items", [](nrbf::Graph& g) { g.Values(g.nodes[g.root])[1] = nrbf::Value::Int32(9); },
         "9 packages but 2 items"},
        {"list as level",
         [](nrbf::Graph& g) {
             for (auto& n : g.nodes) {
                 if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).element.className == "Level") {
                     // The root is an existing object of the wrong class, so this exercises the
                     // class check and not a dangling reference.
                     g.Values(n)[0] = nrbf::Value::Ref(g.root);
                     return;
                 }
             }
         },
         "expected class Level, found class System.Collections.Generic.List"},
        {"stage of another type",
         [](nrbf::Graph& g) {
             for (auto& n : g.nodes) {
                 if (n.kind == nrbf::NodeKind::Object && g.ClassOf(n).name == "Level") {
                     g.Values(n)[1] = nrbf::Value::Bool(true);
                     return;
                 }
             }
         },
         "member 'stage' of class Level"},
        {"missing member", [](nrbf::Graph& g) { g.classes[2].memberNames[0] = "kee"; },
         "has no member 'key'"},
    };
    for (const Case& c : cases) {
        nrbf::Graph g = ValueOf(CatalogueGraph(MakeCatalogue()));
        c.change(g);
        // The writer may refuse the graph already; either way the failure names the fault.
        eng::Result<std::vector<uint8_t>> bytes = nrbf::Write(g);
        eng::Result<PackageList> read = bytes ? ReadCatalogue(*bytes) : bytes.Failed();
        EXPECT_FALSE(read) << c.what;
        EXPECT_NE(read.Error().find(c.message), std::string::npos) << c.what << ": " << read.Error();
    }
}

// The first array of objects of the class `element`.
nrbf::Node& FirstArrayOf(nrbf::Graph& g, std::string_view element) {
    for (auto& n : g.nodes) {
        if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).element.className == element) return n;
    }
    // An ASSERT cannot be used in a function that returns a value; GoogleTest catches the
    // exception and fails the test.
    throw std::logic_error("no array of " + std::string(element));
}

// A null package or level, or a level with a null piece, leaves out just that package or level,
// each with one logged line; the rest of the catalogue reads as it is.
TEST(Catalogue, NullEntriesAreLeftOut) {
    struct Case {
        const char* what;
        void (*change)(nrbf::Graph&);
        size_t packages;
        size_t levelsOfFirst;
        const char* message;
    };
    // The counts follow from MakeCatalogue: without package 1 there remains 1 package with 5
    // levels; without one level, or with a level dropped for its null piece, both packages stay
    // and the first has 4. The first jagged array found belongs to level 0, as the last message
    // says.
    const Case cases[] = {
        {"null package",
         [](nrbf::Graph& g) { g.Values(FirstArrayOf(g, "Package"))[1] = nrbf::Value::Null(); }, 1, 5,
         "Catalogue: package 1 is null; it is skipped"},
        {"null level", [](nrbf::Graph& g) { g.Values(FirstArrayOf(g, "Level"))[2] = nrbf::Value::Null(); }, 2,
         4, "Catalogue: level 2 of package \"pk\" is null; it is skipped"},
        {"null piece",
         [](nrbf::Graph& g) {
             for (auto& n : g.nodes) {
                 if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).kind == nrbf::ArrayKind::Jagged) {
                     g.Values(n)[1] = nrbf::Value::Null();
                     return;
                 }
             }
         },
         2, 4, "Catalogue: piece 1 of level 0 of package \"pk\" is null; the level is skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nrbf::Graph g = ValueOf(CatalogueGraph(MakeCatalogue()));
        c.change(g);
        eng::LogCapture log;
        PackageList read = ValueOf(ReadCatalogue(ValueOf(nrbf::Read(ValueOf(nrbf::Write(g))))));
        ASSERT_EQ(read.size(), c.packages);
        EXPECT_EQ(read[0]->levels.size(), c.levelsOfFirst);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.message));
    }
}

// The reference record files load, and our records written in the reference library give the
// reference bytes exactly.
TEST(ProgressRecords, ReferenceRecordFiles) {
    // Stands in for the save folder, so SaveSystem::Load finds the files put here. A file name is
    // the record's type name, the key and .bin: key abc12 gives Level+Recordabc12.bin.
    TempDataFolder folder;
    auto level = ReadFile(FixturePath("record-Level+Record.bin"));
    auto package = ReadFile(FixturePath("record-Package+Record.bin"));
    folder.Put("Level+Recordabc12.bin", level);
    folder.Put("Package+RecordPack.bin", package);
    auto l = SaveSystem::Load<Level::Record>("abc12");
    auto p = SaveSystem::Load<Package::Record>("Pack");
    ASSERT_TRUE(l && p);
    EXPECT_TRUE(l->isClear);
    EXPECT_FALSE(l->isLock);
    EXPECT_TRUE(p->isClear);
    EXPECT_FALSE(p->isDailyReceived);
    EXPECT_TRUE(p->isLock);
    // The library name is part of the written bytes, so ours is replaced by the reference one
    // before writing. After that every byte must match, object ids and member order included.
    const std::string peer = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    nrbf::Graph lg = RecordToGraph(*l);
    lg.libraries[0] = peer;
    EXPECT_EQ(ValueOf(nrbf::Write(lg)), level);
    nrbf::Graph pg = RecordToGraph(*p);
    pg.libraries[0] = peer;
    EXPECT_EQ(ValueOf(nrbf::Write(pg)), package);
    // A record of one type is not read as the other.
    folder.Put("Level+RecordPack.bin", package);
    eng::LogCapture log;
    EXPECT_FALSE(SaveSystem::Load<Level::Record>("Pack").has_value());
    EXPECT_EQ(RecordFromGraph<Level::Record>(nrbf::Graph{}).Error(), "the graph has no root object");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST(PackageNames, LoadedFromTheSettingsAsset) {
    // An asset of nullopt leaves nothing registered. The errors count covers all the Instance()
    // calls of a case together, so a failed load must be reported once and not again at each call.
    struct Case {
        std::optional<std::string> asset;
        std::vector<std::string> names;
        std::vector<std::string> daily;
        int errors;
    };
    const Case cases[] = {
        {R"({"packageNames":["a","b"],"dailyPackageNames":["d1"]})", {"a", "b"}, {"d1"}, 0},
        // The engine logs the missing asset.
        {std::nullopt, {}, {}, 1},
        {R"({"packageNames":[1]})", {}, {}, 1},
        {R"(["a"])", {}, {}, 1},
    };
    for (const Case& c : cases) {
        eng::Resources::ClearRegistrations();
        if (c.asset) eng::Resources::RegisterSettings("PackageNames", nlohmann::json::parse(*c.asset));
        // Instance() keeps what it loaded, so without Unload a case would see the names of the one
        // before. It comes before the capture so that loading happens inside it, on the first
        // Instance() call.
        PackageNames::Unload();
        eng::LogCapture log;
        EXPECT_EQ(PackageNames::Instance().packageNames, c.names);
        EXPECT_EQ(PackageNames::Instance().dailyPackageNames, c.daily);
        EXPECT_EQ(&PackageNames::Instance(), &PackageNames::Instance());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), c.errors);
    }
    eng::Resources::ClearRegistrations();
    PackageNames::Unload();
}

// Registrations and package lists are static and outlive a test, so they are cleared by hand. The
// save folder is a member, and GoogleTest makes a new fixture object for each test, so saved
// records do not pass from one test to the next.
class PackageInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        PackageInfo::PackageData.clear();
        PackageInfo::DailyPackageData.clear();
    }
    void TearDown() override { eng::Resources::ClearRegistrations(); }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        eng::Resources::RegisterBytes(name, bytes);
    }
    TempDataFolder folder;
};

TEST_F(PackageInfoTest, InitLoadsBothCataloguesAndMarksDailyPackages) {
    Put("level", ReadFile(FixturePath("catalogue-strings.bin")));
    Put("dailylevel", ReadFile(FixturePath("catalogue-large.bin")));
    PackageInfo::Init();
    ASSERT_EQ(PackageInfo::PackageData.size(), 8u);
    EXPECT_TRUE(PackageInfo::PackageData[2]->isDaily);
    ASSERT_EQ(PackageInfo::DailyPackageData.size(), 40u);
    for (const auto& p : PackageInfo::DailyPackageData) EXPECT_TRUE(p->isDaily);
    // Loading again replaces, and a missing resource leaves its list empty.
    eng::Resources::ClearRegistrations();
    // Only "level" is registered this time: PackageData must hold 8 packages again and not 16, and
    // the 40 daily ones must be gone.
    Put("level", ReadFile(FixturePath("catalogue-strings.bin")));
    PackageInfo::Init();
    EXPECT_EQ(PackageInfo::PackageData.size(), 8u);
    EXPECT_TRUE(PackageInfo::DailyPackageData.empty());
}

TEST_F(PackageInfoTest, UnreadableCataloguesLogOneLineAndStayEmpty) {
    auto good = ReadFile(FixturePath("catalogue-large.bin"));
    auto huge = good;
    // The length of the _items array (capacity 64) becomes 2^31 - 1.
    std::vector<uint8_t> huge_count = {0xFF, 0xFF, 0xFF, 0x7F};
    // Stops the test if the fixture's layout has moved, since the copy below would then overwrite
    // bytes other than the length.
    ASSERT_EQ(huge[0x10D], 64);
    std::copy(huge_count.begin(), huge_count.end(), huge.begin() + 0x10D);
    auto flipped = good;
    flipped[0x250] ^= 0x10;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"huge count", huge},
        {"flipped", flipped},
        {"a record", ReadFile(FixturePath("record-Package+Record.bin"))},
        {"text", {'[', ']'}},
    };
    // The daily catalogue is readable, so the one error line counted below comes from "level".
    Put("dailylevel", ReadFile(FixturePath("catalogue-empty.bin")));
    for (const auto& [what, bytes] : cases) {
        // A good catalogue is loaded first, so an empty list after the second Init shows that a
        // failed load drops the old packages. The capture starts between the two and counts just
        // the failing one.
        Put("level", ReadFile(FixturePath("catalogue-strings.bin")));
        PackageInfo::Init();
        Put("level", bytes);
        eng::LogCapture log;
        PackageInfo::Init();
        EXPECT_TRUE(PackageInfo::PackageData.empty()) << what;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << what;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the catalogue resource \"level\" cannot be read"))
            << what;
    }
}

TEST_F(PackageInfoTest, RecordsAreLazySharedAndSavedUnderTheirKeys) {
    PackageList c = MakeCatalogue();
    Level& level = *c[0]->levels[2];
    // No record file exists yet, so record() creates one with its defaults, locked and not
    // cleared. Reading it writes nothing; the file appears only with Save.
    EXPECT_TRUE(level.record().isLock);
    EXPECT_FALSE(level.record().isClear);
    EXPECT_EQ(&level.record(), &level.record());
    EXPECT_TRUE(folder.Files().empty());
    level.record().isClear = true;
    level.Save();
    EXPECT_TRUE(folder.Exists("Level+Recordpk2.bin"));
    // A package without a name is stored under its key.
    c[1]->record().isDailyReceived = true;
    c[1]->Save();
    EXPECT_TRUE(folder.Exists("Package+Recordempty-name.bin"));
    EXPECT_TRUE(SaveSystem::Load<Package::Record>("empty-name")->isDailyReceived);

    // Keys are joined without a separator: a1 stage 2 and a stage 12 share one file.
    auto a1 = MakeLevel("a1", 2);
    a1->record().isClear = true;
    a1->Save();
    auto a = MakeLevel("a", 12);
    // The first record() call on this level loads the file saved for a1, because "a1" with 2 and
    // "a" with 12 both give a12.
    EXPECT_TRUE(a->record().isClear);

    // A record given by the stream is used as is; the record file is never read for it.
    auto fresh = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(MakeCatalogue()))));
    // The file for pk2, saved above, says cleared, while this record says not cleared. A false at
    // the end therefore shows that the file was not used.
    fresh[0]->levels[2]->realRecord = std::make_shared<Level::Record>(Level::Record{false, false});
    auto withRecord = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(fresh))));
    EXPECT_FALSE(withRecord[0]->levels[2]->record().isClear);
}

// Display names are the players' words, not paths: each keeps its progress, daily packages too.
TEST_F(PackageInfoTest, EveryPackageNameKeepsItsProgress) {
    // All these packages have the same key, so their progress stays apart only if it is stored
    // under the name. The names hold dots, a slash, a backslash and a colon, which can have a
    // meaning in paths, and one is plain for comparison.
    const std::vector<std::string> names = {"Vol. 2 .. the end", "..", "Half/Half", "C:\\Levels", "Basic"};
    for (bool daily : {false, true}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            auto p = std::make_shared<Package>();
            p->key = "key";
            p->name = name;
            p->isDaily = daily;
            p->levels.push_back(MakeLevel(name, 0));
            p->record().isClear = true;
            p->record().isLock = false;
            p->levels[0]->record().isClear = true;
            eng::LogCapture log;
            p->Save();
            p->levels[0]->Save();
            EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
            EXPECT_TRUE(SaveSystem::Load<Package::Record>(name)->isClear);
            EXPECT_FALSE(SaveSystem::Load<Package::Record>(name)->isLock);
            EXPECT_TRUE(SaveSystem::Load<Level::Record>(name + "0")->isClear);
        }
    }
    // Names without such characters are stored as they always were.
    EXPECT_TRUE(folder.Exists("Package+RecordBasic.bin"));
    EXPECT_TRUE(folder.Exists("Package+Record...bin"));
    // A slash would split the file name into a folder and a file, so it is stored as %2F.
    EXPECT_TRUE(folder.Exists("Package+RecordHalf%2FHalf.bin"));
    for (const std::string& f : folder.Files()) EXPECT_EQ(f.find('/'), std::string::npos) << f;
}

TEST_F(PackageInfoTest, Counts) {
    PackageInfo::PackageData = MakeCatalogue();
    Package& p = *PackageInfo::PackageData[0];
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 0);
    // Levels 0, 1 and 3 are cleared, so the count is 3, but the index is 2: the first level not
    // yet cleared, not the one after the last cleared. With all five cleared the index stays on
    // the last level, 4, and a package without levels gives -1.
    for (int s : {0, 1, 3}) p.levels[static_cast<size_t>(s)]->record().isClear = true;
    EXPECT_EQ(PackageInfo::GetClearCount(p), 3);
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 2);
    for (auto& l : p.levels) l->record().isClear = true;
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 4);
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(*PackageInfo::PackageData[1]), -1);

    // Both lists now have five cleared levels out of five, so totals of 5 and not 10 show that one
    // list is counted, not both. Nothing was saved, so these levels start with fresh records.
    PackageInfo::DailyPackageData = MakeCatalogue();
    for (auto& l : PackageInfo::DailyPackageData[0]->levels) l->record().isClear = true;
    EXPECT_EQ(PackageInfo::GetAllClearCount(), 5);
    EXPECT_EQ(PackageInfo::GetAllLevelCount(), 5);
}

}  // namespace
}  // namespace zellora
