/*
 * Checks how packages, levels and progress records pass between memory, the binary stream and the
 * data folder. The Catalogue tests build a small catalogue, write it, in some cases after altering
 * a level or the object graph, and read it back either with the range checks or as stored. The
 * LazyCatalogue tests compare levels decoded on first use with those of a whole read. The
 * PackageInfoTest tests go through the static package lists and the resource registry, which
 * outlive a single test, so the fixture clears them first and gives each test its own data folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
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

// Compares by value, not by identity. The record is looked at through realRecord, because record()
// hands one out even for a level that was given none, and that would hide the difference.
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
    // Both must have a record or both must lack one; this has to stop the function, since b's
    // record is dereferenced below on the strength of a's.
    ASSERT_EQ(a.realRecord == nullptr, b.realRecord == nullptr);
    if (a.realRecord) {
        EXPECT_EQ(a.realRecord->isClear, b.realRecord->isClear);
        EXPECT_EQ(a.realRecord->isLock, b.realRecord->isLock);
    }
}

void ExpectSameCatalogue(const PackageList& a, const PackageList& b) {
    // The loops index b by a's sizes, so a difference in size has to stop the comparison here and
    // again at the levels.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->key, b[i]->key);
        EXPECT_EQ(a[i]->name, b[i]->name);
        EXPECT_EQ(a[i]->desc, b[i]->desc);
        EXPECT_EQ(a[i]->isDaily, b[i]->isDaily);
        ASSERT_EQ(a[i]->levels.size(), b[i]->levels.size());
        for (size_t l = 0; l < a[i]->levels.size(); ++l) ExpectSameLevel(*a[i]->levels[l], *b[i]->levels[l]);
        // Only the presence of a package's own record is compared, not its flags.
        ASSERT_EQ(a[i]->realRecord == nullptr, b[i]->realRecord == nullptr);
    }
}

// A level that passes the checked read as long as its stage equals its position: a 2 x 2 board
// with two pieces covering cells 0 to 2, and one index entry per piece. Cell 3 stays uncovered.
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

// Two packages: "pk" with five levels whose stages equal their positions, and one with neither a
// name nor levels. The objects are new on each call, so a test may alter them without touching
// another's.
PackageList MakeCatalogue() {
    auto p = std::make_shared<Package>();
    p->key = "pk";
    p->name = "Pack";
    for (int s = 0; s < 5; ++s) p->levels.push_back(MakeLevel("pk", s));
    auto q = std::make_shared<Package>();
    q->key = "empty-name";
    return {p, q};
}

// The reference streams are format test data (the large one's stages count from 1 and its sizes
// are random), so they are read as stored.
TEST(Catalogue, ReferenceCataloguesRoundTrip) {
    const auto asStored = CatalogueRead::AsStored;
    for (const char* name : {"catalogue-empty.bin", "catalogue-strings.bin", "catalogue-large.bin"}) {
        SCOPED_TRACE(name);
        auto bytes = ReadFile(FixturePath(name));
        // Read, write and read again: the second read must give what the first gave, so nothing
        // the comparison looks at gets lost in the writer.
        PackageList read = ValueOf(ReadCatalogue(bytes, asStored));
        auto written = ValueOf(WriteCatalogue(read));
        ExpectSameCatalogue(ValueOf(ReadCatalogue(written, asStored)), read);
        // Our stream reads back the same whether or not null members were empty ones.
        EXPECT_EQ(ValueOf(nrbf::ToCanonicalJson(ValueOf(nrbf::Read(written)))),
                  ValueOf(nrbf::ToCanonicalJson(ValueOf(CatalogueGraph(read)))));
    }
    PackageList large = ValueOf(ReadCatalogue(ReadFile(FixturePath("catalogue-large.bin")), asStored));
    ASSERT_EQ(large.size(), 40u);
    EXPECT_EQ(large[0]->levels.size(), 30u);
    EXPECT_EQ(large[0]->name, "Package 0 패키지");
    ASSERT_TRUE(large[0]->levels[0]->realRecord);
    EXPECT_TRUE(large[0]->levels[0]->realRecord->isClear);
    EXPECT_TRUE(large[0]->levels[1]->rotateIndex.empty());
    // Read without AsStored, so this stream has to pass the range checks as well.
    PackageList strings = ValueOf(ReadCatalogue(ReadFile(FixturePath("catalogue-strings.bin"))));
    EXPECT_EQ(strings[0]->name, "");
    EXPECT_EQ(strings[0]->DisplayName(), "null-name-desc");
    // The game's read refuses the large one at its first level.
    EXPECT_EQ(ReadCatalogue(ReadFile(FixturePath("catalogue-large.bin"))).Error(),
              "level 0 of package \"pkg0\": stage 1 is not the level's position 0");
}

TEST(Catalogue, SharedObjectsStayShared) {
    PackageList c = MakeCatalogue();
    auto record = std::make_shared<Level::Record>(Level::Record{true, false});
    // One record object is set on two levels, one level is put into two packages, and the first
    // package is listed twice. These are the three kinds of sharing the stream has to keep.
    c[0]->levels[0]->realRecord = record;
    c[0]->levels[1]->realRecord = record;
    c[1]->levels.push_back(c[0]->levels[2]);
    c.push_back(c[0]);
    // Level 2 of "pk" is also level 0 of the other package, off its stage: read as stored.
    PackageList read = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(c)), CatalogueRead::AsStored));
    ASSERT_EQ(read.size(), 3u);
    // These compare shared pointers, so equal copies would fail; it has to be one and the same
    // object.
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
    // A well-formed stream whose root is a record: the failure has to come from the root's class,
    // not from the decoding of the bytes.
    auto level = ReadFile(FixturePath("record-Level+Record.bin"));
    eng::Result<PackageList> notCatalogue = ReadCatalogue(level);
    EXPECT_FALSE(notCatalogue);
    EXPECT_NE(notCatalogue.Error().find("the root object is class Level+Record (object id 1 at offset 86), "
                                        "not a list of Package"),
              std::string::npos)
        << notCatalogue.Error();

    // A graph with no nodes must be turned down before the root is looked up.
    EXPECT_EQ(ReadCatalogue(nrbf::Graph{}).Error(), "the graph has no root object");

    // change spoils a valid graph in one place, and message is a part of the error expected for
    // it. The changes are plain function pointers, so they cannot capture anything.
    struct Case {
        const char* what;
        void (*change)(nrbf::Graph&);
        const char* message;
    };
    // The first case sets the list's size, its second value, to 9 while the array still holds 2
    // packages. The last one renames a member by its place in the class table, so it relies on the
    // order in which CatalogueGraph() adds classes.
    const Case cases[] = {
        {"size beyond items", [](nrbf::Graph& g) { g.Values(g.nodes[g.root])[1] = nrbf::Value::Int32(9); },
         "9 packages but 2 items"},
        {"list as level",
         [](nrbf::Graph& g) {
             for (auto& n : g.nodes) {
                 if (n.kind == nrbf::NodeKind::ObjectArray && g.ArrayOf(n).element.className == "Level") {
                     // Makes the first slot of the first Level array refer back to the root list:
                     // a valid reference to an object of the wrong class.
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
                     // Value 1 of a Level is its stage; a Bool there no longer fits the member's
                     // declared type.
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
        // A new graph for each case, so the changes do not add up.
        nrbf::Graph g = ValueOf(CatalogueGraph(MakeCatalogue()));
        c.change(g);
        // The writer may refuse the graph already; either way the failure names the fault.
        eng::Result<std::vector<uint8_t>> bytes = nrbf::Write(g);
        // A refusal by the writer is turned into a failed read result, so the checks below serve
        // both ways of failing.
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
    // The function returns a reference and has no way to say "none", so a graph without such an
    // array ends the test with an exception.
    throw std::logic_error("no array of " + std::string(element));
}

// A null package or level, or a level with a null piece, leaves out just that package or level,
// each with one logged line; the rest of the catalogue reads as it is.
TEST(Catalogue, NullEntriesAreLeftOut) {
    // packages and levelsOfFirst are the counts left after the skip. The catalogue starts with 2
    // packages and 5 levels in the first.
    struct Case {
        const char* what;
        void (*change)(nrbf::Graph&);
        size_t packages;
        size_t levelsOfFirst;
        const char* message;
    };
    // A null package leaves 1 package and its 5 levels; a null level or a null piece leaves both
    // packages, the first with 4 levels.
    const Case cases[] = {
        {"null package",
         [](nrbf::Graph& g) { g.Values(FirstArrayOf(g, "Package"))[1] = nrbf::Value::Null(); }, 1, 5,
         "Catalogue: package 1 is null; it is skipped"},
        {"null level", [](nrbf::Graph& g) { g.Values(FirstArrayOf(g, "Level"))[2] = nrbf::Value::Null(); }, 2,
         4, "Catalogue: level 2 of package \"pk\" is null; it is skipped"},
        {"null piece",
         [](nrbf::Graph& g) {
             for (auto& n : g.nodes) {
                 // A jagged array holds a level's pieces. The first one found belongs to level 0
                 // of "pk", as the expected message says.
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
        // The graph goes through bytes and back, so the null has to survive the writer and the
        // reader before the catalogue sees it.
        PackageList read = ValueOf(ReadCatalogue(ValueOf(nrbf::Read(ValueOf(nrbf::Write(g))))));
        ASSERT_EQ(read.size(), c.packages);
        EXPECT_EQ(read[0]->levels.size(), c.levelsOfFirst);
        // Exactly one warning: a skipped level must not bring further lines for its pieces or its
        // package.
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.message));
    }
}

// Every stage and size is checked where the catalogue is read: a value at its limit reads, one past
// it refuses the catalogue with a message naming the package, the level and the field. Read as
// stored, each reads back as written.
TEST(Catalogue, OutOfRangeStagesAndSizesAreRefusedByName) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* what;
        // Applied to level 2 of "pk": a 2 x 2 board, pieces {0, 1} and {2}, index {1, 0}.
        std::function<void(Level&)> change;
        // Empty: the level is read.
        std::string message;
    };
    // Changes the size only. The pieces still have 2 cells and 1 cell, so 256 x 1 and 1 x 256 stay
    // valid in all other fields.
    auto board = [](int32_t w, int32_t h) {
        return [w, h](Level& l) {
            l.width = w;
            l.height = h;
        };
    };
    // Gives each piece the single cell 0 and makes index as long as the piece list, so only the
    // number of pieces can be at fault. That the pieces overlap does not matter here: the case
    // with 18 of them is expected to read.
    auto pieces = [](size_t count) {
        return [count](Level& l) {
            l.blocks.assign(count, ByteArray{0});
            l.index.clear();
            for (size_t i = 0; i < count; ++i) l.index.push_back(static_cast<uint8_t>(i));
        };
    };
    // Only the length counts in these cases; the cells are all number 0.
    auto cells = [](size_t count) { return ByteArray(count, 0); };
    // Most limits come as a pair, the last value that reads and the first that does not. Sides are
    // checked one by one and then as a product: 16 x 16 is 256 cells and reads, while 16 x 17 is
    // 272 and is refused although both sides are in range.
    const std::vector<Case> cases = {
        {"stage at its position", [](Level&) {}, ""},
        {"stage one past", [](Level& l) { l.stage = 3; }, "stage 3 is not the level's position 2"},
        {"stage one before", [](Level& l) { l.stage = 1; }, "stage 1 is not the level's position 2"},
        {"stage -1", [](Level& l) { l.stage = -1; }, "stage -1 is not the level's position 2"},
        {"largest stage", [](Level& l) { l.stage = kMax; }, "stage 2147483647 is not the level's position 2"},
        {"smallest stage", [](Level& l) { l.stage = kMin; },
         "stage -2147483648 is not the level's position 2"},
        {"width 256", board(256, 1), ""},
        {"width 257", board(257, 1), "width 257 is not 1 to 256"},
        {"width 0", board(0, 2), "width 0 is not 1 to 256"},
        {"largest width", board(kMax, 1), "width 2147483647 is not 1 to 256"},
        {"height 256", board(1, 256), ""},
        {"height 257", board(1, 257), "height 257 is not 1 to 256"},
        {"height -1", board(2, -1), "height -1 is not 1 to 256"},
        {"smallest height", board(1, kMin), "height -2147483648 is not 1 to 256"},
        {"16 x 16", board(16, 16), ""},
        {"16 x 17", board(16, 17), "width x height 16 x 17 is 272 cells, more than 256"},
        {"18 pieces", pieces(18), ""},
        {"19 pieces", pieces(19), "blocks has 19 pieces, not 1 to 18"},
        {"no pieces", pieces(0), "blocks has 0 pieces, not 1 to 18"},
        {"a piece of every cell", [&](Level& l) { l.blocks[0] = cells(4); }, ""},
        {"a piece past the board", [&](Level& l) { l.blocks[0] = cells(5); },
         "blocks[0] has 5 cells, not 1 to the board's 4"},
        {"an empty piece", [](Level& l) { l.blocks[1].clear(); },
         "blocks[1] has 0 cells, not 1 to the board's 4"},
        {"every cell fixed", [&](Level& l) { l.fixblocks = cells(4); }, ""},
        {"more fixed cells than the board", [&](Level& l) { l.fixblocks = cells(5); },
         "fixblocks has 5 cells, more than the board's 4"},
        {"index one short", [](Level& l) { l.index = {1}; },
         "index has length 1, not the number of pieces (2)"},
        {"index one over",
         [](Level& l) {
             // Three entries for two pieces: too long is refused just as too short is.
             l.index = {1, 0, 2};
         },
         "index has length 3, not the number of pieces (2)"},
        {"a turn per piece",
         [](Level& l) {
             // With isRotate set the list needs one turn per piece, here two.
             l.isRotate = true;
             l.rotateIndex = {0, 5};
         },
         ""},
        {"a turn short",
         [](Level& l) {
             l.isRotate = true;
             l.rotateIndex = {0};
         },
         "rotateIndex has length 1, not the number of pieces (2)"},
        {"turns unread without Rotate",
         [](Level& l) {
             // Three turns for two pieces, but isRotate is off, so the length is not looked at.
             l.rotateIndex = {0, 1, 2};
         },
         ""},
        {"all but one decoys",
         [](Level& l) {
             // One decoy of two pieces leaves one piece for the solution, the least a level may
             // have.
             l.isFake = true;
             l.fakeCount = 1;
         },
         ""},
        {"every piece a decoy",
         [](Level& l) {
             // Two decoys of two pieces would leave no solution piece, so the limit is one below
             // the number of pieces.
             l.isFake = true;
             l.fakeCount = 2;
         },
         "fakeCount 2 is not 0 to 1 (one below the pieces)"},
        {"decoys -1",
         [](Level& l) {
             l.isFake = true;
             l.fakeCount = -1;
         },
         "fakeCount -1 is not 0 to 1 (one below the pieces)"},
        {"largest decoy count",
         [](Level& l) {
             l.isFake = true;
             l.fakeCount = kMax;
         },
         "fakeCount 2147483647 is not 0 to 1 (one below the pieces)"},
        {"decoy count unread without Fake", [](Level& l) { l.fakeCount = kMax; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackageList catalogue = MakeCatalogue();
        c.change(*catalogue[0]->levels[2]);
        // The writer has to accept values out of range, since the refusal is expected from the
        // read.
        auto bytes = ValueOf(WriteCatalogue(catalogue));
        eng::Result<PackageList> read = ReadCatalogue(bytes);
        if (c.message.empty())
            EXPECT_TRUE(read) << read.Error();
        else
            EXPECT_EQ(read.Error(), "level 2 of package \"pk\": " + c.message);
        // The same bytes read without the checks must return even the refused values unchanged,
        // which shows that the fault lay in the level and not in the stream.
        PackageList stored = ValueOf(ReadCatalogue(bytes, CatalogueRead::AsStored));
        ExpectSameLevel(*stored[0]->levels[2], *catalogue[0]->levels[2]);
    }
}

// The reference record files load, and our records written in the reference library give the
// reference bytes exactly.
TEST(ProgressRecords, ReferenceRecordFiles) {
    TempDataFolder folder;
    auto level = ReadFile(FixturePath("record-Level+Record.bin"));
    auto package = ReadFile(FixturePath("record-Package+Record.bin"));
    // A record's file name is its type name, then its key, then ".bin": "Level+Record" and "abc12"
    // here.
    folder.Put("Level+Recordabc12.bin", level);
    folder.Put("Package+RecordPack.bin", package);
    auto l = SaveSystem::Load<Level::Record>("abc12");
    auto p = SaveSystem::Load<Package::Record>("Pack");
    // Load returns an optional, so both must hold a value before the flags are read.
    ASSERT_TRUE(l && p);
    EXPECT_TRUE(l->isClear);
    EXPECT_FALSE(l->isLock);
    EXPECT_TRUE(p->isClear);
    EXPECT_FALSE(p->isDailyReceived);
    EXPECT_TRUE(p->isLock);
    const std::string peer = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    nrbf::Graph lg = RecordToGraph(*l);
    // The library name is part of the bytes, so it has to be the reference's before the streams
    // can be compared. The graph is changed, not the record.
    lg.libraries[0] = peer;
    EXPECT_EQ(ValueOf(nrbf::Write(lg)), level);
    nrbf::Graph pg = RecordToGraph(*p);
    pg.libraries[0] = peer;
    EXPECT_EQ(ValueOf(nrbf::Write(pg)), package);
    // A record of one type is not read as the other.
    folder.Put("Level+RecordPack.bin", package);
    // Counts from here on. The failed Load logs one error, while RecordFromGraph only returns its
    // own, so the total is 1.
    eng::LogCapture log;
    EXPECT_FALSE(SaveSystem::Load<Level::Record>("Pack").has_value());
    EXPECT_EQ(RecordFromGraph<Level::Record>(nrbf::Graph{}).Error(), "the graph has no root object");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST(PackageNames, LoadedFromTheSettingsAsset) {
    // asset is the settings text, or nullopt when nothing is registered under the name; errors is
    // the number of logged error lines.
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
        // Order matters: the asset is put in place first, then Unload() drops the held names, so
        // that the next Instance() reads this case's asset and not the one before.
        eng::Resources::ClearRegistrations();
        if (c.asset) eng::Resources::RegisterSettings("PackageNames", nlohmann::json::parse(*c.asset));
        PackageNames::Unload();
        eng::LogCapture log;
        EXPECT_EQ(PackageNames::Instance().packageNames, c.names);
        EXPECT_EQ(PackageNames::Instance().dailyPackageNames, c.daily);
        // Also shows that a failure is held: Instance() is called four times in this case, yet a
        // bad or absent asset may log only one error.
        EXPECT_EQ(&PackageNames::Instance(), &PackageNames::Instance());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), c.errors);
    }
    // Leaves neither a registered asset nor held names behind for later tests in the same process.
    eng::Resources::ClearRegistrations();
    PackageNames::Unload();
}

std::shared_ptr<const std::vector<uint8_t>> Shared(std::vector<uint8_t> bytes) {
    // The lazy read takes its bytes by shared pointer because levels are decoded after the call
    // has returned, when the caller's own copy may be gone.
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

// Read when first used, the levels are those of a whole read; the counts, the mode and the record
// keys come before. Catalogues of another shape (shared packages or levels, records of their own)
// are read whole, keeping what they share.
TEST(LazyCatalogue, ReadsWhatAWholeReadReads) {
    // Gives the second package levels, the first of them turned, so that FirstRotate() has a true
    // answer to report as well as false ones.
    auto turned = [] {
        PackageList c = MakeCatalogue();
        c[1]->levels = {MakeLevel("other", 0), MakeLevel("other", 1)};
        c[1]->levels[0]->isRotate = true;
        c[1]->levels[0]->rotateIndex = {0, 3};
        return c;
    };
    // The second package borrows a level of the first, and the first is listed twice. Such a
    // catalogue must be read whole for the pointers to stay equal.
    auto shared = [] {
        PackageList c = MakeCatalogue();
        c[1]->levels.push_back(c[0]->levels[0]);
        c.push_back(c[0]);
        return c;
    };
    auto recorded = [] {
        PackageList c = MakeCatalogue();
        c[0]->levels[1]->realRecord = std::make_shared<Level::Record>(Level::Record{true, false});
        return c;
    };
    // The last field says whether the levels should still be undecoded after the read.
    const std::vector<std::tuple<const char*, PackageList, bool>> cases = {
        {"plain", MakeCatalogue(), true},
        {"a turned first level", turned(), true},
        {"shared", shared(), false},
        {"a level's record", recorded(), false},
    };
    for (const auto& [what, catalogue, lazy] : cases) {
        SCOPED_TRACE(what);
        auto bytes = ValueOf(WriteCatalogue(catalogue));
        PackageList whole = ValueOf(ReadCatalogue(bytes, CatalogueRead::AsStored));
        PackageList read = ValueOf(ReadCatalogueLazily(Shared(bytes)));
        ASSERT_EQ(read.size(), whole.size());
        for (size_t i = 0; i < read.size(); ++i) {
            // Asked before anything else touches package i. The levels are decoded later, when
            // ExpectSameCatalogue walks through them.
            EXPECT_EQ(read[i]->levels.Decoded(), !lazy);
            EXPECT_EQ(read[i]->levels.size(), whole[i]->levels.size());
            EXPECT_EQ(read[i]->levels.FirstRotate(), whole[i]->levels.FirstRotate());
        }
        ExpectSameCatalogue(read, whole);
        // Only the "shared" case has a third package; the one with a record has two and shares
        // nothing to compare.
        if (!lazy && read.size() > 2) {
            EXPECT_EQ(read[2], read[0]);
            EXPECT_EQ(read[1]->levels.back(), read[0]->levels[0]);
        }
    }
    // The reference streams hold other shapes: read whole or by part, the same packages.
    for (const char* name : {"catalogue-empty.bin", "catalogue-strings.bin"}) {
        SCOPED_TRACE(name);
        auto bytes = ReadFile(FixturePath(name));
        ExpectSameCatalogue(ValueOf(ReadCatalogueLazily(Shared(bytes))), ValueOf(ReadCatalogue(bytes)));
    }
}

// A fault in a package's levels is found when they are first used: that package alone is refused,
// with a line naming it and the level, and the others play.
TEST(LazyCatalogue, ADamagedPackageIsRefusedWhenFirstUsed) {
    PackageList c = MakeCatalogue();
    auto third = std::make_shared<Package>();
    third->key = "third";
    third->levels = {MakeLevel("third", 0)};
    c.push_back(third);
    // Spoils the last of five levels, so that the four good ones before it show whether the
    // package is refused as a whole.
    c[0]->levels[4]->stage = std::numeric_limits<int32_t>::max();
    eng::LogCapture log;
    PackageList read = ValueOf(ReadCatalogueLazily(Shared(ValueOf(WriteCatalogue(c)))));
    ASSERT_EQ(read.size(), 3u);
    // The read itself succeeds without a word, because the levels have not been looked at yet.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    // The count is known without decoding and is still 5. The call to All() after it decodes the
    // levels, meets the fault and leaves the package empty.
    EXPECT_EQ(read[0]->levels.size(), 5u);
    EXPECT_TRUE(read[0]->levels.All().empty());
    EXPECT_TRUE(read[0]->levels.empty());
    // The reason stays available after the refusal and names the level, the package and the value.
    EXPECT_NE(read[0]->levels.Damage().find("level 4 of package \"pk\": stage 2147483647"), std::string::npos)
        << read[0]->levels.Damage();
    // All(), empty() and Damage() were all called on the damaged package, but the fault is logged
    // once.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the package is refused"));
    // The package after the damaged one decodes on its own and has no damage.
    ASSERT_EQ(read[2]->levels.size(), 1u);
    EXPECT_EQ(read[2]->levels[0]->key, "third");
    EXPECT_TRUE(read[2]->levels.Damage().empty());
}

class PackageInfoTest : public ::testing::Test {
protected:
    // The package lists are static and resources are registered for the whole process, so
    // leftovers of an earlier test could otherwise answer for "level" or "dailylevel".
    void SetUp() override {
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        PackageInfo::PackageData.clear();
        PackageInfo::DailyPackageData.clear();
    }
    void TearDown() override { eng::Resources::ClearRegistrations(); }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Registering a name again replaces its bytes; tests use this to swap a catalogue between
        // two calls of Init().
        eng::Resources::RegisterBytes(name, bytes);
    }
    // A fresh data folder for the records, alive until the fixture is destroyed, which is after
    // TearDown().
    TempDataFolder folder;
};

TEST_F(PackageInfoTest, InitLoadsBothCataloguesAndMarksDailyPackages) {
    Put("level", ReadFile(FixturePath("catalogue-strings.bin")));
    Put("dailylevel", ValueOf(WriteCatalogue(MakeCatalogue())));
    PackageInfo::Init();
    ASSERT_EQ(PackageInfo::PackageData.size(), 8u);
    // This package is in the normal list and still daily: the flag comes from the stream and
    // Init() leaves it as it is.
    EXPECT_TRUE(PackageInfo::PackageData[2]->isDaily);
    ASSERT_EQ(PackageInfo::DailyPackageData.size(), 2u);
    // MakeCatalogue() does not set isDaily, so Init() must have set it for the packages of the
    // daily catalogue.
    for (const auto& p : PackageInfo::DailyPackageData) EXPECT_TRUE(p->isDaily);
    // Loading again replaces, and a missing resource leaves its list empty.
    eng::Resources::ClearRegistrations();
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
    // Pins the offset to the fixture's layout: should the fixture change, the test stops here and
    // does not overwrite some other field.
    ASSERT_EQ(huge[0x10D], 64);
    std::copy(huge_count.begin(), huge_count.end(), huge.begin() + 0x10D);
    auto flipped = good;
    // Changes a single bit, so the length and the rest of the stream stay as they were.
    flipped[0x250] ^= 0x10;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"huge count", huge},
        {"flipped", flipped},
        {"a record", ReadFile(FixturePath("record-Package+Record.bin"))},
        {"text", {'[', ']'}},
    };
    Put("dailylevel", ReadFile(FixturePath("catalogue-empty.bin")));
    for (const auto& [what, bytes] : cases) {
        // A readable catalogue is loaded first, so an empty list afterwards proves that the failed
        // Init() dropped the old packages and did not merely find none.
        Put("level", ReadFile(FixturePath("catalogue-strings.bin")));
        PackageInfo::Init();
        Put("level", bytes);
        // The capture starts after the good load, so the one error counted belongs to the bad
        // bytes. The daily catalogue is readable and adds none.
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
    // With no file stored, a level's record starts locked and not cleared.
    EXPECT_TRUE(level.record().isLock);
    EXPECT_FALSE(level.record().isClear);
    EXPECT_EQ(&level.record(), &level.record());
    // Asking for a record must not create its file; only Save() writes.
    EXPECT_TRUE(folder.Files().empty());
    level.record().isClear = true;
    level.Save();
    // The key "pk" and the stage 2 make the record key "pk2".
    EXPECT_TRUE(folder.Exists("Level+Recordpk2.bin"));
    // A package without a name is stored under its key.
    c[1]->record().isDailyReceived = true;
    c[1]->Save();
    EXPECT_TRUE(folder.Exists("Package+Recordempty-name.bin"));
    EXPECT_TRUE(SaveSystem::Load<Package::Record>("empty-name")->isDailyReceived);

    // Keys are joined without a separator: a1 stage 2 and a stage 12 share one file.
    auto a1 = MakeLevel("a1", 2);
    // "a1" with stage 2 and "a" with stage 12 both give the record key "a12".
    a1->record().isClear = true;
    a1->Save();
    auto a = MakeLevel("a", 12);
    EXPECT_TRUE(a->record().isClear);

    // A record given by the stream is used as is; the record file is never read for it.
    auto fresh = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(MakeCatalogue()))));
    // The file pk2 stored above says cleared and this record says not cleared, so the result tells
    // which of the two was used.
    fresh[0]->levels[2]->realRecord = std::make_shared<Level::Record>(Level::Record{false, false});
    auto withRecord = ValueOf(ReadCatalogue(ValueOf(WriteCatalogue(fresh))));
    EXPECT_FALSE(withRecord[0]->levels[2]->record().isClear);
}

// Display names are the players' words, not paths: each keeps its progress, daily packages too.
TEST_F(PackageInfoTest, EveryPackageNameKeepsItsProgress) {
    const std::vector<std::string> names = {"Vol. 2 .. the end", "..", "Half/Half", "C:\\Levels", "Basic"};
    for (bool daily : {false, true}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            auto p = std::make_shared<Package>();
            p->key = "key";
            p->name = name;
            p->isDaily = daily;
            // The level's key is the name itself, so its record key is the name followed by stage
            // 0.
            p->levels.push_back(MakeLevel(name, 0));
            p->record().isClear = true;
            p->record().isLock = false;
            p->levels[0]->record().isClear = true;
            // Covers the two saves: a name that cannot be used as a file name would show up as an
            // error here.
            eng::LogCapture log;
            p->Save();
            p->levels[0]->Save();
            EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
            // Loaded by the plain name: Load has to change special characters in the same way as
            // Save did.
            EXPECT_TRUE(SaveSystem::Load<Package::Record>(name)->isClear);
            EXPECT_FALSE(SaveSystem::Load<Package::Record>(name)->isLock);
            EXPECT_TRUE(SaveSystem::Load<Level::Record>(name + "0")->isClear);
        }
    }
    // Names without such characters are stored as they always were.
    EXPECT_TRUE(folder.Exists("Package+RecordBasic.bin"));
    // The name ".." followed by ".bin" gives three dots in a row; inside a longer file name they
    // are no path step.
    EXPECT_TRUE(folder.Exists("Package+Record...bin"));
    // The slash is stored as %2F, so the name stays one file and does not become a folder with a
    // file in it.
    EXPECT_TRUE(folder.Exists("Package+RecordHalf%2FHalf.bin"));
    for (const std::string& f : folder.Files()) EXPECT_EQ(f.find('/'), std::string::npos) << f;
}

// Records whose keys meet in one file: the start logs each pair once, and in play both share one
// record, so neither shows a copy of its own before a restart, nor another's progress after it
// without having shown it before.
TEST_F(PackageInfoTest, RecordsSharingAFileAreLoggedAndShareOneRecord) {
    auto package = [](const std::string& key, const std::string& name, int levels) {
        auto p = std::make_shared<Package>();
        p->key = key;
        p->name = name;
        for (int s = 0; s < levels; ++s) p->levels.push_back(MakeLevel(key, s));
        return p;
    };
    // Stands for a start of the game: both catalogues are built anew and Init() replaces the
    // lists, while the data folder keeps its files.
    auto start = [&] {
        // "pk1" has stages 0 to 11. Its stages 10 and 11 give the keys "pk110" and "pk111", the
        // same as stages 0 and 1 of "pk11".
        Put("level", ValueOf(WriteCatalogue({package("pk1", "", 12), package("garden-a", "Garden", 1)})));
        Put("dailylevel",
            ValueOf(WriteCatalogue({package("pk11", "", 2), package("garden-b", "Garden", 1)})));
        PackageInfo::Init();
    };
    eng::LogCapture log;
    start();
    // pk1 levels 11 and 12 meet pk11 levels 1 and 2, and the two gardens meet.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error,
                     "Catalogue: package \"pk1\" (normal) level 12 (stage 11) and package \"pk11\" (daily) "
                     "level 2 (stage 1) keep their progress in one file, Level+Recordpk111.bin"));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error,
                     "Catalogue: package \"garden-a\" (normal) and package \"garden-b\" (daily) are both "
                     "shown as \"Garden\" and keep their progress in one file, Package+RecordGarden.bin"));
    // Reading records logs nothing more.
    EXPECT_EQ(PackageInfo::GetAllClearCount(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);

    Level& normal = *PackageInfo::PackageData[0]->levels[11];
    Level& daily = *PackageInfo::DailyPackageData[0]->levels[1];
    // Equal addresses: there is one record object for the file, not two copies kept in step.
    EXPECT_EQ(&normal.record(), &daily.record());
    normal.record().isClear = true;
    normal.Save();
    Package& gardenA = *PackageInfo::PackageData[1];
    Package& gardenB = *PackageInfo::DailyPackageData[1];
    // The change goes through the daily package and is looked for in the normal one, the other way
    // round than with the levels.
    gardenB.record().isClear = true;
    gardenB.Save();
    EXPECT_TRUE(daily.record().isClear);
    EXPECT_TRUE(gardenA.record().isClear);

    // After a restart (a new catalogue, nothing held) both show what is stored, as before it.
    start();
    EXPECT_TRUE(PackageInfo::DailyPackageData[0]->levels[1]->record().isClear);
    EXPECT_TRUE(PackageInfo::PackageData[0]->levels[11]->record().isClear);
    EXPECT_TRUE(PackageInfo::PackageData[1]->record().isClear);
}

// A record the catalogue stream gives is the level's own (its file is not read), but once saved
// over a file another level shows, that level shows what was saved.
TEST_F(PackageInfoTest, AStreamRecordSavedOverASharedFileIsSeenByTheOther) {
    // Both levels have the record key "a12", but only this one brings its own record.
    auto withRecord = MakeLevel("a1", 2);
    withRecord->realRecord = std::make_shared<Level::Record>(Level::Record{true, false});
    auto other = MakeLevel("a", 12);
    // Makes the other level take its record before the save, so that what follows tests a record
    // already in use and not a first load.
    EXPECT_FALSE(other->record().isClear);
    withRecord->Save();
    EXPECT_TRUE(other->record().isClear);
    // A fresh record is locked, so the false here can only come from the saved one.
    EXPECT_FALSE(other->record().isLock);
    // Records of another data folder are never taken for this one's.
    TempDataFolder another;
    // The folder made last is the one in use. It holds no file for "a12", so the level starts
    // uncleared although the first folder has it cleared.
    EXPECT_FALSE(MakeLevel("a", 12)->record().isClear);
}

// The clear count at start reads the records the data folder holds: only the packages they belong
// to are decoded, and the count is the same after a restart.
TEST_F(PackageInfoTest, TheClearCountDecodesOnlyPackagesWithRecords) {
    // Five packages follow from this: "pk" with 5 levels, the empty one, and a, b and c with 3
    // each, 14 levels in all.
    PackageList c = MakeCatalogue();
    for (const char* key : {"a", "b", "c"}) {
        auto p = std::make_shared<Package>();
        p->key = key;
        for (int stage = 0; stage < 3; ++stage) p->levels.push_back(MakeLevel(key, stage));
        c.push_back(p);
    }
    Put("level", ValueOf(WriteCatalogue(c)));
    Put("dailylevel", ReadFile(FixturePath("catalogue-empty.bin")));
    PackageInfo::Init();
    EXPECT_EQ(PackageInfo::GetAllLevelCount(), 14);
    EXPECT_EQ(PackageInfo::GetAllClearCount(), 0);
    // Both totals were asked for above, and neither may have decoded a package: the level count is
    // known beforehand and no record file exists yet.
    for (const auto& p : PackageInfo::PackageData) EXPECT_FALSE(p->levels.Decoded()) << p->key;
    // Package 3 is "b". Taking a level out of it decodes it, which is why Init() is called again
    // before the next check.
    Level& cleared = *PackageInfo::PackageData[3]->levels[2];
    cleared.record().isClear = true;
    cleared.Save();

    PackageInfo::Init();
    // One record file exists now, so only the package it belongs to needs its levels.
    EXPECT_EQ(PackageInfo::GetAllClearCount(), 1);
    for (size_t i = 0; i < PackageInfo::PackageData.size(); ++i)
        EXPECT_EQ(PackageInfo::PackageData[i]->levels.Decoded(), i == 3) << i;
    EXPECT_EQ(PackageInfo::GetClearCount(*PackageInfo::PackageData[3]), 1);
    // Level 2 is cleared but level 0 is not, and the first level not cleared is the one returned.
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(*PackageInfo::PackageData[3]), 0);
}

TEST_F(PackageInfoTest, Counts) {
    // Set directly, without Init(), so the test needs neither a stream nor a resource.
    PackageInfo::PackageData = MakeCatalogue();
    Package& p = *PackageInfo::PackageData[0];
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 0);
    // With levels 0, 1 and 3 cleared the count is 3, and the first gap is level 2.
    for (int s : {0, 1, 3}) p.levels[static_cast<size_t>(s)]->record().isClear = true;
    EXPECT_EQ(PackageInfo::GetClearCount(p), 3);
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 2);
    for (auto& l : p.levels) l->record().isClear = true;
    // With nothing left to clear the result is the last level, 4 of 0 to 4, and not one past the
    // end.
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(p), 4);
    // The second package has no levels, so there is no index to give and the result is -1.
    EXPECT_EQ(PackageInfo::GetLastLevelIndex(*PackageInfo::PackageData[1]), -1);

    PackageInfo::DailyPackageData = MakeCatalogue();
    for (auto& l : PackageInfo::DailyPackageData[0]->levels) l->record().isClear = true;
    // Five daily levels are cleared too, yet both totals stay at 5: they cover the normal packages
    // only.
    EXPECT_EQ(PackageInfo::GetAllClearCount(), 5);
    EXPECT_EQ(PackageInfo::GetAllLevelCount(), 5);
}

}  // namespace
}  // namespace zellora
