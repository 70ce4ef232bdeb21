// A level left in the middle through the screens: back as it was after the game closes or is cut
// short, ended by the ways off the page, and started afresh when what was kept cannot be used.
#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "core/ResumeFile.h"
#include "persistence/GameInfoManager.h"
#include "persistence/PlayRecords.h"
#include "persistence/WalletManager.h"

namespace screentest {
namespace {

using zellora::BoardModel;
using zellora::PlayMode;
using zellora::ResumeFile;

class ResumeTest : public GameTest {
protected:
    ~ResumeTest() override { Forget(); }

    static void Forget() {
        ResumeFile::Unload();
        zellora::WalletManager::Unload();
        zellora::PlayRecords::Unload();
        zellora::GameInfoManager::Unload();
    }
    void Begin() {
        Forget();
        Start();
        SkipTutorials();
    }
    // The game ends and starts again on the same data folder. A crash leaves the folder as it was
    // at that moment: what the closing writes is undone.
    void Restart(bool crash) {
        namespace fs = std::filesystem;
        uitest::TempFolder kept;
        if (crash)
            fs::copy(data.path, kept.path,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        driver.reset();
        if (crash) {
            for (const fs::directory_entry& e : fs::directory_iterator(data.path)) fs::remove_all(e.path());
            fs::copy(kept.path, data.path, fs::copy_options::recursive);
        }
        Begin();
    }

    std::shared_ptr<zellora::Package> Whirl() { return zellora::LevelStart::FindPackage("rotate02"); }
    std::vector<BoardModel::Placement> Board() { return Ctrl().Model().Placements(); }
    std::vector<int> Hints() {
        std::vector<int> shown;
        for (int i = 0; i < Ctrl().Model().SolutionCount(); ++i)
            if (Ctrl().Model().PieceAt(i).hintShown) shown.push_back(i);
        return shown;
    }
    int Wallet() { return zellora::WalletManager::Instance().GetItemCount("hint"); }
    // What the next start would find for the level, read from the file.
    bool Kept(const std::shared_ptr<zellora::Package>& package, size_t stage) {
        ResumeFile::Unload();
        return ResumeFile::Find(*package, *package->levels[stage]).has_value();
    }
    void Step() { ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), ""); }
    // Turns tray piece i once by the keys: Tab until it is chosen, then R.
    void TurnByKeys(int i) {
        for (int k = 0; k < 20 && Ctrl().FocusedPiece() != i; ++k) driver->Key(eng::KeyCode::Tab);
        ASSERT_EQ(Ctrl().FocusedPiece(), i);
        driver->Key(eng::KeyCode::R);
    }
    void TapHint() {
        ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
        Settle(0.6);
    }
    int LinesWith(const eng::LogCapture& log, const std::string& text) {
        int n = 0;
        for (const eng::LogEntry& e : log.Entries()) n += e.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ResumeTest, TheExactBoardComesBackAfterACloseAndAfterACrash) {
    for (bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "crash" : "close");
        Begin();
        auto package = Whirl();
        ASSERT_TRUE(package);
        Play(package, 5);
        // What the clock has counted by the time a level is open.
        double opening = scene.playPage->PlaySeconds();
        Step();
        Step();
        TurnByKeys(3);
        TurnByKeys(3);
        ASSERT_TRUE(driver->Tap("Page/PlayPage/HintButton")) << driver->LastError();
        double atLastStep = scene.playPage->PlaySeconds();
        Settle(3);
        std::vector<BoardModel::Placement> board = Board();
        std::vector<int> hints = Hints();
        ASSERT_EQ(Ctrl().Model().CoveredCount() > 0, true);
        ASSERT_EQ(board[3].turns, Ctrl().Model().PieceAt(3).turns);
        ASSERT_EQ(hints.size(), 1u);
        int wallet = Wallet();
        int moves = scene.playPage->MoveCount();
        // A crash keeps the clock of the last step; a close, the clock as it is at the close.
        double seconds = crash ? atLastStep : scene.playPage->PlaySeconds();
        if (crash) {
            // The step in flight: a piece carried but not yet dropped is lost, back where it was.
            ASSERT_EQ(zellora::GameSteps::HoldPiece(*driver, Ctrl()).Error(), "");
        }
        Restart(crash);
        Play(package, 5);
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(Hints(), hints);
        for (zellora::BlockObj* cell : Ctrl().Piece(zellora::BlockRootType::Hint, hints[0])->blocks)
            EXPECT_TRUE(cell->image->Enabled()) << "the hint is drawn";
        EXPECT_EQ(Wallet(), wallet) << "a hint shown is not paid again";
        EXPECT_NEAR(scene.playPage->PlaySeconds(), seconds + opening, 0.05);
        EXPECT_EQ(scene.playPage->MoveCount(), moves);
        EXPECT_FALSE(Ctrl().CanUndo()) << "the history starts empty";
        auto toasts = Toasts();
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), zellora::PlayPage::kResumed), toasts.end());

        // The clear counts the time before the break, and removes the kept state.
        SolveToPopup();
        auto best = zellora::PlayRecords::BestOf(zellora::PlayRecords::LevelKey(package->key, 5));
        ASSERT_TRUE(best);
        EXPECT_GE(best->seconds, seconds + opening);
        EXPECT_GT(best->moves, moves);
        EXPECT_FALSE(Kept(package, 5));
    }
}

TEST_F(ResumeTest, EveryWayOffTheLevelEndsItButAHintPaidForStays) {
    Begin();
    auto normal = First(PlayMode::Normal);
    auto daily = zellora::PackageInfo::DailyPackageData.at(0);
    struct Way {
        const char* name;
        bool isDaily;
        std::vector<const char*> taps;
        bool backKey = false;
    };
    for (const Way& way :
         {Way{"back button", false, {"Page/PlayPage/BackButton"}}, Way{"back key", true, {}, true},
          Way{"pause, Level", false, {"Page/PlayPage/PauseButton", "Popup/PausePopup/Form/HomeButton"}},
          Way{"pause, Home", true, {"Page/PlayPage/PauseButton", "Popup/PausePopup/Form/HomeButton"}},
          Way{"replay", false, {"Page/PlayPage/ReplayButton"}},
          Way{"replay", true, {"Page/PlayPage/ReplayButton"}}}) {
        SCOPED_TRACE(std::string(way.name) + (way.isDaily ? " on a daily level" : ""));
        auto package = way.isDaily ? daily : normal;
        Play(package, 0);
        Step();
        ASSERT_TRUE(Kept(package, 0));
        for (const char* tap : way.taps) {
            ASSERT_TRUE(driver->Tap(tap)) << driver->LastError();
            Settle();
        }
        if (way.backKey) {
            driver->Back();
            Settle();
        }
        EXPECT_FALSE(Kept(package, 0));
        // Home from a daily level comes back to the calendar.
        if (Popup() == "DailyPuzzlePopup") {
            ASSERT_TRUE(driver->Tap("Popup/DailyPuzzlePopup/Form/CloseButton")) << driver->LastError();
            Settle();
        }
        Play(package, 0);
        EXPECT_EQ(Ctrl().Model().CoveredCount(), 0);
    }

    // A replay after a paid hint keeps the hint for the next start, on an empty board.
    Play(normal, 1);
    Step();
    TapHint();
    std::vector<int> hints = Hints();
    int wallet = Wallet();
    ASSERT_FALSE(hints.empty());
    ASSERT_TRUE(driver->Tap("Page/PlayPage/ReplayButton")) << driver->LastError();
    Settle();
    Restart(true);
    Play(normal, 1);
    EXPECT_EQ(Ctrl().Model().CoveredCount(), 0);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(Wallet(), wallet);

    // A clear ends it too (a daily level here).
    Play(daily, 0);
    Step();
    ASSERT_TRUE(Kept(daily, 0));
    SolveToPopup();
    EXPECT_FALSE(Kept(daily, 0));
}

TEST_F(ResumeTest, EachLevelLeftByACloseWaitsForItsOwnNextOpening) {
    Begin();
    auto package = First(PlayMode::Normal);
    Play(package, 0);
    Step();
    std::vector<BoardModel::Placement> first = Board();
    Restart(false);
    // Another level played and left meanwhile.
    Play(package, 1);
    Step();
    ASSERT_TRUE(driver->Tap("Page/PlayPage/BackButton")) << driver->LastError();
    Settle();
    EXPECT_FALSE(Kept(package, 1));
    Play(package, 0);
    EXPECT_EQ(Board(), first);
}

TEST_F(ResumeTest, WhatCannotBeUsedIsLoggedOnceAndTheLevelStartsAfresh) {
    Begin();
    auto package = First(PlayMode::Normal);
    const zellora::Level& level = *package->levels[0];
    std::string key = ResumeFile::LevelKey(*package, level);
    std::string content = ResumeFile::Fingerprint(level);
    auto entry = [&](const std::string& content, const std::string& pieces) {
        return R"({"version": 1, "levels": [{"level": ")" + key + R"(", "content": ")" + content +
               R"(", "pieces": )" + pieces + R"(, "hints": [], "seconds": 5, "moves": 2}]})";
    };
    std::string tray = "{\"turns\": 0}";
    std::string rest;
    for (size_t i = 1; i < level.blocks.size(); ++i) rest += ", " + tray;
    struct Case {
        const char* name;
        std::string file;
        std::string line;
    };
    for (const Case& c : {
             Case{"not JSON", "{\"levels\": [", "is unreadable (not a JSON object)"},
             Case{"a damaged entry", entry(content, "\"none\""), "have 1 damaged entries"},
             Case{"other level content", entry("0123456789abcdef", "[" + tray + rest + "]"),
                  "has changed since"},
             Case{"a turn on a Normal level", entry(content, "[{\"turns\": 1}" + rest + "]"), "cannot be in"},
             Case{"a place off the board", entry(content, "[{\"turns\": 0, \"at\": [40, 40]}" + rest + "]"),
                  "cannot be in"},
         }) {
        SCOPED_TRACE(c.name);
        std::ofstream(ResumeFile::Path()) << c.file;
        ResumeFile::Unload();
        eng::LogCapture log;
        Play(package, 0);
        EXPECT_EQ(Ctrl().Model().CoveredCount(), 0);
        EXPECT_EQ(scene.playPage->MoveCount(), 0);
        // What could not be used is gone from the file: the next start says nothing more.
        ResumeFile::Unload();
        Play(package, 0);
        EXPECT_EQ(LinesWith(log, c.line), 1);
        // The level is kept again from its next step.
        Step();
        EXPECT_TRUE(Kept(package, 0));
        ASSERT_TRUE(driver->Tap("Page/PlayPage/BackButton")) << driver->LastError();
        Settle();
    }
    EXPECT_TRUE(std::filesystem::exists(ResumeFile::Path() + ".bad")) << "the unreadable file is kept aside";
}

// A damaged clock in the file once made the clear read "Time -30:0-8" and kept that as the best.
TEST_F(ResumeTest, AClearAfterADamagedOrALongClockShowsAndKeepsARealTime) {
    Begin();
    auto package = First(PlayMode::Normal);
    const zellora::Level& level = *package->levels[0];
    std::string pieces = "[{\"turns\": 0}";
    for (size_t i = 1; i < level.blocks.size(); ++i) pieces += ", {\"turns\": 0}";
    pieces += "]";
    struct Case {
        const char* seconds;
        const char* shown;
        bool longest;
    };
    for (Case c : {Case{"1e308", "Time 0:0", false}, Case{"-30", "Time 0:0", false},
                   Case{"35999999", "Time 9999:59:59", true}}) {
        SCOPED_TRACE(c.seconds);
        zellora::PlayRecords::Unload();
        std::filesystem::remove(data.path + "/play-records.json");
        std::ofstream(ResumeFile::Path())
            << R"({"version": 1, "levels": [{"level": ")" + ResumeFile::LevelKey(*package, level) +
                   R"(", "content": ")" + ResumeFile::Fingerprint(level) + R"(", "pieces": )" + pieces +
                   R"(, "seconds": )" + c.seconds + "}]}";
        ResumeFile::Unload();
        Play(package, 0);
        SolveToPopup();
        EXPECT_EQ(Text("Popup/ClearPopup/Form/Records/Time").rfind(c.shown, 0), 0u)
            << Text("Popup/ClearPopup/Form/Records/Time");
        auto best = zellora::PlayRecords::BestOf(zellora::PlayRecords::LevelKey(level.key, level.stage));
        ASSERT_TRUE(best);
        if (c.longest)
            EXPECT_EQ(best->seconds, zellora::PlayRecords::kMaxSeconds);
        else
            EXPECT_LT(best->seconds, 60);
        TapNext();
    }
}

}  // namespace
}  // namespace screentest
