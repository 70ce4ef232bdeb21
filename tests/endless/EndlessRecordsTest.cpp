// The endless records in their own file: counts and bests per kind, the days whose puzzle was
// cleared, read leniently (a damaged file kept aside and reported, a damaged entry left out alone).
#include "endless/EndlessRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "persistence/TempDataFolder.h"

namespace zellora {
namespace {

// EndlessRecords is used through static calls, so loaded records would outlive a test; unloading
// before and after keeps tests apart. The folder member is built before the constructor body and
// destroyed after the destructor body, so both Unload calls run while it exists. The log's echo is
// off during a test and back on afterwards.
class EndlessRecordsTest : public ::testing::Test {
protected:
    EndlessRecordsTest() {
        eng::Log::SetEcho(false);
        EndlessRecords::Unload();
    }
    ~EndlessRecordsTest() override {
        EndlessRecords::Unload();
        eng::Log::SetEcho(true);
    }
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // Unload makes the next call read it.
    void Write(const std::string& text) {
        std::ofstream(folder.File("endless-records.json")) << text;
        EndlessRecords::Unload();
    }
    test::TempDataFolder folder;
};

const EndlessKind kFakeHard{EndlessMode::Fake, Difficulty::Hard};
const EndlessKind kNormalEasy{EndlessMode::Normal, Difficulty::Easy};

TEST_F(EndlessRecordsTest, ClearsCountPerKindAndKeepTheBests) {
    EXPECT_EQ(EndlessRecords::Of(kFakeHard).solved, 0);
    EXPECT_FALSE(EndlessRecords::Of(kFakeHard).best);
    struct Clear {
        double seconds;
        int moves;
        bool first, newTime, newMoves;
    };
    // The first clear sets both bests but reports neither as new. 40.9 seconds is slower and 9
    // moves only equals the best, so nothing is new. The last two clears each improve one value,
    // so the bests, 31 seconds and 7 moves, come from different clears.
    const Clear clears[] = {{40.5, 9, true, false, false},
                            {40.9, 9, false, false, false},
                            {31, 12, false, true, false},
                            {50, 7, false, false, true}};
    for (const Clear& c : clears) {
        PlayRecords::ClearResult r = EndlessRecords::RecordClear(kFakeHard, c.seconds, c.moves);
        EXPECT_EQ(r.first, c.first) << c.seconds;
        EXPECT_EQ(r.newBestTime, c.newTime) << c.seconds;
        EXPECT_EQ(r.newBestMoves, c.newMoves) << c.seconds;
    }
    // Read back from the file, and other kinds untouched.
    EndlessRecords::Unload();
    EndlessRecords::Kind kind = EndlessRecords::Of(kFakeHard);
    EXPECT_EQ(kind.solved, 4);
    ASSERT_TRUE(kind.best);
    EXPECT_DOUBLE_EQ(kind.best->seconds, 31);
    EXPECT_EQ(kind.best->moves, 7);
    EXPECT_EQ(EndlessRecords::Of(kNormalEasy).solved, 0);
    // The catalogue's records of play are not where these go.
    EXPECT_FALSE(folder.Exists("play-records.json"));
}

TEST_F(EndlessRecordsTest, TheDaysPuzzleIsNotedOnItsDay) {
    EXPECT_FALSE(EndlessRecords::DailyCleared(20887));
    EndlessRecords::RecordClear(kNormalEasy, 10, 3, 20887);
    // Without a day the clear still counts towards solved but marks no day.
    EndlessRecords::RecordClear(kNormalEasy, 10, 3);
    EndlessRecords::Unload();
    EXPECT_TRUE(EndlessRecords::DailyCleared(20887));
    EXPECT_FALSE(EndlessRecords::DailyCleared(20888));
    EXPECT_EQ(EndlessRecords::Of(kNormalEasy).solved, 2);
}

TEST_F(EndlessRecordsTest, ADamagedFileIsKeptAsideAndADamagedEntryLeftOut) {
    // Damage is judged entry by entry: a negative count and a text in place of an object read as 0
    // solved, and 1e308 seconds gives no best. The "x" between 5 and 7 is skipped without losing
    // either day.
    Write(
        "{\"kinds\": {\"fake/hard\": {\"solved\": 3, \"bestSeconds\": 20, \"bestMoves\": 6},"
        " \"normal/easy\": {\"solved\": -1}, \"rotate/expert\": \"many\","
        " \"normal/medium\": {\"solved\": 2, \"bestSeconds\": 1e308, \"bestMoves\": 4}},"
        " \"daysCleared\": [5, \"x\", 7]}");
    EXPECT_EQ(EndlessRecords::Of(kFakeHard).solved, 3);
    EXPECT_EQ(EndlessRecords::Of(kFakeHard).best->moves, 6);
    EXPECT_EQ(EndlessRecords::Of(kNormalEasy).solved, 0);
    EXPECT_EQ(EndlessRecords::Of({EndlessMode::Rotate, Difficulty::Expert}).solved, 0);
    EXPECT_FALSE(EndlessRecords::Of({EndlessMode::Normal, Difficulty::Medium}).best);
    EXPECT_TRUE(EndlessRecords::DailyCleared(5));
    EXPECT_TRUE(EndlessRecords::DailyCleared(7));

    Write("{\"kinds\": ");
    // This call comes before the check for the .bad file because Write only unloads; reading the
    // records is what loads the cut-off text. The count is 0, not the earlier 3, so the clear
    // below brings it to 1.
    EXPECT_EQ(EndlessRecords::Of(kFakeHard).solved, 0);
    EXPECT_TRUE(folder.Exists("endless-records.json.bad"));
    // The next clear writes a whole new file.
    EndlessRecords::RecordClear(kFakeHard, 12, 5);
    EndlessRecords::Unload();
    EXPECT_EQ(EndlessRecords::Of(kFakeHard).solved, 1);
}

}  // namespace
}  // namespace zellora
