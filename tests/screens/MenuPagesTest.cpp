/*
 * Plays the title, package and level pages through taps, swipes and the back key, and compares
 * their texts, button looks and popups with the catalogue and the player's records. MenuTest adds
 * the walk between pages to GameTest: from the title to the package page, into a package, into a
 * level, with readers for what each page shows. The catalogue belongs to the running scene, while
 * saved records and preferences stay in the data folder, so a second Start in one test sees what
 * the first one saved. Where a test alters the catalogue or a record in memory, it does so after
 * Start and before entering the page it checks.
 */
#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "core/CatalogueStream.h"
#include "core/PackageInfo.h"
#include "engine/Translate.h"
#include "engine/Translations.h"
#include "engine/ui/Image.h"
#include "fixtures/MoFile.h"
#include "persistence/SaveSystem.h"
#include "screens/LevelPage.h"
#include "screens/LevelStart.h"
#include "screens/MainPage.h"
#include "screens/PackagePage.h"
#include "screens/ScreenWidgets.h"
#include "services/DeviceClock.h"
#include "services/ServerTime.h"
#include "steps/MenuSteps.h"
#include "ui/AtlasManager.h"
#include "ui/ScrollPage.h"

namespace screentest {
namespace {

using zellora::LevelPage;
using zellora::LevelPrefab;
using zellora::PackageInfo;
using zellora::PackagePage;
using zellora::PlayMode;

class MenuTest : public GameTest {
protected:
    // Settles after the tap so that a page fade or popup animation is over before the next check.
    // A failed ASSERT in this and the other helpers leaves only the helper, not the test that
    // called it.
    void Tap(const std::string& path) {
        ASSERT_TRUE(driver->Tap(path)) << driver->LastError();
        Settle();
    }
    // Valid only while the package page is the current one: on another page the cast gives null.
    // Looked up on each call, so it is never a reference left from an earlier scene; the same goes
    // for Levels.
    PackagePage& Packages() { return *dynamic_cast<PackagePage*>(zellora::PageManager::CurrentPage()); }
    LevelPage& Levels() { return *dynamic_cast<LevelPage*>(zellora::PageManager::CurrentPage()); }
    void ToPackagePage() {
        Tap("Page/MainPage/PlayButton");
        ASSERT_EQ(Page(), "PackagePage");
    }
    // Needs the package page on screen. The step finds the entry by its key, so the row may be out
    // of sight when this is called.
    void OpenPackage(const std::string& key) {
        ASSERT_EQ(zellora::MenuSteps::OpenPackage(*driver, Packages(), key).Error(), "");
        Settle();
        ASSERT_EQ(Page(), "LevelPage");
    }
    // Does not check the page afterwards, because tests also press locked levels, which must leave
    // the level page where it is.
    void OpenLevel(int stage) {
        ASSERT_EQ(zellora::MenuSteps::OpenLevel(*driver, stage).Error(), "");
        Settle();
    }
    // The looks of the level page's buttons, one letter each: L locked, O open, C cleared.
    std::string Looks() {
        // Buttons come in level order, so position i stands for level i + 1. With 20 levels and
        // only the first cleared the result is CO followed by 18 times L.
        std::string out;
        for (LevelPrefab* b : Levels().levels)
            out += b->ShownLook() == LevelPrefab::Look::Locked ? 'L'
                   : b->ShownLook() == LevelPrefab::Look::Open ? 'O'
                                                               : 'C';
        return out;
    }
    std::string EntryText(const std::string& key) {
        eng::Result<zellora::PackagePrefab*> e = zellora::MenuSteps::ShowEntry(*driver, Packages(), key);
        return e ? (*e)->starCount->text : "<none>";
    }
    int Screen() { return Packages().page->CurrentIndex(); }
    // A path the driver has no answer for counts as not shown.
    bool Shown(const char* path) { return driver->IsActive(path).value_or(false); }
};

TEST_F(MenuTest, AFreshPackageOpensOnlyItsFirstLevelAndALockedButtonCannotBePressed) {
    Start();
    ToPackagePage();
    auto package = First(PlayMode::Normal);
    EXPECT_EQ(EntryText(package->key), "0/" + std::to_string(package->levels.size()));
    OpenPackage(package->key);
    EXPECT_EQ(Text("Page/LevelPage/PackageName"), package->name);
    EXPECT_EQ(Text("Page/LevelPage/Progress/StarCount"), "0/" + std::to_string(package->levels.size()));
    EXPECT_EQ(Looks(), "O" + std::string(package->levels.size() - 1, 'L'));
    // Loaded from the data folder rather than taken from the level in memory, so this proves that
    // the record was really written.
    auto first = zellora::SaveSystem::Load<zellora::Level::Record>(package->levels[0]->RecordKey());
    ASSERT_TRUE(first) << "the first level's record is written on entry";
    EXPECT_FALSE(first->isLock);
    // A locked button shows a lock and no number, on gray.
    LevelPrefab* locked = Levels().levels[1];
    EXPECT_FALSE(locked->text->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(locked->iconLock->ActiveSelf());
    EXPECT_EQ(locked->img->sprite.id, zellora::AtlasManager::Instance()->GetSprite("gray_btn").id);

    // The step itself succeeds on a locked button; only the page shows that the press had no
    // effect.
    OpenLevel(2);
    EXPECT_EQ(Page(), "LevelPage") << "a locked level does not start";
    OpenLevel(1);
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), package->DisplayName() + "-1");
}

TEST_F(MenuTest, AClearShowsOnTheLevelAndPackagePagesAsSoonAsThePlayerComesBack) {
    Start();
    SkipTutorials();
    ToPackagePage();
    auto package = First(PlayMode::Normal);
    size_t n = package->levels.size();
    OpenPackage(package->key);
    OpenLevel(1);
    SolveToPopup();
    // Next starts level 2, so the back button below is pressed there and not in the cleared level.
    TapNext();
    Tap("Page/PlayPage/BackButton");
    ASSERT_EQ(Page(), "LevelPage");
    // Clearing level 1 opens level 2 and nothing further.
    EXPECT_EQ(Looks(), "CO" + std::string(n - 2, 'L'));
    EXPECT_EQ(Text("Page/LevelPage/Progress/StarCount"), "1/" + std::to_string(n));
    LevelPrefab* cleared = Levels().levels[0];
    EXPECT_TRUE(cleared->star->ActiveSelf());
    EXPECT_EQ(cleared->img->sprite.id, zellora::AtlasManager::Instance()->GetSprite("blue_btn").id);
    // A cleared level can be played again.
    OpenLevel(1);
    EXPECT_EQ(Page(), "PlayPage");
    Tap("Page/PlayPage/BackButton");
    // The back button led from the play page to the level page; the back key goes one page further
    // up.
    driver->Back();
    Settle();
    ASSERT_EQ(Page(), "PackagePage");
    EXPECT_EQ(EntryText(package->key), "1/" + std::to_string(n));
    EXPECT_EQ(Text("Page/PackagePage/Overall/StarCount"),
              "1/" + std::to_string(PackageInfo::GetAllLevelCount()));

    // Daily clears do not count; a package with every level cleared reads Clear!.
    for (const auto& level : PackageInfo::DailyPackageData.at(0)->levels) level->record().isClear = true;
    // Changed in memory only, while the package page is already built. It is left and entered
    // again below so that its texts are made from the new values.
    for (const auto& level : package->levels) level->record().isClear = true;
    // With more than 10 clears the main page would open the daily puzzle by itself.
    eng::Prefs::SetString(zellora::PlayerPrefsKey::FirstDailyPuzzleKey, "false");
    Tap("Page/PackagePage/BackButton");
    ToPackagePage();
    // The words replace the count: a full package does not read n/n.
    EXPECT_EQ(EntryText(package->key), "Clear!");
    EXPECT_EQ(Text("Page/PackagePage/Overall/StarCount"),
              std::to_string(n) + "/" + std::to_string(PackageInfo::GetAllLevelCount()));
}

TEST_F(MenuTest, ThePagerHidesItsButtonsAtTheEndsAndKeepsItsScreenWhenComingBack) {
    Start();
    SkipTutorials();
    ToPackagePage();
    EXPECT_EQ(Screen(), 0);
    EXPECT_EQ(Text("Page/PackagePage/Title"), "Normal");
    EXPECT_FALSE(Shown("Page/PackagePage/PrevButton"));
    EXPECT_TRUE(Shown("Page/PackagePage/NextButton"));
    // The mark of the current screen is opaque, the others are at half strength.
    EXPECT_FLOAT_EQ(Packages().indicate[0]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(Packages().indicate[1]->color.a, 0.5f);

    Tap("Page/PackagePage/NextButton");
    Tap("Page/PackagePage/NextButton");
    EXPECT_EQ(Screen(), 2);
    EXPECT_EQ(Text("Page/PackagePage/Title"), "<color=#FF7ADA>Rotate</color>");
    EXPECT_TRUE(Shown("Page/PackagePage/PrevButton"));
    EXPECT_FALSE(Shown("Page/PackagePage/NextButton"));
    EXPECT_FLOAT_EQ(Packages().indicate[2]->color.a, 1.0f);
    // Past the ends by any other path nothing moves.
    Packages().OnClickNext();
    Settle();
    EXPECT_EQ(Screen(), 2);

    // Back from a level page and from the end of a package: the Rotate screen again.
    auto rotate = First(PlayMode::Rotate);
    // OpenPackage is given a Rotate package while the pager is on the Rotate screen, so coming
    // back must restore screen 2 rather than the first one.
    OpenPackage(rotate->key);
    driver->Back();
    Settle();
    ASSERT_EQ(Page(), "PackagePage");
    EXPECT_EQ(Screen(), 2);
    EXPECT_FALSE(Shown("Page/PackagePage/NextButton"));
    // The last level has no next one, so Next in the clear popup leads to the package page instead
    // of another level. The level is started directly, without passing through the level page.
    Play(rotate, rotate->levels.size() - 1);
    SolveToPopup();
    TapNext();
    ASSERT_EQ(Page(), "PackagePage");
    EXPECT_EQ(Screen(), 2);
    EXPECT_EQ(Text("Page/PackagePage/Title"), "<color=#FF7ADA>Rotate</color>");

    // The main page's play button starts on the Normal screen again.
    Tap("Page/PackagePage/BackButton");
    ToPackagePage();
    EXPECT_EQ(Screen(), 0);
    Tap("Page/PackagePage/NextButton");
    Tap("Page/PackagePage/PrevButton");
    EXPECT_EQ(Screen(), 0);
    EXPECT_FALSE(Shown("Page/PackagePage/PrevButton"));
}

TEST_F(MenuTest, SwipesMoveOneScreenAndStopAtTheEnds) {
    Start();
    ToPackagePage();
    struct Step {
        bool toNext;
        int screen;
        const char* title;
    };
    // From screen 0 the swipes go 1, 2, 2, 1, 0, 0: the third and the last push past an end and
    // must change neither the screen nor the title. The titles are compared with their colour
    // tags, as the text component stores them.
    for (const Step& s :
         {Step{true, 1, "<color=#FFBB39>Fake</color>"}, Step{true, 2, "<color=#FF7ADA>Rotate</color>"},
          Step{true, 2, "<color=#FF7ADA>Rotate</color>"}, Step{false, 1, "<color=#FFBB39>Fake</color>"},
          Step{false, 0, "Normal"}, Step{false, 0, "Normal"}}) {
        ASSERT_EQ(zellora::MenuSteps::SwipePager(*driver, Packages(), s.toNext).Error(), "");
        EXPECT_EQ(Screen(), s.screen);
        EXPECT_EQ(Text("Page/PackagePage/Title"), s.title);
    }
    // A vertical drag on a list scrolls the list and leaves the pager where it is.
    eng::Transform* list = Packages().normal;
    // The drag covers 260 in height, but only more than 50 is asked of the list, so the check does
    // not hang on the exact scroll distance.
    float before = list->LocalPosition().y;
    driver->Drag({270, 300}, {270, 560}, 20);
    Settle(0.3);
    EXPECT_GT(list->LocalPosition().y, before + 50);
    EXPECT_EQ(Screen(), 0);
}

TEST_F(MenuTest, TheMainPageOpensTheDailyPopupAndTheUpdateNoticeByTheirRules) {
    // Each case is a state of the saved data and the two popups it must lead to. The key flags say
    // whether the preference is stored at all, and a null updateCount means no stored count. Ten
    // and eleven clears sit on both sides of the limit for the daily popup.
    struct Case {
        const char* what;
        int cleared;
        bool dailyKey;
        bool enteredDaily;
        bool played;
        const char* updateCount;
        bool daily;
        bool update;
    };
    const Case cases[] = {
        {"fresh install", 0, false, false, false, nullptr, false, false},
        {"ten clears", 10, false, false, false, nullptr, false, false},
        {"eleven clears", 11, false, false, false, nullptr, true, false},
        {"eleven clears, popup seen", 11, true, false, false, nullptr, false, false},
        {"back from a daily puzzle", 0, true, true, false, nullptr, true, false},
        {"played before the notice existed", 0, false, false, true, nullptr, false, true},
        {"notice dealt with", 0, false, false, true, "1", false, false},
        {"notice count unreadable", 0, false, false, true, "x", false, true},
        {"notice count written with a zero first", 0, false, false, true, "01", false, false},
    };
    // A new start for each case gives it a fresh scene and catalogue, so clears set in memory by
    // the case before are gone.
    for (const Case& c : cases) {
        Start();
        auto package = First(PlayMode::Normal);
        for (int i = 0; i < c.cleared; ++i) package->levels[static_cast<size_t>(i)]->record().isClear = true;
        // Start has already shown the main page once, and that visit stored an update count.
        // Everything is wiped here, before the case's own keys are written, or no case could begin
        // without a count.
        eng::Prefs::DeleteAll();
        if (c.dailyKey) eng::Prefs::SetString(zellora::PlayerPrefsKey::FirstDailyPuzzleKey, "false");
        if (c.played) eng::Prefs::SetString(zellora::PlayerPrefsKey::FirstPlayKey, "false");
        if (c.updateCount) eng::Prefs::SetString(zellora::PlayerPrefsKey::UpdateCountKey, c.updateCount);
        eng::LogCapture log;
        // Enters the main page a second time, now with the case's data in place; the popups are
        // judged by this entry.
        zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(c.enteredDaily));
        Settle();
        // An error that names the popup counts as an attempt to open it, just as the popup being
        // on top does.
        bool daily = log.Contains(eng::LogLevel::Error, "DailyPuzzlePopup") || Popup() == "DailyPuzzlePopup";
        bool update = false;
        // Searched among all open popups, since the notice need not be the topmost one.
        for (const auto& open : Popups().OpenPopups()) update |= open->name == "UpdatePopup";
        EXPECT_EQ(daily, c.daily) << c.what;
        EXPECT_EQ(update, c.update) << c.what;
        // A notice already dealt with leaves the key as it was; every other entry stores "1".
        std::string stored = c.played && !c.update && c.updateCount ? c.updateCount : "1";
        // A stored 01 stays 01 because it is read as a number and counts as dealt with, while x is
        // replaced by 1. A fresh install stores 1 without showing the notice, so the player does
        // not meet it after the first game either.
        EXPECT_EQ(eng::Prefs::GetString(zellora::PlayerPrefsKey::UpdateCountKey), stored) << c.what;
    }
}

TEST_F(MenuTest, TheMainPageShowsTheClockDateAndTheBackKeyAsksBeforeQuitting) {
    // Set before Start, because the main page takes its date while the game starts.
    zellora::DeviceClock::Set(*zellora::DateTime::Parse("2027-03-09 10:00:00"));
    Start();
    // The page keeps the date it took. Resetting right away means that no failure further down can
    // leave the fixed time to the tests that follow.
    zellora::DeviceClock::Reset();
    EXPECT_TRUE(Shown("Page/MainPage/DailyButton"));
    EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Month"), "MAR");
    // The day is written without a leading zero.
    EXPECT_EQ(Text("Page/MainPage/DailyButton/Calendar/Day"), "9");
    // Without a time the button waits hidden, and shows once the clock has one.
    zellora::ServerTime::Instance()->IsTimeLoaded = false;
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    EXPECT_FALSE(Shown("Page/MainPage/DailyButton"));
    zellora::ServerTime::Instance()->IsTimeLoaded = true;
    // No page change here: the button has to notice the loaded time by itself within two frames.
    driver->Frames(2);
    EXPECT_TRUE(Shown("Page/MainPage/DailyButton"));
    Tap("Page/MainPage/SoonButton");
    EXPECT_EQ(Text("Toast/MessageManager/Message"), "Levels added soon.");
    driver->Back();
    Settle();
    EXPECT_EQ(Popup(), "ExitPopup");
}

TEST_F(MenuTest, AnEmptyCatalogueShowsOnlyTheComingSoonEntriesAndAnEmptyPackageAnEmptyGrid) {
    Start();
    // Emptied after the scene is built but before the package page is entered, which is when the
    // entries are made.
    PackageInfo::PackageData.clear();
    ToPackagePage();
    // One coming-soon entry for each of the Normal, Fake and Rotate screens.
    ASSERT_EQ(Packages().packages.size(), 3u);
    for (zellora::PackagePrefab* entry : Packages().packages) EXPECT_TRUE(entry->IsComingSoon());
    EXPECT_EQ(Text("Page/PackagePage/Overall/StarCount"), "0/0");
    Tap("Page/PackagePage/Pager/Content/Normal/List/Content/ComingSoon");
    EXPECT_EQ(Page(), "PackagePage") << "the coming-soon entry does nothing";

    auto empty = std::make_shared<zellora::Package>();
    empty->key = "empty";
    empty->name = "Empty";
    PackageInfo::PackageData.push_back(empty);
    // The page on show was filled before the package was added, so it is entered afresh.
    Tap("Page/PackagePage/BackButton");
    ToPackagePage();
    // A package without levels reads as a plain count, not as Clear!, although it has no level
    // left to clear.
    EXPECT_EQ(EntryText("empty"), "0/0");
    OpenPackage("empty");
    EXPECT_TRUE(Levels().levels.empty());
    EXPECT_EQ(Text("Page/LevelPage/Progress/StarCount"), "0/0");
}

// Thousands of packages: entries only for the rows in sight of each screen, each list as long as
// all its rows, and the rows at the far end shown, with the right packages, once it is scrolled there.
TEST_F(MenuTest, AThousandsLongListMakesEntriesOnlyForWhatItShows) {
    Start();
    SkipTutorials();
    auto model = First(PlayMode::Normal);
    size_t normal = 0;
    for (const auto& p : PackageInfo::PackageData)
        if (zellora::LevelStart::InMode(*p, PlayMode::Normal)) ++normal;
    for (int i = 0; i < 3000; ++i) {
        auto p = std::make_shared<zellora::Package>(*model);
        p->key = "many" + std::to_string(i);
        p->name = "Many " + std::to_string(i);
        // The copy brings along the record held by the model; dropping it keeps the new package
        // from going on with the model's progress. The tests below do the same with their copies.
        p->realRecord.reset();
        PackageInfo::PackageData.push_back(p);
    }
    ToPackagePage();
    // The limit covers the entries of all three screens together, against more than 3000 packages.
    EXPECT_LE(Packages().packages.size(), 40u);
    eng::RectTransform* content = Packages().Container(PlayMode::Normal);
    // The packages already in Normal mode, the 3000 added ones, and the coming-soon row that ends
    // the list.
    size_t rows = normal + 3000 + 1;
    // Each row takes 124 and each gap between two rows 16, on top of a fixed 52. Ten rows would
    // give 52 + 1240 + 144 = 1436, and one more row adds 140.
    EXPECT_NEAR(content->Size().y, 12 + 40 + rows * 124.0f + (rows - 1) * 16.0f, 0.5f);

    auto* scroll = content->Parent()->GetGameObject()->GetComponent<zellora::ScrollRectEx>();
    ASSERT_TRUE(scroll);
    // Position 0 is the bottom end of the list.
    scroll->SetVerticalNormalizedPosition(0);
    Settle();
    EXPECT_LE(Packages().packages.size(), 40u);
    // Rows count from 0 and the coming-soon row is the last, at rows - 1, so the last package is
    // at rows - 2.
    zellora::PackagePrefab* last = Packages().EntryAt(PlayMode::Normal, static_cast<int>(rows) - 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->package->key, "many2999");
    EXPECT_EQ(last->title->text, "Many 2999");
    zellora::PackagePrefab* soon = Packages().EntryAt(PlayMode::Normal, static_cast<int>(rows) - 1);
    ASSERT_TRUE(soon);
    EXPECT_TRUE(soon->IsComingSoon());
    EXPECT_EQ(Packages().EntryAt(PlayMode::Normal, 0), nullptr) << "the top rows' entries went back to the pool";
    ASSERT_EQ(zellora::MenuSteps::OpenPackage(*driver, Packages(), "many2990").Error(), "");
    Settle();
    ASSERT_EQ(Page(), "LevelPage");
    EXPECT_EQ(Levels().package->key, "many2990");
}

TEST_F(MenuTest, LongListsScrollAndLongNamesStayInsideTheirPlace) {
    Start();
    SkipTutorials();
    auto model = First(PlayMode::Normal);
    for (int i = 0; i < 30; ++i) {
        auto p = std::make_shared<zellora::Package>(*model);
        p->key = "long" + std::to_string(i);
        p->name = "A Package With A Really Very Long Name " + std::to_string(i);
        p->realRecord.reset();
        PackageInfo::PackageData.push_back(p);
    }
    ToPackagePage();
    EXPECT_TRUE(zellora::ui::TextFits(*Packages().starCount)) << Packages().starCount->text;
    // The overall count, however long, keeps clear of the star before it.
    eng::Rect star = eng::GameObject::Find("Page/PackagePage/Overall/Star")
                         ->GetComponent<eng::RectTransform>()
                         ->WorldRect();
    EXPECT_GE(Packages().starCount->GetRectTransform()->WorldRect().x, star.x + star.width);
    // Down the list: every entry made on the way (the rows in sight and the margin) fits its name.
    for (int i = 0; i <= 30; i += 5) {
        // i runs 0, 5, 10 up to 30, and the last value is held to 29, so the walk ends exactly on
        // the last package added.
        std::string key = "long" + std::to_string(std::min(i, 29));
        ASSERT_TRUE(zellora::MenuSteps::ShowEntry(*driver, Packages(), key)) << key;
        for (zellora::PackagePrefab* entry : Packages().packages)
            if (!entry->IsComingSoon()) {
                EXPECT_TRUE(zellora::ui::TextFits(*entry->title)) << entry->title->text;
            }
    }
    OpenPackage("long29");
    EXPECT_EQ(Levels().package->key, "long29");
    EXPECT_TRUE(zellora::ui::TextFits(*Levels().packageName)) << Levels().packageName->text;

    // A long package opens at the player's place and still scrolls back to its first level.
    auto big = std::make_shared<zellora::Package>();
    big->key = "big";
    big->name = "Big";
    for (int i = 0; i < 100; ++i) {
        // Uses the model's first 20 levels five times over to make 100. Each is a copy, so the
        // key, stage and record set below do not touch the model's own levels.
        auto level = std::make_shared<zellora::Level>(*model->levels[static_cast<size_t>(i % 20)]);
        level->key = "big";
        // Stages count from 0 while titles and buttons count from 1: stage 0 is shown as Big-1.
        level->stage = i;
        // Stages 0 to 69 are cleared, 70 is open and 71 to 99 are locked, which makes stage 70 the
        // player's place. With a record already in hand the level does not look for one in the
        // data folder.
        level->realRecord = std::make_shared<zellora::Level::Record>(zellora::Level::Record{i<70, i> 70});
        big->levels.push_back(level);
    }
    PackageInfo::PackageData.push_back(big);
    driver->Back();
    Settle();
    OpenPackage("big");
    // Measured right after the page opens and before any scrolling by the test: the button of
    // stage 70 must lie wholly inside the scroll view, at both its lower and upper edge.
    eng::Rect view = Levels().scrollRect->WorldRect();
    eng::Rect next = dynamic_cast<eng::RectTransform*>(Levels().levels[70]->GetTransform())->WorldRect();
    EXPECT_GE(next.y, view.y);
    EXPECT_LE(next.y + next.height, view.y + view.height);
    // The first row is out of reach at the opening position only if the list cannot scroll back,
    // so starting level 1 proves that it can.
    OpenLevel(1);
    EXPECT_EQ(Page(), "PlayPage");
    EXPECT_EQ(Text("Page/PlayPage/Title"), "Big-1");

    // The play page's title between its back and pause buttons.
    auto fake = zellora::LevelStart::FindPackage("Odd One Out");
    ASSERT_TRUE(fake);
    // The last level is used for its two-digit number, which makes the title longer than the first
    // nine levels would.
    Play(fake, fake->levels.size() - 1);
    EXPECT_EQ(Text("Page/PlayPage/Title"), "Odd One Out-20");
    EXPECT_TRUE(zellora::ui::TextFits(*scene.playPage->title));
}

// The package list and the level page show a package by its display name; a description is laid
// into its two lines and cut only where they are full; a name of a million letters is fitted
// without stalling the page.
TEST_F(MenuTest, PackageNamesAndDescriptionsFitTheirPlacesAsTheyAreDrawn) {
    Start();
    auto model = First(PlayMode::Normal);
    struct Case {
        std::string key, name, desc;
    };
    const std::vector<Case> cases = {
        // Wider than four fifths of two lines unwrapped, but two lines hold it.
        {"fitdesc", "Fits", "Small boards to warm up on and a few big ones"},
        {"nameless", "", "No name: the key stands for it"},
        {"hugename", std::string(1'000'000, 'W'), std::string(1'000'000, 'w')},
    };
    for (const Case& c : cases) {
        auto p = std::make_shared<zellora::Package>(*model);
        p->key = c.key;
        p->name = c.name;
        p->desc = c.desc;
        p->realRecord.reset();
        PackageInfo::PackageData.push_back(p);
    }
    ToPackagePage();
    // Gives the entry for a key, or null if it cannot be shown. Entries return to a pool once
    // their row scrolls away, so the pointer is good only until the next entry is asked for.
    auto entry = [&](const std::string& key) -> zellora::PackagePrefab* {
        eng::Result<zellora::PackagePrefab*> e = zellora::MenuSteps::ShowEntry(*driver, Packages(), key);
        return e ? *e : nullptr;
    };
    zellora::PackagePrefab* fit = entry("fitdesc");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->desc->text, "Small boards to warm up on and a few big ones");
    for (const char* key : {"nameless", "hugename"}) {
        zellora::PackagePrefab* e = entry(key);
        ASSERT_TRUE(e) << key;
        EXPECT_TRUE(zellora::ui::TextFits(*e->title)) << e->title->text;
        // Far below the million letters put in: the description was cut to what its place holds,
        // not merely clipped when drawn.
        EXPECT_LE(e->desc->text.size(), 200u);
    }
    EXPECT_EQ(entry("nameless")->title->text, "nameless");
    // The level page fits the name into a place of its own, so a name that fits in the list is
    // checked again here.
    for (const char* key : {"nameless", "hugename"}) {
        SCOPED_TRACE(key);
        OpenPackage(key);
        EXPECT_TRUE(zellora::ui::TextFits(*Levels().packageName)) << Levels().packageName->text;
        driver->Back();
        Settle();
    }
    OpenPackage("nameless");
    EXPECT_EQ(Text("Page/LevelPage/PackageName"), "nameless");
}

// The package's shown name follows the language; its records stay under the stored name, so a level
// cleared in one language is cleared in every other and no file is renamed.
TEST_F(MenuTest, APackageShowsItsTranslatedNameButKeepsItsRecordsAcrossALanguageSwitch) {
    Start();
    auto package = First(PlayMode::Normal);
    // Kept as a copy to compare with later, when the package has been replaced by that of another
    // scene.
    const std::string english = package->name;
    ASSERT_FALSE(english.empty());
    // The stored English texts are the lookup keys, so the name and description are taken from the
    // package itself instead of being written out here.
    eng::Result<eng::Translations> german = eng::Translations::Parse(testfixtures::MoFile(
        {{"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
         {english, "Übersetzt"},
         {package->desc, "Eine übersetzte Beschreibung"},
         {"Play", "Spielen"}}));
    ASSERT_TRUE(german.Ok()) << german.Error();
    eng::Language::Use("de", std::move(*german));
    // The language outlives the scene, so it would reach the following tests. A destructor puts
    // English back even when an ASSERT leaves the test early.
    struct English {
        ~English() { (void)eng::Language::Use(eng::Language::kEnglish); }
    } restore;
    // The screens are built in the language in use.
    Start();
    SkipTutorials();
    package = First(PlayMode::Normal);
    EXPECT_EQ(Text("Page/MainPage/PlayButton/Text"), "Spielen");
    ToPackagePage();
    eng::Result<zellora::PackagePrefab*> entry = zellora::MenuSteps::ShowEntry(*driver, Packages(), package->key);
    ASSERT_TRUE(entry) << entry.Error();
    EXPECT_EQ((*entry)->title->text, "Übersetzt");
    EXPECT_EQ((*entry)->desc->text, "Eine übersetzte Beschreibung");
    OpenPackage(package->key);
    EXPECT_EQ(Text("Page/LevelPage/PackageName"), "Übersetzt");
    OpenLevel(1);
    EXPECT_EQ(Text("Page/PlayPage/Title"), "Übersetzt-1");
    SolveToPopup();
    TapNext();
    // The package's last level too, so the package's own record (named by the package) is written.
    ASSERT_TRUE(zellora::LevelStart::Play(package, package->levels.back()));
    Settle();
    SolveToPopup();
    TapNext();
    EXPECT_EQ(package->name, english) << "the stored name is not the shown one";
    // The record's file name is built from the stored name, which is why showing a translated one
    // must not change it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data.path) / ("Package+Record" + english + ".bin")));
    auto cleared = zellora::SaveSystem::Load<zellora::Level::Record>(package->levels[0]->RecordKey());
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->isClear);
    // Goes through the whole data folder, so level records are covered as well as the package's.
    for (const auto& file : std::filesystem::directory_iterator(data.path))
        EXPECT_EQ(file.path().filename().string().find("Übersetzt"), std::string::npos) << file.path();

    ASSERT_TRUE(eng::Language::Use(eng::Language::kEnglish).Ok());
    // Same data folder, new scene: progress can now come only from the files written while German
    // was in use. The package is fetched again because the catalogue is new too.
    Start();
    ToPackagePage();
    package = First(PlayMode::Normal);
    // Two clears, the first level and the last. The levels between them were not played, so the
    // page shows C, O, then locked ones up to a final C.
    EXPECT_EQ(EntryText(package->key), "2/" + std::to_string(package->levels.size()));
    OpenPackage(package->key);
    EXPECT_EQ(Text("Page/LevelPage/PackageName"), english);
    EXPECT_EQ(Looks().substr(0, 2), "CO") << "cleared in German, cleared in English";
    EXPECT_EQ(Looks().back(), 'C');
    // Clearing the last level marks the package's own record, even though the count above is still
    // short of full.
    EXPECT_TRUE(package->record().isClear);
}

TEST_F(MenuTest, ARecordThatCannotBeReadShowsTheLevelAsTheDefaultsSay) {
    Start();
    auto package = First(PlayMode::Normal);
    {
        // Uses the file name under which the level's record is looked up. The inner block closes
        // the stream, so the text is on disk before the game reads it.
        std::ofstream bad(data.path + "/Level+Record" + package->levels[0]->RecordKey() + ".bin",
                          std::ios::binary);
        bad << "not a record";
    }
    package->levels[0]->realRecord.reset();
    // Capturing starts before the pages open, because the record is read when a page first asks
    // for it; the one held in memory was dropped just above.
    eng::LogCapture log;
    ToPackagePage();
    OpenPackage(package->key);
    EXPECT_EQ(Looks().substr(0, 2), "OL") << "the first level opens as on a fresh install";
    // One error for two pages: after the failed read the level keeps its defaults and the file is
    // not reported again.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, package->levels[0]->RecordKey()));
}

}  // namespace
}  // namespace screentest
