#include "GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "persistence/SaveSystem.h"
#include "screens/SaveWarning.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;
using zellora::PlayMode;

int Count(const std::vector<std::string>& toasts, const std::string& prefix) {
    return static_cast<int>(std::count_if(toasts.begin(), toasts.end(),
                                          [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}

// A folder in place of a record file makes that one save fail; the record is read first, so the
// folder is not moved aside as an unreadable record would be.
void Block(zellora::Level& level) {
    (void)level.record();
    fs::create_directories(fs::path(zellora::SaveSystem::FilePath("Level+Record", level.RecordKey())) / "x");
}

// The player sees a failed save on screen when it starts failing, once per failing spell, and
// plays on: the clear popup and the next level come as ever.
TEST_F(GameTest, ASaveThatFailsIsShownOnceEachTimeSavingStartsFailing) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    ASSERT_GE(package->levels.size(), 3u);
    Block(*package->levels[0]);
    Block(*package->levels[2]);
    Play(package, 0);
    EXPECT_TRUE(Toasts().empty());

    // Level 0's record fails; level 1's unlock then works.
    Solve();
    EXPECT_EQ(Count(Toasts(), "Progress cannot be saved: Is a directory"), 1);
    Settle(2.5);
    ASSERT_EQ(Popup(), "ClearPopup");
    TapNext();
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-2");
    Settle(2);
    EXPECT_TRUE(Toasts().empty());

    // Level 2's unlock fails after saves that worked: told again.
    Solve();
    EXPECT_EQ(Count(Toasts(), "Progress cannot be saved"), 1);
    Settle(2.5);
    EXPECT_EQ(Popup(), "ClearPopup");
}

TEST_F(GameTest, AFolderThatStopsTakingSavesIsShownOnceAndTheGamePlaysOn) {
    Start();
    SkipTutorials();
    auto package = First(PlayMode::Normal);
    Play(package, 0);
    // Every save from now on fails: the folder is gone and a file stands where it was.
    fs::remove_all(data.path);
    std::ofstream(data.path) << "not a folder";
    Solve();
    EXPECT_EQ(Count(Toasts(), "Progress cannot be saved"), 1);
    Settle(2.5);
    ASSERT_EQ(Popup(), "ClearPopup");
    TapNext();
    Settle(2);
    EXPECT_TRUE(Toasts().empty());
    Solve();
    Settle(0.2);
    EXPECT_TRUE(Toasts().empty());
    Settle(2.3);
    EXPECT_EQ(Popup(), "ClearPopup");
    fs::remove(data.path);
}

// A folder standing where the lock goes: the game plays, saves nothing into the folder (another copy
// may be saving there), and says so on screen from the start.
TEST_F(GameTest, AnUnlockedDataFolderIsNotWrittenAndThePlayerIsTold) {
    fs::create_directories(fs::path(data.path) / "zellora.lock");
    eng::Application::SetPersistentDataPath(data.path);
    ASSERT_TRUE(eng::Application::ClaimDataFolder());
    // The consent's save, at the start, is the first to fail.
    Start();
    EXPECT_EQ(Count(Toasts(), "Progress cannot be saved: the data folder cannot be used"), 1);
    SkipTutorials();
    Play(First(PlayMode::Normal), 0);
    Solve();
    Settle(2.5);
    EXPECT_EQ(Popup(), "ClearPopup");
    std::vector<std::string> written;
    for (const fs::directory_entry& e : fs::directory_iterator(data.path))
        if (e.path().filename() != "zellora.lock") written.push_back(e.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{});
    eng::Application::ReleaseDataFolder();
}

}  // namespace
}  // namespace screentest
