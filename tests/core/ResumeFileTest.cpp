// The file of levels left in the middle: what tells one level's content from another's, and how
// the kept levels are told apart, ordered and held to their number.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/ResumeFile.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "ui/UiFixture.h"

namespace {

using zellora::BoardModel;
using zellora::Level;
using zellora::Move;
using zellora::Package;
using zellora::ResumeFile;
using zellora::ResumeState;

// Two pieces fill the 3 x 2 board, cells 0 to 2 and 3 to 5. The stage is left at its default,
// which the file shows as "pack/0".
Level TwoPieces() {
    Level l;
    l.key = "pack";
    l.width = 3;
    l.height = 2;
    l.blocks = {{0, 1, 2}, {3, 4, 5}};
    l.index = {0, 1};
    return l;
}

// Each change is made alone on a fresh level, so a fingerprint that stays equal to the base points
// at the one field it ignores. Equal content built twice must give equal fingerprints first, or
// the inequalities would prove nothing.
TEST(ResumeFileTest, EveryChangeToALevelsContentChangesItsFingerprint) {
    const std::string base = ResumeFile::Fingerprint(TwoPieces());
    EXPECT_EQ(ResumeFile::Fingerprint(TwoPieces()), base);
    struct Change {
        const char* name;
        std::function<void(Level&)> apply;
    };
    for (const Change& c : std::vector<Change>{
             {"width", [](Level& l) { l.width = 6; }},
             {"height", [](Level& l) { l.height = 3; }},
             {"a cell of a piece", [](Level& l) { l.blocks[1][2] = 2; }},
             {"a cell moved to the other piece",
              [](Level& l) {
                  // Read in a row, the cells are still 0 to 5; only the split between the pieces
                  // moves. A fingerprint over the bare cell numbers would miss this.
                  l.blocks = {{0, 1}, {2, 3, 4, 5}};
              }},
             {"a fixed cell", [](Level& l) { l.fixblocks = {5}; }},
             {"the tray order",
              [](Level& l) {
                  // The pieces are the same, only their order in the tray is swapped.
                  l.index = {1, 0};
              }},
             {"a decoy", [](Level& l) { l.isFake = true, l.fakeCount = 1; }},
             {"turned pieces",
              [](Level& l) {
                  // Start turns of zero look just like the base level, but the pieces may now be
                  // turned, and that alone has to change the fingerprint.
                  l.isRotate = true, l.rotateIndex = {0, 0};
              }},
             {"a start turn",
              [](Level& l) {
                  l.isRotate = true, l.rotateIndex = {0, 2};
              }},
         }) {
        Level l = TwoPieces();
        c.apply(l);
        EXPECT_NE(ResumeFile::Fingerprint(l), base) << c.name;
    }
    // What is not content: where the level sits and its progress.
    Level moved = TwoPieces();
    // Key and stage say which level it is, not what it holds. Find tells levels apart by them
    // separately, through the "level" entry of the file.
    moved.key = "other";
    moved.stage = 4;
    EXPECT_EQ(ResumeFile::Fingerprint(moved), base);
}

// Gives each test an empty folder and a ResumeFile with nothing in memory. ResumeFile is used
// through static calls, so what one test loaded would otherwise be seen by the next. The folder
// member is built before the constructor body and destroyed after the destructor body, so its path
// is valid in both.
class ResumeFileStore : public ::testing::Test {
protected:
    ResumeFileStore() {
        eng::Log::SetEcho(false);
        eng::Application::SetPersistentDataPath(data.path);
        ResumeFile::Unload();
    }
    ~ResumeFileStore() override {
        ResumeFile::Unload();
        eng::Log::SetEcho(true);
    }
    // Piece 0 on (1, 0), piece 1 turned three times in the tray.
    static std::vector<Move> Board() { return {Move::Turn(0, 0), Move::Turn(1, 3), Move::Place(0, {1, 0})}; }
    // The moves are listed as Find gives them back: a turn for each piece, then the places, then
    // the hints. Tests compare this list as it stands, so its order matters. The move count is the
    // caller's mark to tell one kept state from another.
    static ResumeState StateWith(int moves) {
        ResumeState s;
        s.board = Board();
        s.board.push_back(Move::Hint(1));
        s.seconds = 12.5;
        s.moves = moves;
        return s;
    }
    uitest::TempFolder data;
};

// Unload between Keep and Find drops what is in memory, so the state found must have come from the
// file. The same step after Forget shows that the removal reached the file too.
TEST_F(ResumeFileStore, AStateComesBackFromTheFileUnderItsOwnLevelOnly) {
    Package normal, daily;
    normal.key = daily.key = "pack";
    daily.isDaily = true;
    Level level = TwoPieces();
    ASSERT_TRUE(ResumeFile::Keep(normal, level, StateWith(7)));
    ResumeFile::Unload();
    auto found = ResumeFile::Find(normal, level);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->board, StateWith(7).board);
    EXPECT_DOUBLE_EQ(found->seconds, 12.5);
    EXPECT_EQ(found->moves, 7);
    // A daily package may have the key of a normal one; another stage is another level.
    EXPECT_FALSE(ResumeFile::Find(daily, level));
    // Stage 1 has the same content, and so the same fingerprint, as the kept stage 0; only the
    // stage in its name keeps them apart.
    Level next = TwoPieces();
    next.stage = 1;
    EXPECT_FALSE(ResumeFile::Find(normal, next));
    ResumeFile::Forget(normal, level);
    ResumeFile::Unload();
    EXPECT_FALSE(ResumeFile::Find(normal, level));
}

// Players' files are in this layout: each piece with its turns and, on the board, its place.
TEST_F(ResumeFileStore, AStateIsWrittenInTheFilesLayout) {
    Package package;
    package.key = "pack";
    Level level = TwoPieces();
    ASSERT_TRUE(ResumeFile::Keep(package, level, StateWith(7)));
    std::ifstream in(ResumeFile::Path());
    // With exceptions switched off, a broken file parses to a discarded value, which fails the
    // comparison below instead of ending the test with a throw.
    nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
    // The order of keys within an object does not matter to this comparison, but the order of
    // pieces does. Piece 1 is in the tray, so it has turns and no "at".
    nlohmann::json expected = nlohmann::json::parse(
        R"({"version": 1, "levels": [{"level": "pack/0", "content": ")" + ResumeFile::Fingerprint(level) +
        R"(", "pieces": [{"turns": 0, "at": [1, 0]}, {"turns": 3}], "hints": [1], "seconds": 12.5, "moves": 7}]})");
    EXPECT_EQ(written, expected) << written.dump();
}

TEST_F(ResumeFileStore, TheLevelLeftLongestAgoMakesRoomForANewOne) {
    Package package;
    package.key = "pack";
    // The levels differ only in stage, so they are kept as "pack/0", "pack/1" and so on.
    auto stage = [](int s) {
        Level l = TwoPieces();
        l.stage = s;
        return l;
    };
    // Fills the file exactly to its limit, with stage 0 the oldest entry.
    for (int s = 0; s < static_cast<int>(ResumeFile::kMaxLevels); ++s)
        ASSERT_TRUE(ResumeFile::Keep(package, stage(s), StateWith(s)));
    // Played again, stage 0 is no longer the oldest: stage 1 goes when one more comes.
    ASSERT_TRUE(ResumeFile::Keep(package, stage(0), StateWith(100)));
    // Stage 99 has to be a level not kept so far, which holds while kMaxLevels is at most 99.
    ASSERT_TRUE(ResumeFile::Keep(package, stage(99), StateWith(99)));
    ResumeFile::Unload();
    EXPECT_FALSE(ResumeFile::Find(package, stage(1)));
    for (int s : {0, 2, static_cast<int>(ResumeFile::kMaxLevels) - 1, 99})
        EXPECT_TRUE(ResumeFile::Find(package, stage(s))) << "stage " << s;
    // The second Keep replaced the state of stage 0: its count is 100, not the 0 of the first
    // round.
    EXPECT_EQ(ResumeFile::Find(package, stage(0))->moves, 100);
}

// One good entry is written first and followed by damaged ones. Reading must keep the good one,
// drop the others with a single warning and write the file back.
TEST_F(ResumeFileStore, DamagedEntriesAreLeftOutOnceAndTheRestStays) {
    Package package;
    package.key = "pack";
    Level level = TwoPieces();
    const std::string content = ResumeFile::Fingerprint(level);
    // Builds an entry with the level's true fingerprint, so it can be refused only for the damage
    // put into it. Extra fields in `more` must start with their own comma.
    auto entry = [&](int stage, const std::string& pieces, const std::string& more = "") {
        return R"({"level": "pack/)" + std::to_string(stage) + R"(", "content": ")" + content +
               R"(", "pieces": )" + pieces + more + "}";
    };
    const std::string two = R"([{"turns": 0, "at": [1, 0]}, {"turns": 3}])";
    // A list of nineteen pieces, each fine by itself, for a level that has two.
    std::string nineteen = "[";
    for (int i = 0; i < 19; ++i) nineteen += std::string(i ? ", " : "") + R"({"turns": 0})";
    nineteen += "]";
    // Stages 1 to 12 each carry one kind of damage, and the loop below looks for just those
    // stages, so keep the two in step. The large coordinates are there for narrowing: cut to 32
    // bits, 1099511627776 (2 to the 40th) would become 0 and pass for a real cell. With the bare
    // string and the second stage 0 the list has 14 entries, the number the warning must give.
    std::vector<std::string> damaged = {
        R"("a string")",
        R"({"level": "pack/1", "pieces": [{"turns": 0}]})",
        entry(2, "[]"),
        entry(3, nineteen),
        entry(4, R"([{"turns": 6}])"),
        entry(5, R"([{"turns": "1"}])"),
        entry(6, R"([{"turns": 0, "at": [1]}])"),
        entry(7, R"([{"turns": 0, "at": [1.5, 2]}])"),
        entry(8, R"([{"turns": 0, "at": [1099511627776, 0]}])"),
        entry(9, R"([{"turns": 0, "at": [18446744073709551615, 0]}])"),
        entry(10, two, R"(, "hints": [-1])"),
        entry(11, two, R"(, "hints": [2])"),
        entry(12, two, R"(, "hints": "1")"),
        // The same level twice: the first one, the level left last, is the one kept.
        entry(0, R"([{"turns": 0}, {"turns": 0}])"),
    };
    // A bad clock or count starts from zero; the board is what matters.
    std::string file =
        R"({"version": 1, "levels": [)" +
        entry(0, two, R"(, "hints": [1, 1], "seconds": "soon", "moves": 18446744073709551615)");
    for (const std::string& d : damaged) file += ", " + d;
    file += "]}";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Find reads it.
    std::ofstream(ResumeFile::Path()) << file;
    eng::LogCapture log;
    auto kept = ResumeFile::Find(package, level);
    ASSERT_TRUE(kept);
    // The file lists hint 1 twice, yet the board holds it once, as StateWith does.
    EXPECT_EQ(kept->board, StateWith(0).board);
    EXPECT_EQ(kept->seconds, 0);
    EXPECT_EQ(kept->moves, 0);
    for (int stage = 1; stage <= 12; ++stage) {
        Level other = TwoPieces();
        other.stage = stage;
        EXPECT_FALSE(ResumeFile::Find(package, other)) << "stage " << stage;
    }
    // Still one warning after thirteen calls of Find: the damage is reported for the file, not for
    // each level asked about.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "have " + std::to_string(damaged.size()) + " damaged entries"));
    // The file was written again without them: the next start finds the good one and says nothing.
    ResumeFile::Unload();
    EXPECT_TRUE(ResumeFile::Find(package, level));
    // The same capture is still running, so a second report after the reload would raise the count
    // to 2.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

// The clock and the move count are range-checked where they are read: one the game cannot have
// written counts from zero (said once), the board stays.
TEST_F(ResumeFileStore, AClockOrCountNoGameCanHaveStartsFromZero) {
    Package package;
    package.key = "pack";
    Level level = TwoPieces();
    struct Case {
        const char* more;
        double seconds;
        int moves;
    };
    // The first case holds the largest values taken: 35999999 seconds, where 36000000 is refused,
    // and 2147483647 moves, the largest 32-bit int, where one more is refused. In the others one
    // field is bad and the other must keep its value, as 7.5 seconds does beside -3 moves.
    for (Case c :
         {Case{R"("seconds": 35999999, "moves": 2147483647)", 35999999, 2147483647},
          Case{R"("seconds": 1e308, "moves": 4)", 0, 4}, Case{R"("seconds": 36000000, "moves": 4)", 0, 4},
          Case{R"("seconds": -1, "moves": 4)", 0, 4}, Case{R"("seconds": "soon", "moves": 4)", 0, 4},
          Case{R"("seconds": 7.5, "moves": 2147483648)", 7.5, 0},
          Case{R"("seconds": 7.5, "moves": -3)", 7.5, 0}}) {
        SCOPED_TRACE(c.more);
        std::ofstream(ResumeFile::Path())
            << R"({"version": 1, "levels": [{"level": "pack/0", "content": ")" +
                   ResumeFile::Fingerprint(level) +
                   R"(", "pieces": [{"turns": 0, "at": [1, 0]}, {"turns": 3}], )" + c.more + "}]}";
        // Without this the state read for the previous case would answer, and the new file would
        // not be looked at.
        ResumeFile::Unload();
        // A new capture for each case, so the warnings counted are this case's own.
        eng::LogCapture log;
        auto kept = ResumeFile::Find(package, level);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->board, Board());
        EXPECT_EQ(kept->seconds, c.seconds);
        EXPECT_EQ(kept->moves, c.moves);
        // An expected zero marks the bad field. This works because no case has a valid zero;
        // adding one would need a flag of its own.
        bool bad = c.seconds == 0 || c.moves == 0;
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), bad ? 1 : 0);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "count from zero"), bad);
    }
}

}  // namespace
