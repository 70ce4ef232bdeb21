// The records-of-play file read leniently: a damaged file starts the records afresh (kept aside),
// a damaged entry is left out alone; times shown as the player reads them.
#include "persistence/PlayRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDataFolder.h"
#include "engine/Log.h"

namespace {

using zellora::PlayRecords;

class PlayRecordsTest : public ::testing::Test {
protected:
    PlayRecordsTest() {
        eng::Log::SetEcho(false);
        // Records stay loaded between tests, so dropping them here makes the first query read this
        // test's folder.
        PlayRecords::Unload();
    }
    // The body runs before the folder member is destroyed, so the records are unloaded while their
    // folder still exists.
    ~PlayRecordsTest() override {
        PlayRecords::Unload();
        eng::Log::SetEcho(true);
    }
    void Write(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Unload makes the next query read it.
        std::ofstream(folder.File("play-records.json")) << text;
        PlayRecords::Unload();
    }
    zellora::test::TempDataFolder folder;
};

TEST_F(PlayRecordsTest, ADamagedFileStartsAfreshAndADamagedEntryIsLeftOutAlone) {
    Write(
        "{\"levels\": {\"a/0\": {\"seconds\": 12.5, \"moves\": 7}, \"a/1\": {\"seconds\": -3, \"moves\": 2},"
        " \"a/2\": \"fast\"}, \"dailyDays\": [100, \"x\", 101]}");
    auto kept = PlayRecords::BestOf("a/0");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moves, 7);
    EXPECT_FALSE(PlayRecords::BestOf("a/1"));
    EXPECT_FALSE(PlayRecords::BestOf("a/2"));
    // The days 100 and 101 still count as two in a row with the bad "x" between them dropped.
    EXPECT_EQ(PlayRecords::DailyStreak(101), 2);

    Write("{\"levels\": ");
    EXPECT_FALSE(PlayRecords::BestOf("a/0"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("play-records.json.bad")));
    // The next clear writes a whole new file.
    PlayRecords::RecordClear("a/0", 30, 9);
    // Forces a read from disk, so the checks below prove that the clear was saved and not just
    // held in memory.
    PlayRecords::Unload();
    ASSERT_TRUE(PlayRecords::BestOf("a/0"));
    EXPECT_EQ(PlayRecords::BestOf("a/0")->moves, 9);
}

TEST_F(PlayRecordsTest, EachBestChangesOnlyWhenBeatenInWholeSeconds) {
    struct Clear {
        double seconds;
        int moves;
        bool newTime, newMoves;
    };
    PlayRecords::RecordClear("p/3", 20.4, 10);
    // Each clear is judged against the bests so far: 20.9 and 20.4 are both 20 whole seconds, so
    // no new time, while 19.9 counts as 19 and wins. Time and moves are judged apart, so 25
    // seconds with 8 moves improves the moves alone.
    for (Clear c : {Clear{20.9, 10, false, false}, Clear{19.9, 11, true, false}, Clear{25, 8, false, true},
                    Clear{5, 3, true, true}}) {
        auto r = PlayRecords::RecordClear("p/3", c.seconds, c.moves);
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.newBestTime, c.newTime) << c.seconds;
        EXPECT_EQ(r.newBestMoves, c.newMoves) << c.moves;
    }
    EXPECT_EQ(PlayRecords::BestOf("p/3")->moves, 3);
    EXPECT_DOUBLE_EQ(PlayRecords::BestOf("p/3")->seconds, 5);
}

TEST_F(PlayRecordsTest, TimesReadAsMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut, not rounded (9.99 shows 0:09), hours appear once needed (3725 = 3600 + 2
    // * 60 + 5), and a negative time shows as zero.
    for (Case c :
         {Case{0, "0:00"}, Case{9.99, "0:09"}, Case{65, "1:05"}, Case{3725, "1:02:05"}, Case{-4, "0:00"}})
        EXPECT_EQ(PlayRecords::FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
