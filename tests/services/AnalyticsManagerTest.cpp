/*
 * Checks which analytics events reach analytics.jsonl in the data folder, and in what form. Each
 * test adds the component to the scene and lets two frames pass, one for its start and one for the
 * answer of its check, before it expects events to be accepted. Events then go through the static
 * Log, and the file is read back as one JSON object a line. The shared _app pointer tells how the
 * check ended: it stays null when the events file was refused.
 */
#include "services/AnalyticsManager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "services/ServicesFixture.h"

using zellora::AnalyticsManager;
using zellora::AnalyticsParams;
using zellora::LocalAnalytics;

class AnalyticsManagerTest : public PlatformServicesTest {
protected:
    // Set before any event is sent, because the first test compares a whole line with its time:
    // 10:20:30 here must come back as "2025-05-04T10:20:30".
    AnalyticsManagerTest() { zellora::DeviceClock::Set(*zellora::DateTime::Parse("2025-05-04 10:20:30")); }
    void StartAnalytics() {
        engine.GetScene().CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    // Ordered JSON keeps the keys as they stand in the file, so dump() can be compared as text. A
    // missing file gives an empty list; a line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::ordered_json> Lines() {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dataFolder + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsManagerTest, EventsBeforeTheCheckAreDroppedAndLaterOnesWrittenAsLines) {
    StartAnalytics();
    AnalyticsManager::Log("ClearInfo", {{"stage", "1"}});
    // The object's start runs with the first frame; the check answers a frame after that.
    Frames();
    AnalyticsManager::Log("ClearInfo", {{"stage", "2"}});
    Frames();
    AnalyticsManager::Log("ClearInfo", {{"stage", "3"}});
    AnalyticsManager::Log("PackageInfo", {{"package", "SunnyMeadow"}});

    auto lines = Lines();
    // Stages 1 and 2 came before the check's answer and are lost, not queued: only stage 3 and
    // PackageInfo remain.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(),
              R"({"time":"2025-05-04T10:20:30","event":"ClearInfo","parameters":{"stage":"3"}})");
    EXPECT_EQ(lines[1]["event"], "PackageInfo");
    EXPECT_EQ(lines[1]["parameters"]["package"], "SunnyMeadow");
}

TEST_F(AnalyticsManagerTest, ParametersKeepTheirOrderAndTakeTheTextFormOfTheirValues) {
    StartAnalytics();
    Frames(2);
    // The repeated "zeta" keeps its first place but takes its last value, "again".
    AnalyticsParams params{{"zeta", std::string("text")},
                           {"alpha", int64_t{42}},
                           {"mid", 2.5},
                           {"flag", true},
                           {"zeta", std::string("again")}};
    AnalyticsManager::Log("Mixed", params);
    AnalyticsManager::Log("Empty", {});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"zeta":"again","alpha":"42","mid":"2.5","flag":"True"})");
    EXPECT_EQ(lines[1]["parameters"].dump(), "{}");
}

TEST_F(AnalyticsManagerTest, AnUnwritableDataFolderLeavesEventsOffForTheRun) {
    // A file where the data folder should be: nothing can be written below it.
    std::ofstream(dataFolder + "/blocker") << "x";
    // The path runs through a regular file, so creating the folder fails whatever rights the user
    // has.
    eng::Application::SetPersistentDataPath(dataFolder + "/blocker/data");
    StartAnalytics();
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Analytics: the events file"));
    EXPECT_EQ(AnalyticsManager::_app, nullptr);

    // The folder is usable again, so a missing file now proves that the failed check still holds.
    eng::Application::SetPersistentDataPath(dataFolder);
    AnalyticsManager::Log("ClearInfo", {{"stage", "1"}});
    EXPECT_FALSE(FileExists("analytics.jsonl"));
}

// The events file refuses a link as every other file of the data folder does: the events would go
// wherever it points.
TEST_F(AnalyticsManagerTest, AnEventsFileThatIsALinkIsRefusedAndLeftAsItIs) {
    namespace fs = std::filesystem;
    std::ofstream(dataFolder + "/elsewhere") << "kept\n";
    fs::create_symlink("elsewhere", dataFolder + "/analytics.jsonl");
    StartAnalytics();
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "cannot be written (a link, not a file)"));
    EXPECT_EQ(AnalyticsManager::_app, nullptr);
    // Nor does an event sent anyway go through it, to a file or to a name it would make.
    EXPECT_FALSE(LocalAnalytics::DefaultInstance()->LogEvent("ClearInfo", {{"stage", "1"}}));
    EXPECT_EQ(ReadFile("elsewhere"), "kept\n");
    fs::remove(dataFolder + "/analytics.jsonl");
    // This link dangles: opening it for writing would create "missing".
    fs::create_symlink("missing", dataFolder + "/analytics.jsonl");
    EXPECT_FALSE(LocalAnalytics::DefaultInstance()->LogEvent("ClearInfo", {{"stage", "1"}}));
    EXPECT_FALSE(FileExists("missing"));
    // is_symlink looks at the link itself, so this also shows it was not replaced by a file.
    EXPECT_TRUE(fs::is_symlink(dataFolder + "/analytics.jsonl"));
}

TEST_F(AnalyticsManagerTest, AnObjectThatIsNoLongerTheServiceDefaultSendsNothing) {
    StartAnalytics();
    Frames(2);
    ASSERT_NE(AnalyticsManager::_app, nullptr);
    LocalAnalytics::Reset();
    AnalyticsManager::Log("ClearInfo", {{"stage", "1"}});
    // An empty file passes too; only written content fails.
    EXPECT_FALSE(FileExists("analytics.jsonl") && !ReadFile("analytics.jsonl").empty());
}

TEST_F(AnalyticsManagerTest, TextThatIsNotUtf8IsWrittenAsAValidLine) {
    StartAnalytics();
    Frames(2);
    AnalyticsManager::Log("PackageInfo", {{"package", std::string("Bad\xff"
                                                                  "Name")}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The single byte 0xFF becomes U+FFFD, three bytes in UTF-8; the text around it is kept.
    EXPECT_EQ(lines[0]["parameters"]["package"], "Bad\xEF\xBF\xBDName");
}
