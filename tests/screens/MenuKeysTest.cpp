#include <string>

#include "GameFixture.h"
#include "core/PackageInfo.h"
#include "engine/ui/KeyNavigator.h"
#include "screens/DailyPuzzlePopup.h"
#include "screens/LevelPage.h"
#include "screens/LevelStart.h"
#include "services/DeviceClock.h"

namespace screentest {
namespace {

using eng::KeyCode;
using zellora::PlayMode;

// The menus played through key presses, as the keyboard reports them.
class MenuKeysTest : public GameTest {
protected:
    ~MenuKeysTest() override { zellora::DeviceClock::Reset(); }
    void Key(KeyCode key, bool shift = false) { driver->Key(key, false, shift); }
    // Enter, and the frame its release takes.
    void Press() {
        Key(KeyCode::Return);
        driver->Frames(1);
    }
    eng::KeyNavigator& Nav() { return *eng::KeyNavigator::Current(); }
    std::string Focus() {
        eng::KeyNavigator* nav = eng::KeyNavigator::Current();
        eng::GameObject* f = nav ? nav->Focused() : nullptr;
        return f ? f->Name() : "none";
    }
    // Levels 1..cleared cleared, the next one open, the rest locked, of the first Normal package.
    std::shared_ptr<zellora::Package> WithCleared(int cleared) {
        auto package = First(PlayMode::Normal);
        for (size_t i = 0; i < package->levels.size(); ++i) {
            auto& r = package->levels[i]->record();
            r.isClear = static_cast<int>(i) < cleared;
            r.isLock = static_cast<int>(i) > cleared;
            package->levels[i]->Save();
        }
        return package;
    }
    eng::GameObject* Level(int stage) {
        return driver->Find("Page/LevelPage/Levels/Content/Level" + std::to_string(stage));
    }
};

TEST_F(MenuKeysTest, KeysAloneGoFromTheTitleScreenThroughThePackageAndLevelPagesToPlay) {
    Start();
    SkipTutorials();
    EXPECT_EQ(Focus(), "none");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), "PlayButton");
    Press();
    Settle();
    ASSERT_EQ(Page(), "PackagePage");
    auto package = First(PlayMode::Normal);
    EXPECT_EQ(Focus(), package->key);
    Press();
    Settle();
    ASSERT_EQ(Page(), "LevelPage");
    EXPECT_EQ(Focus(), "Level1");
    Press();
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-1");
    // The board has the keys now: the arrows choose pieces and no button is focused.
    EXPECT_EQ(Focus(), "none");
    Key(KeyCode::RightArrow);
    EXPECT_GE(Ctrl().FocusedPiece(), 0);
    EXPECT_EQ(Focus(), "none");
}

TEST_F(MenuKeysTest, TheLevelGridMovesOverOpenLevelsOnlyAndStopsAtItsEdges) {
    Start();
    SkipTutorials();
    auto package = WithCleared(5);
    ASSERT_GE(package->levels.size(), 12u);
    zellora::PageManager::ChangeTo("LevelPage", zellora::LevelPage::MakeParam(package));
    Settle();
    Key(KeyCode::RightArrow);
    // The first level not cleared, with four to a row: 1-4 cleared, 5 cleared, 6 open, 7 on locked.
    ASSERT_EQ(Focus(), "Level6");
    struct Case {
        int from;
        KeyCode key;
        const char* to;
    };
    const Case cases[] = {
        {6, KeyCode::RightArrow, "Level6"},  {6, KeyCode::DownArrow, "Level6"},
        {6, KeyCode::UpArrow, "Level2"},     {6, KeyCode::LeftArrow, "Level5"},
        {5, KeyCode::LeftArrow, "Level5"},   {5, KeyCode::DownArrow, "Level5"},
        {4, KeyCode::RightArrow, "Level4"},  {4, KeyCode::DownArrow, "Level4"},
        {1, KeyCode::UpArrow, "BackButton"}, {3, KeyCode::DownArrow, "Level3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        ASSERT_TRUE(Nav().Focus(Level(c.from)));
        Key(c.key);
        EXPECT_EQ(Focus(), c.to);
    }
    // A locked level takes no focus, so Enter never reaches it; Enter on an open one plays it.
    EXPECT_FALSE(Nav().Focus(Level(7)));
    ASSERT_TRUE(Nav().Focus(Level(6)));
    Press();
    Settle();
    ASSERT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-6");
}

TEST_F(MenuKeysTest, TheCalendarStartsOnTodayAndSkipsHiddenAndFutureDays) {
    // March 2027 starts on a Monday: day 1 is in the second column, day 10 under day 3.
    zellora::DeviceClock::Set(*zellora::DateTime::Parse("2027-03-10 10:00:00"));
    Start();
    SkipTutorials();
    eng::Prefs::SetString(zellora::PlayerPrefsKey::UpdateCountKey, "1");
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focus(), "PlayButton");
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focus(), "DailyButton");
    Press();
    Settle();
    ASSERT_EQ(Popup(), "DailyPuzzlePopup");
    auto& daily = *scene.director->GetGameObject()->GetScene().FindObjectOfType<zellora::DailyPuzzlePopup>();
    auto day = [&daily](int date) -> eng::GameObject* {
        for (zellora::DailyDate* c : daily.dateItems)
            if (c->root->ActiveSelf() && c->GetDate() == date) return c->GetGameObject();
        return nullptr;
    };
    auto dayOf = [&daily](const std::string& name) {
        for (zellora::DailyDate* c : daily.dateItems)
            if (c->GetGameObject()->Name() == name) return c->GetDate();
        return 0;
    };
    EXPECT_EQ(dayOf(Focus()), 10);
    // A day by its date, or a control of the popup by its name (to 0).
    struct Case {
        int from;
        KeyCode key;
        int to;
        const char* toButton;
    };
    const Case cases[] = {
        // Future days are skipped; with nothing left that way in the grid the focus stays, or
        // leaves the grid for the control below it.
        {10, KeyCode::RightArrow, 10, ""},
        {10, KeyCode::DownArrow, 0, "StartButton"},
        {10, KeyCode::UpArrow, 3, ""},
        {10, KeyCode::LeftArrow, 9, ""},
        {7, KeyCode::LeftArrow, 7, ""},
        // The days before the first of the month are hidden.
        {7, KeyCode::UpArrow, 7, ""},
        {1, KeyCode::LeftArrow, 1, ""},
        {6, KeyCode::RightArrow, 6, ""},
        {6, KeyCode::UpArrow, 0, "CloseButton"},
        {6, KeyCode::DownArrow, 0, "StartButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from day " + std::to_string(c.from));
        ASSERT_TRUE(Nav().Focus(day(c.from)));
        Key(c.key);
        if (c.to)
            EXPECT_EQ(dayOf(Focus()), c.to);
        else
            EXPECT_EQ(Focus(), c.toButton);
    }
    EXPECT_FALSE(Nav().Focus(day(11)));
    // Enter on a past day selects it, as a tap does.
    ASSERT_TRUE(Nav().Focus(day(4)));
    Press();
    EXPECT_EQ(daily.selectItem ? daily.selectItem->GetDate() : 0, 4);
    // Down from the last open row leaves the grid for the popup's button below it.
    ASSERT_TRUE(Nav().Focus(day(9)));
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), "VideoButton");
    // Escape is still the back key: it closes the calendar, and the focus is back on its opener.
    Key(KeyCode::Escape);
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Focus(), "DailyButton");
}

TEST_F(MenuKeysTest, ThePlayPagesButtonsAreReachedByTabPastTheBoardAndGiveTheKeysBack) {
    Start();
    SkipTutorials();
    Play(First(PlayMode::Normal), 1);
    int pieces = Ctrl().Model().PieceCount();
    ASSERT_GT(pieces, 1);
    Key(KeyCode::Tab);
    ASSERT_GE(Ctrl().FocusedPiece(), 0);
    for (int i = 1; i < pieces; ++i) Key(KeyCode::Tab);
    ASSERT_EQ(Focus(), "none");
    // Past the last piece: the page's first button in reading order.
    Key(KeyCode::Tab);
    EXPECT_EQ(Ctrl().FocusedPiece(), -1);
    EXPECT_EQ(Focus(), "BackButton");
    // The arrows now move between the buttons, not over the board (Undo has nothing to undo).
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focus(), "PauseButton");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), "FreeHintButton");
    EXPECT_EQ(Ctrl().FocusedPiece(), -1);
    // Enter on pause opens the popup with the focus on Continue; closing it gives the focus back.
    Key(KeyCode::UpArrow);
    ASSERT_EQ(Focus(), "PauseButton");
    Press();
    Settle();
    ASSERT_EQ(Popup(), "PausePopup");
    EXPECT_EQ(Focus(), "RetryButton");
    // The switch beside the wide button above is in line with it.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focus(), "TutorialButton");
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focus(), "SymbolsSwitch");
    Key(KeyCode::Escape);
    Settle();
    ASSERT_EQ(Popup(), "none");
    EXPECT_EQ(Focus(), "PauseButton");
    // Shift+Tab from the first button goes back to the board's last piece.
    Key(KeyCode::Tab, true);
    ASSERT_EQ(Focus(), "BackButton");
    Key(KeyCode::Tab, true);
    EXPECT_EQ(Focus(), "none");
    EXPECT_EQ(Ctrl().FocusedPiece(), Ctrl().CurrentLevel().index.back());
    // With a piece chosen the arrows are the board's again.
    int chosen = Ctrl().FocusedPiece();
    Key(KeyCode::LeftArrow);
    EXPECT_NE(Ctrl().FocusedPiece(), chosen);
    EXPECT_EQ(Focus(), "none");
}

TEST_F(MenuKeysTest, ThePointerAndTheKeysMix) {
    Start();
    SkipTutorials();
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focus(), "PlayButton");
    // A tap hides the focus and does what it does.
    ASSERT_TRUE(driver->Tap("Page/MainPage/PlayButton"));
    EXPECT_EQ(Focus(), "none");
    Settle();
    ASSERT_EQ(Page(), "PackagePage");
    // A screen reached by the pointer shows no focus until a key asks for it.
    EXPECT_EQ(Focus(), "none");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), First(PlayMode::Normal)->key);
    // The next key after a tap goes on from where the focus was.
    Key(KeyCode::DownArrow);
    std::string second = Focus();
    EXPECT_NE(second, First(PlayMode::Normal)->key);
    driver->TapAt({20, 20});
    EXPECT_EQ(Focus(), "none");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focus(), second);
    // Escape leaves the page with the focus showing, and the title screen shows its own.
    Key(KeyCode::Escape);
    Settle();
    ASSERT_EQ(Page(), "MainPage");
    EXPECT_EQ(Focus(), "PlayButton");
}

}  // namespace
}  // namespace screentest
