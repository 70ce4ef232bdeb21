/*
 * Checks how records travel between memory and files: reference files load and are written back to
 * the same bytes, each key gets its own file, and unreadable files or failed saves cost no data.
 * Most tests first create a TempDataFolder, which SaveSystem then reads and writes in, and compare
 * what Load returns with what lies in the folder. A LogCapture made before the tested call counts
 * the errors it reports. The last tests cover the shared game records, the preference key strings
 * and the shuffle, whose results depend on the global random state.
 */
#include "persistence/SaveSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "persistence/GameInfoManager.h"
#include "persistence/InventoryItem.h"
#include "persistence/PlayerPrefsKey.h"
#include "persistence/ShuffleList.h"
#include "persistence/StreamBuilder.h"
#include "persistence/TempDataFolder.h"
#include "persistence/nrbf/Writer.h"

namespace zellora {
namespace {

using test::FixturePath;
using test::ReadFile;
using test::TempDataFolder;

// The library name inside the reference streams. It is part of the bytes, so CheckReference must
// put it into the graph before comparing.
const char* const kPeerLibrary = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// These two operators serve the comparison in CheckReference and must stay declared above that
// template, because lookup by argument type does not search an unnamed namespace.
bool operator==(const GameInfoManager::OptionRecord& a, const GameInfoManager::OptionRecord& b) {
    return a.isSfx == b.isSfx && a.isBgm == b.isBgm;
}
bool operator==(const GameInfoManager::GameInfoRecord& a, const GameInfoManager::GameInfoRecord& b) {
    return a.isPlaying == b.isPlaying;
}

// The reference record file loads as the record it holds, and the record written in the
// reference writer's library gives the reference bytes exactly.
template <typename T>
void CheckReference(const std::string& fixture, const std::string& key, const T& expected) {
    SCOPED_TRACE(fixture);
    TempDataFolder folder;
    auto bytes = ReadFile(FixturePath(fixture));
    // The name has to be the one Load builds from type and key, such as "InventoryItem" +
    // "wallet_hint" + ".bin".
    folder.Put(std::string(RecordTraits<T>::typeName) + key + ".bin", bytes);
    auto loaded = SaveSystem::Load<T>(key);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next reference
    // file.
    ASSERT_TRUE(loaded.has_value());
    // Compared here rather than with EXPECT_EQ, which would do it inside gtest, where the
    // operators above are not found.
    EXPECT_TRUE(*loaded == expected);

    nrbf::Graph g = RecordToGraph(expected);
    EXPECT_EQ(g.libraries, std::vector<std::string>{"Zellora"});
    g.libraries[0] = kPeerLibrary;
    // A refused write becomes an empty vector, which cannot match: an empty file would already
    // have failed to load above.
    EXPECT_EQ(nrbf::Write(g).ValueOr({}), bytes);
}

TEST(SaveSystem, ReferenceRecordFiles) {
    // The Korean text and the emoji take three and four bytes per character in UTF-8, so this also
    // covers string lengths counted in bytes.
    CheckReference("record-InventoryItem.bin", "wallet_hint", InventoryItem{"hint", "힌트 💡", 1234567});
    CheckReference("record-GameInfoManager+OptionRecord.bin", "OptionRecord",
                   GameInfoManager::OptionRecord{true, false});
    CheckReference("record-GameInfoManager+GameInfoRecord.bin", "GameInfoRecord",
                   GameInfoManager::GameInfoRecord{true});
}

TEST(SaveSystem, SaveThenLoadUnderTypeAndKey) {
    TempDataFolder folder;
    // An empty text and a negative count are valid values and must come back unchanged.
    InventoryItem item{"hint", "", -7};
    ASSERT_TRUE(SaveSystem::Save(item, "wallet_hint"));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"InventoryItemwallet_hint.bin"});
    EXPECT_EQ(SaveSystem::Load<InventoryItem>("wallet_hint"), item);
    // Another key, and another type under the same key, are other files.
    EXPECT_FALSE(SaveSystem::Load<InventoryItem>("wallet_coin").has_value());
    // The type name is part of the file name, so this looks for
    // "GameInfoManager+OptionRecordwallet_hint.bin", which does not exist.
    EXPECT_FALSE(SaveSystem::Load<GameInfoManager::OptionRecord>("wallet_hint").has_value());
    // Saving again replaces the record and leaves no temporary file behind.
    item.count = 12;
    ASSERT_TRUE(SaveSystem::Save(item, "wallet_hint"));
    EXPECT_EQ(SaveSystem::Load<InventoryItem>("wallet_hint")->count, 12);
    EXPECT_EQ(folder.Files().size(), 1u);
    EXPECT_EQ(SaveSystem::FilePath("GameInfoManager+OptionRecord", "OptionRecord"),
              folder.path + "/GameInfoManager+OptionRecordOptionRecord.bin");
}

// Any key keeps its record: characters a file name cannot hold are escaped, a name too long for the
// file system is cut with a hash, and every other key is its own file name.
TEST(SaveSystem, EveryKeyHasAFileOfItsOwnInTheFolder) {
    TempDataFolder folder;
    // The first two long keys differ only in their last character, which the cut removes, so the
    // hash alone keeps their files apart.
    const std::string longKey(400, 'k');
    struct Case {
        // A std::string rather than a C string, since one key holds a zero byte that would end it
        // early.
        std::string key;
        // The file name, when it must be exactly this.
        const char* file;
    };
    // A percent sign is kept in "100%" but escaped where it would read as an escape: "a%2Fb"
    // becomes "a%252Fb", while "a/b" takes "a%2Fb". The type name in front turns ".." into an
    // ordinary file name, so dots need no escape.
    const std::vector<Case> cases = {
        {"Package 1 패키지. v2", "InventoryItemPackage 1 패키지. v2.bin"},
        {"..", "InventoryItem...bin"},
        {"x..y", "InventoryItemx..y.bin"},
        {"100%", "InventoryItem100%.bin"},
        {"a/b", "InventoryItema%2Fb.bin"},
        {"../x", "InventoryItem..%2Fx.bin"},
        {"a\\b", "InventoryItema%5Cb.bin"},
        {std::string("a\0b", 3), "InventoryItema%00b.bin"},
        // Would read as the escape of "a/b".
        {"a%2Fb", "InventoryItema%252Fb.bin"},
        {longKey, nullptr},
        {longKey + "x", nullptr},
        {std::string(300, 'k') + "패키지", nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        eng::LogCapture log;
        // The index is stored as the count, so a key that overwrote another's file shows up as a
        // wrong count in the second loop.
        ASSERT_TRUE(SaveSystem::Save(InventoryItem{"k", "d", static_cast<int32_t>(i)}, cases[i].key));
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
        std::string path = SaveSystem::FilePath("InventoryItem", cases[i].key);
        EXPECT_EQ(path.rfind(folder.path + "/", 0), 0u);
        // No further slash after the folder means that the key, "../x" included, names a file
        // directly in it.
        EXPECT_EQ(path.find('/', folder.path.size() + 1), std::string::npos) << path;
        // With 251 bytes, a four-byte suffix such as ".tmp" or ".bad" still fits the usual limit
        // of 255 bytes for a file name.
        EXPECT_LE(path.size() - folder.path.size() - 1, 251u);
        if (cases[i].file) {
            EXPECT_EQ(path, folder.File(cases[i].file));
        }
    }
    // Read back after all are written: no two keys share a file.
    for (size_t i = 0; i < cases.size(); ++i) {
        auto loaded = SaveSystem::Load<InventoryItem>(cases[i].key);
        ASSERT_TRUE(loaded.has_value()) << i;
        EXPECT_EQ(loaded->count, static_cast<int32_t>(i));
    }
    EXPECT_EQ(folder.Files().size(), cases.size());
}

// An existing file that is not the record is logged once, kept aside as NAME.bad and read as
// absent; nothing crashes, blocks or reads without end.
TEST(SaveSystem, UnreadableFilesAreKeptAsideAndAbsent) {
    auto good = ReadFile(FixturePath("record-InventoryItem.bin"));
    auto flipped = good;
    // Byte 0x80 is 128 in decimal, the offset the error message must name below.
    flipped[0x80] ^= 0x40;
    const std::string name = "InventoryItemwallet_hint.bin";
    struct Case {
        const char* what;
        // A function rather than bytes, because pipes, links and folders cannot be made by writing
        // content.
        std::function<void(const TempDataFolder&)> make;
        const char* message;
    };
    // The returned lambda copies the bytes and the name, since the parameter is gone by the time
    // the case runs.
    auto bytes = [&](std::vector<uint8_t> b) {
        return [b, name](const TempDataFolder& f) { f.Put(name, b); };
    };
    namespace fs = std::filesystem;
    // The oversized file is one byte over 1 MiB. Opening a pipe that has no writer would block and
    // /dev/zero never ends, so both must be refused by file type before reading. The last link
    // points to itself and can never be resolved.
    std::vector<Case> cases = {
        {"empty", bytes({}), "empty stream"},
        {"truncated", bytes(std::vector<uint8_t>(good.begin(), good.begin() + 100)), "truncated stream"},
        {"another class", bytes(ReadFile(FixturePath("record-Level+Record.bin"))), "class Level+Record"},
        {"not a stream", bytes({'h', 'e', 'l', 'l', 'o'}), "not a binary object stream"},
        {"flipped type byte", bytes(flipped), "offset 128"},
        {"too large", bytes(std::vector<uint8_t>((1u << 20) + 1, 0)), "larger than"},
        {"named pipe", [&](const TempDataFolder& f) { ::mkfifo(f.File(name).c_str(), 0644); },
         "not a regular file"},
        {"link to an endless device",
         [&](const TempDataFolder& f) { fs::create_symlink("/dev/zero", f.File(name)); },
         "not a regular file"},
        {"folder", [&](const TempDataFolder& f) { fs::create_directory(f.File(name)); }, "a folder"},
        {"link loop", [&](const TempDataFolder& f) { fs::create_symlink(name, f.File(name)); },
         "symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder folder;
        c.make(folder);
        eng::LogCapture log;
        EXPECT_FALSE(SaveSystem::Load<InventoryItem>("wallet_hint").has_value());
        // The first Load has moved the file away, so this one finds nothing and adds no second
        // error.
        EXPECT_FALSE(SaveSystem::Load<InventoryItem>("wallet_hint").has_value());
        ASSERT_EQ(log.Count(eng::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, name + " does not hold a readable record"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message)) << log.Entries()[0].text;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kept as " + folder.File(name) + ".bad"));
        // The new record takes the name; the old file stays beside it.
        ASSERT_TRUE(SaveSystem::Save(InventoryItem{"hint", "", 3}, "wallet_hint"));
        EXPECT_EQ(SaveSystem::Load<InventoryItem>("wallet_hint")->count, 3);
        std::error_code ec;
        // symlink_status looks at the entry itself. Following the self-made link would test the
        // newly saved record instead, as its target is that name.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.File(name + ".bad"), ec)));
    }
    // A second unreadable file beside a kept one does not replace it.
    TempDataFolder folder;
    folder.Put(name, {'x'});
    folder.Put(name + ".bad", {'y'});
    eng::LogCapture log;
    EXPECT_FALSE(SaveSystem::Load<InventoryItem>("wallet_hint").has_value());
    EXPECT_EQ(ReadFile(folder.File(name + ".bad")), std::vector<uint8_t>{'y'});
    // With ".bad" taken, the next free name is ".bad2", so both old contents survive.
    EXPECT_EQ(ReadFile(folder.File(name + ".bad2")), std::vector<uint8_t>{'x'});
}

TEST(SaveSystem, AFailedSaveKeepsTheOldRecord) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveSystem::Save(InventoryItem{"hint", "", 5}, "wallet_hint"));
    // A folder where the record file should be makes the rename fail.
    std::filesystem::create_directory(folder.File("InventoryItemwallet_coin.bin"));
    eng::LogCapture log;
    EXPECT_FALSE(SaveSystem::Save(InventoryItem{"coin", "", 1}, "wallet_coin"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot write"));
    // The two entries are the hint record and the blocking folder, so the failed save left no
    // temporary file.
    EXPECT_EQ(folder.Files().size(), 2u);
    // A data folder that cannot be created.
    eng::Application::SetPersistentDataPath(folder.File("InventoryItemwallet_hint.bin") + "/sub");
    EXPECT_FALSE(SaveSystem::Save(InventoryItem{"hint", "", 9}, "wallet_hint"));
    // Load must look in the real folder again to show that the count is still 5, not 9.
    eng::Application::SetPersistentDataPath(folder.path);
    EXPECT_EQ(SaveSystem::Load<InventoryItem>("wallet_hint")->count, 5);
}

TEST(GameInfoManager, FreshInstallDefaultsAreNotWritten) {
    TempDataFolder folder;
    EXPECT_TRUE(GameInfoManager::Option().isSfx);
    EXPECT_TRUE(GameInfoManager::Option().isBgm);
    EXPECT_FALSE(GameInfoManager::GameInfo().isPlaying);
    // Both calls return the same object, so a field set through one call is seen by the next, as
    // the lines below rely on.
    EXPECT_EQ(&GameInfoManager::Option(), &GameInfoManager::Option());
    EXPECT_TRUE(folder.Files().empty());

    GameInfoManager::Option().isBgm = false;
    GameInfoManager::Option().Save();
    GameInfoManager::GameInfo().isPlaying = true;
    // Save writes the shared record, whichever object it is called on.
    GameInfoManager::GameInfoRecord().Save();
    // Drops the records in memory, so the values checked next come from the files.
    GameInfoManager::Unload();
    EXPECT_TRUE(GameInfoManager::Option().isSfx);
    EXPECT_FALSE(GameInfoManager::Option().isBgm);
    EXPECT_TRUE(GameInfoManager::GameInfo().isPlaying);
    EXPECT_TRUE(folder.Exists("GameInfoManager+OptionRecordOptionRecord.bin"));
    EXPECT_TRUE(folder.Exists("GameInfoManager+GameInfoRecordGameInfoRecord.bin"));
}

// The strings cannot be derived from the constant names: ReviewKey keeps its suffix, and
// UpdateCountKey stands for "UpdatePopupCount".
TEST(PlayerPrefsKey, KeyStrings) {
    EXPECT_EQ(PlayerPrefsKey::FirstSessionKey, "FirstSession");
    EXPECT_EQ(PlayerPrefsKey::ReviewKey, "ReviewKey");
    EXPECT_EQ(PlayerPrefsKey::FirstPlayKey, "FirstPlay");
    EXPECT_EQ(PlayerPrefsKey::FirstFakePlayKey, "FirstFakePlay");
    EXPECT_EQ(PlayerPrefsKey::FirstRotatePlayKey, "FirstRotatePlay");
    EXPECT_EQ(PlayerPrefsKey::FirstDailyPuzzleKey, "FirstDailyPuzzle");
    EXPECT_EQ(PlayerPrefsKey::DailyPuzzleKey, "DailyPuzzle");
    EXPECT_EQ(PlayerPrefsKey::UpdateCountKey, "UpdatePopupCount");
}

TEST(ShuffleList, ShufflesOnlyTheTail) {
    struct Case {
        int start;
        bool mayChange;
    };
    const std::vector<int> original = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The list has ten elements: a start of 9 leaves a tail of one, with nothing to swap, and 10
    // and 15 lie past the end and must leave the list alone.
    for (Case c : {Case{0, true}, Case{4, true}, Case{9, false}, Case{10, false}, Case{15, false}}) {
        eng::Random::InitState(7);
        std::vector<int> list = original;
        EXPECT_EQ(&ShuffleList::Shuffle(list, c.start), &list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // Equal after sorting means that no element was lost or doubled.
        EXPECT_EQ(sorted, original) << c.start;
        // The bound of 10 keeps the index inside the list when start is 15.
        for (int i = 0; i < std::min(c.start, 10); ++i) EXPECT_EQ(list[static_cast<size_t>(i)], i) << c.start;
        // The other cases do not require a change, since a shuffle may land on the original order.
        if (!c.mayChange) {
            EXPECT_EQ(list, original) << c.start;
        }
    }
    // Two draws per element from startIndex on.
    eng::Random::InitState(3);
    std::vector<int> list = original;
    ShuffleList::Shuffle(list, 6);
    uint32_t afterShuffle = eng::Random::Next();
    eng::Random::InitState(3);
    // Four elements from index 6 on make 4 * 2 = 8 draws. Equal next values after the same seed
    // show that the shuffle used just as many, so later random results depend on this count.
    for (int i = 0; i < 8; ++i) eng::Random::Range(6, 10);
    EXPECT_EQ(eng::Random::Next(), afterShuffle);

    eng::LogCapture log;
    list = original;
    // Unlike a start past the end, a negative one is reported as an error; the list stays
    // untouched.
    ShuffleList::Shuffle(list, -1);
    EXPECT_EQ(list, original);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

}  // namespace
}  // namespace zellora
