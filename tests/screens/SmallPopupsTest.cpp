#include "GameFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "persistence/GameInfoManager.h"
#include "screens/HintFreePopup.h"
#include "screens/MainPage.h"
#include "screens/PausePopup.h"
#include "screens/TutorialPopup.h"
#include "services/ReviewPage.h"

namespace screentest {
namespace {

// About 0.49. The tests compare the alpha with EXPECT_EQ, so the popup has to set exactly this
// float, not one close to it.
constexpr float kDimmed = 125.0f / 255.0f;

// One tutorial object is looked up before the loop and reused for every opening, so each case also
// shows that the state left by the case before is reset.
TEST_F(GameTest, TutorialButtonsDimAndStopAtEitherEnd) {
    Start();
    auto* tutorial = static_cast<zellora::TutorialPopup*>(
        driver->Find("Popup/TutorialPopup")->GetComponent<zellora::TutorialPopup>());
    // The cases need a page strictly between the first and the last, and page 1 is one only when
    // there are at least three.
    ASSERT_GE(tutorial->page.size(), 4u);
    int last = static_cast<int>(tutorial->page.size()) - 1;
    struct Case {
        int open;
        bool prev, next;
    };
    // The first page, a middle one, the last one and a number past the end. With 4 pages, last is
    // 3, and 99 must behave exactly like 3.
    for (const Case& c :
         {Case{0, false, true}, Case{1, true, true}, Case{last, true, false}, Case{99, true, false}}) {
        SCOPED_TRACE("opened at " + std::to_string(c.open));
        Popups().ShowPopup("TutorialPopup", zellora::TutorialPopup::MakeParam(c.open));
        Settle();
        // The expected clamp: with 4 pages, 99 becomes min(99, 3) = 3, and the loop below then
        // wants page 3 alone active.
        int shown = std::min(c.open, last);
        for (size_t i = 0; i < tutorial->page.size(); ++i)
            EXPECT_EQ(tutorial->page[i]->ActiveSelf(), static_cast<int>(i) == shown) << i;
        EXPECT_EQ(tutorial->imgPrev->color.a, c.prev ? 1.0f : kDimmed);
        EXPECT_EQ(tutorial->imgNext->color.a, c.next ? 1.0f : kDimmed);
        EXPECT_EQ(tutorial->btnPrev->interactable, c.prev);
        EXPECT_EQ(tutorial->btnNext->interactable, c.next);
        // A disabled button does nothing; an enabled one moves one page.
        driver->Tap("Popup/TutorialPopup/Form/NextButton");
        EXPECT_EQ(tutorial->currentPage, c.next ? shown + 1 : shown);
        driver->Tap("Popup/TutorialPopup/Form/PrevButton");
        driver->Tap("Popup/TutorialPopup/Form/PrevButton");
        // Opened at 1, Next gives 2 and two taps on Prev give 0. Opened at 0, Next gives 1, the
        // first Prev gives 0 and the second meets a disabled button, hence the max with 0. Opened
        // at 3 of 4, Next does nothing and two Prevs give 1.
        EXPECT_EQ(tutorial->currentPage, std::max(0, (c.next ? shown + 1 : shown) - 2));
        driver->Back();
        Settle();
        EXPECT_EQ(Popup(), "none");
    }
}

// The "Turn" page's after-picture is its before-piece turned by one tap: 60 degrees
// counter-clockwise, the same cells in a new place.
TEST_F(GameTest, TheTurnTutorialShowsThePieceTurnedBy60Degrees) {
    Start();
    auto* tutorial = driver->Find("Popup/TutorialPopup")->GetComponent<zellora::TutorialPopup>();
    ASSERT_GE(tutorial->page.size(), 4u);
    std::vector<eng::Vector2> before, after;
    for (auto [group, cells] : {std::pair{"Before", &before}, {"After", &after}}) {
        eng::Transform* piece = tutorial->page[3]->GetTransform()->Find(group);
        ASSERT_NE(piece, nullptr) << group;
        for (eng::Transform* child : piece->Children()) {
            // Only the hexagons count; any other child of the group would spoil the count of four
            // and the centre.
            if (child->Name() != "Cell") continue;
            eng::Vector3 p = child->LocalPosition();
            cells->push_back({p.x, p.y});
        }
    }
    // Exactly four, because centred() below divides by a fixed 4 to find the middle.
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(after.size(), 4u);
    // On the sprites' slightly squat grid rows are this much lower than on a regular one.
    const float squash = (84.0f / 96.0f) / (std::sqrt(3.0f) / 2);
    // Divides y by the squash (0.875 / 0.866, about 1.01), since a 60 degree turn maps the grid
    // onto itself only when its hexagons are regular. It then moves the mean of the cells to the
    // origin, so the place of each picture on the page does not matter.
    auto centred = [squash](std::vector<eng::Vector2> cells) {
        eng::Vector2 mid{0, 0};
        for (auto& c : cells) {
            c.y /= squash;
            mid = mid + c;
        }
        mid = {mid.x / 4, mid.y / 4};
        for (auto& c : cells) c = c - mid;
        return cells;
    };
    std::vector<eng::Vector2> a = centred(before), b = centred(after);
    for (eng::Vector2 c : a) {
        // Rotation by +60 degrees with y up, cosine 0.5 and sine 0.866: a cell at (1, 0) goes to
        // (0.5, 0.866).
        eng::Vector2 turned{c.x * 0.5f - c.y * std::sqrt(3.0f) / 2, c.x * std::sqrt(3.0f) / 2 + c.y * 0.5f};
        // Any after-cell may match, as the order of the children is not part of the check. The 1.5
        // units of slack on each axis allow for rounded positions.
        bool found = std::any_of(b.begin(), b.end(), [&](eng::Vector2 d) {
            return std::fabs(d.x - turned.x) < 1.5f && std::fabs(d.y - turned.y) < 1.5f;
        });
        EXPECT_TRUE(found) << "no cell of the after-picture at " << turned.x << ", " << turned.y;
    }
}

TEST_F(GameTest, PauseMusicSwitchPlaysThePagesMusicAndIsKeptAcrossARestart) {
    Start();
    SkipTutorials();
    Play(First(zellora::PlayMode::Normal), 0);
    EXPECT_EQ(platform.audio.music, "playbgm");
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton"));
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/MusicSwitch"));
    // An empty name means that no music plays. Switching back on must bring back the track of the
    // page underneath, not a fixed one.
    EXPECT_EQ(platform.audio.music, "");
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/MusicSwitch"));
    EXPECT_EQ(platform.audio.music, "playbgm");
    // Sound is switched once and music twice, so the stored options must differ: sound off, music
    // on. A mix-up of the two would show below.
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/SoundSwitch"));
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/CloseButton"));
    Settle();
    // Stands in for a restart: with the loaded record dropped, Option() has to answer from what
    // the switches stored.
    zellora::GameInfoManager::Unload();
    EXPECT_FALSE(zellora::GameInfoManager::Option().isSfx) << "the switch wrote the option record";
    EXPECT_TRUE(zellora::GameInfoManager::Option().isBgm);

    driver->Back();
    Settle();
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    ASSERT_TRUE(driver->Tap("Page/MainPage/PauseButton"));
    Settle();
    // The same switch over the main page must resume that page's own track, though the play page's
    // was the last one resumed through it.
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/MusicSwitch"));
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/MusicSwitch"));
    EXPECT_EQ(platform.audio.music, "mainbgm");
}

// Without anything to open the store page, the rate button says so instead of doing nothing.
TEST_F(GameTest, RatingWithoutAStoreOpenerSaysSo) {
    Start();
    driver->GetPlatform().urlOpenerAvailable = false;
    ASSERT_TRUE(driver->Tap("Page/MainPage/PauseButton"));
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/RateButton"));
    // Two frames are enough for the toast to appear, and it is read while still up.
    driver->Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{zellora::ReviewPage::kNoStoreMessage});
    EXPECT_EQ(Popup(), "PausePopup");
}

TEST_F(GameTest, PauseOnTheMainPageOffersRatingAndStaysOpen) {
    Start();
    int opened = 0;
    // Replaces the store opener with a counter, so the test can tell one call from none or two.
    zellora::ScreenServices::openStore = [&opened] { ++opened; };
    ASSERT_TRUE(driver->Tap("Page/MainPage/PauseButton"));
    Settle();
    ASSERT_EQ(Popup(), "PausePopup");
    EXPECT_EQ(driver->IsActive("Popup/PausePopup/Form/RateButton"), true);
    EXPECT_EQ(driver->IsActive("Popup/PausePopup/Form/HomeButton"), false);
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/RateButton"));
    Settle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Popup(), "PausePopup");
    driver->Back();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_EQ(Page(), "MainPage");
}

// Over a level the popup pauses it; on the title screen nothing is paused, so the same popup is
// the settings and its main button only closes it.
TEST_F(GameTest, ThePausePopupIsTheSettingsOnTheTitleScreen) {
    Start();
    SkipTutorials();
    struct Case {
        bool onTitle;
        const char* title;
        const char* button;
    };
    // The title case comes again after the level, so texts left over from the paused form would
    // fail the third round.
    for (const Case& c : {Case{true, "Settings", "Close"}, Case{false, "Paused", "Continue"},
                          Case{true, "Settings", "Close"}}) {
        SCOPED_TRACE(c.title);
        if (c.onTitle) {
            zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
            Settle();
            ASSERT_TRUE(driver->Tap("Page/MainPage/PauseButton"));
        } else {
            Play(First(zellora::PlayMode::Normal), 0);
            ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton"));
        }
        Settle();
        ASSERT_EQ(Popup(), "PausePopup");
        EXPECT_EQ(Text("Popup/PausePopup/Form/Title"), c.title);
        EXPECT_EQ(Text("Popup/PausePopup/Form/RetryButton/Text"), c.button);
        // Taken before the tap: the main button must close the popup and leave the player on the
        // same page in both forms.
        std::string page = Page();
        ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/RetryButton"));
        Settle();
        EXPECT_EQ(Popup(), "none");
        EXPECT_EQ(Page(), page);
    }
}

TEST_F(GameTest, TutorialFromPauseLiesOverItAndClosesBackToIt) {
    Start();
    SkipTutorials();
    Play(First(zellora::PlayMode::Normal), 0);
    ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton"));
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/TutorialButton"));
    Settle();
    ASSERT_EQ(Popup(), "TutorialPopup");
    // The cast relies on the name check just above, which ends the test if another popup is on
    // top.
    auto* tutorial = static_cast<zellora::TutorialPopup*>(Popups().CurrentPopup());
    EXPECT_EQ(tutorial->currentPage, 0);
    ASSERT_TRUE(driver->Tap("Popup/TutorialPopup/Form/CloseButton"));
    Settle();
    EXPECT_EQ(Popup(), "PausePopup");
}

// The popup is left in three ways: the back key, the close button and the exit button. It has to
// be opened anew with Back each time, and only the last way may raise the quit request.
TEST_F(GameTest, ExitPopupQuitsOnlyFromItsButton) {
    Start();
    driver->Back();
    Settle();
    ASSERT_EQ(Popup(), "ExitPopup");
    driver->Back();
    Settle();
    EXPECT_EQ(Popup(), "none");
    EXPECT_FALSE(driver->GetEngine().QuitRequested());
    driver->Back();
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/ExitPopup/Form/CloseButton"));
    Settle();
    EXPECT_FALSE(driver->GetEngine().QuitRequested());
    driver->Back();
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/ExitPopup/Form/ExitButton"));
    EXPECT_TRUE(driver->GetEngine().QuitRequested());
}

TEST_F(GameTest, EverySmallPopupSoundsInAndOutAndClosesOnTheBackKey) {
    Start();
    for (const char* name : {"PausePopup", "TutorialPopup", "HintFreePopup", "ExitPopup", "UpdatePopup"}) {
        SCOPED_TRACE(name);
        // Marks how many sounds were played before this popup. Without it, the sounds of an
        // earlier popup in the list would satisfy the checks below.
        size_t from = platform.audio.played.size();
        std::any value;
        bool answered = false;
        std::any open;
        if (std::string(name) == "PausePopup") open = zellora::PausePopup::MakeParam(true, false);
        if (std::string(name) == "TutorialPopup") open = zellora::TutorialPopup::MakeParam(1);
        // The flag is kept apart from the value, because an empty answer would look the same as a
        // callback that never ran.
        Popups().ShowPopup(name, open, [&](const std::any& v) {
            value = v;
            answered = true;
        });
        Settle();
        driver->Back();
        Settle();
        EXPECT_EQ(Popup(), "none");
        EXPECT_TRUE(answered);
        std::vector<std::string> sounds;
        for (size_t i = from; i < platform.audio.played.size(); ++i)
            sounds.push_back(platform.audio.played[i].name);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "popup_in"), sounds.end());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "popup_out"), sounds.end());
        // Leaving by the back key must still give a readable answer, and one that asks for
        // nothing: NONE here, and false for the hint popup below.
        if (std::string(name) == "PausePopup") {
            eng::Result<zellora::PausePopup::PAUSESTATE> state = zellora::PausePopup::ReadAnswer(value);
            ASSERT_TRUE(state);
            EXPECT_EQ(*state, zellora::PausePopup::PAUSESTATE::NONE);
        }
        if (std::string(name) == "HintFreePopup") {
            eng::Result<bool> watched = zellora::HintFreePopup::ReadAnswer(value);
            ASSERT_TRUE(watched);
            EXPECT_FALSE(*watched);
        }
    }
    EXPECT_EQ(videos, 0);
}

// The toasts shown now, each with the rectangle it covers.
std::vector<eng::Rect> ToastRects() {
    std::vector<eng::Rect> out;
    eng::Transform* toasts = zellora::MessageManager::Parent();
    if (!toasts) return out;
    // Messages are pooled, so the parent can also hold ones not in use; only those in the USE
    // state with a backing have a rectangle to report.
    for (eng::Transform* t : toasts->Children())
        if (auto* m = t->GetGameObject()->GetComponent<zellora::Message>();
            m && m->State() == zellora::PoolState::USE && m->backing)
            out.push_back(m->backing->GetRectTransform()->WorldRect());
    return out;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0 to 10
// and one starting at 10 are apart.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A toast over a popup rises clear of the popup's title and buttons, all the way; with no popup
// open it rises where it always has.
TEST_F(GameTest, ToastsLeaveEveryPopupsTitleAndButtonsReadable) {
    Start();
    struct Case {
        const char* popup;
        std::any open;
    };
    const std::vector<Case> cases = {
        {"HintFreePopup", {}},
        {"PausePopup", zellora::PausePopup::MakeParam(true, false)},
        {"PausePopup", zellora::PausePopup::MakeParam(false, true)},
        {"TutorialPopup", zellora::TutorialPopup::MakeParam(0)},
        {"ExitPopup", {}},
        {"UpdatePopup", {}},
        {"DailyPuzzlePopup", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Popups().ShowPopup(c.popup, c.open);
        Settle();
        ASSERT_EQ(Popup(), c.popup);
        auto* popup = Popups().CurrentPopup();
        // Measured after Settle(), once the popup stands at its final place and size, as these
        // rectangles are not read again while the toast rises.
        std::vector<eng::Rect> keep;
        for (eng::Button* b : popup->GetGameObject()->GetComponentsInChildren<eng::Button>())
            keep.push_back(b->GetComponent<eng::RectTransform>()->WorldRect());
        if (eng::GameObject* title = eng::GameObject::Find(std::string("Popup/") + c.popup + "/Form/Title"))
            keep.push_back(title->GetComponent<eng::RectTransform>()->WorldRect());
        // With nothing collected, the overlap loop below would pass without comparing anything.
        ASSERT_GE(keep.size(), 2u);
        zellora::MessageManager::ShowMessage(zellora::HintFreePopup::kNoVideoMessage);
        eng::Rect screen{0, 0, static_cast<float>(platform.Screen().width),
                         static_cast<float>(platform.Screen().height)};
        // One frame at a time, because the toast moves: a look at the end alone would miss it
        // crossing a button on the way.
        for (int frame = 0; frame < 88; ++frame) {
            driver->Frames(1);
            for (const eng::Rect& toast : ToastRects()) {
                for (const eng::Rect& k : keep) ASSERT_FALSE(Overlap(toast, k)) << "at frame " << frame;
                ASSERT_GE(toast.y, screen.y);
                ASSERT_LE(toast.y + toast.height, screen.y + screen.height);
            }
        }
        // The toast must be gone before the next case, whose popup has its title and buttons
        // elsewhere.
        Settle(0.5);
        EXPECT_TRUE(ToastRects().empty());
        Popups().ClosePopup(c.popup);
        Settle();
    }
    // The free-hint popup's own toast, when no video is ready, goes below its panel.
    videoRewarded = false;
    Popups().ShowPopup("HintFreePopup");
    Settle();
    ASSERT_TRUE(driver->Tap("Popup/HintFreePopup/Form/WatchButton"));
    driver->Frames(3);
    ASSERT_EQ(Toasts(), std::vector<std::string>{zellora::HintFreePopup::kNoVideoMessage});
    // The rectangle of the whole form, a stricter bound than the title and buttons used in the
    // loop above.
    eng::Rect panel =
        eng::GameObject::Find("Popup/HintFreePopup/Form")->GetComponent<eng::RectTransform>()->WorldRect();
    driver->Frames(60);
    ASSERT_EQ(ToastRects().size(), 1u);
    // With y up, y + height is the toast's top edge and panel.y the panel's bottom edge, so the
    // whole toast lies below the panel.
    EXPECT_LE(ToastRects()[0].y + ToastRects()[0].height, panel.y);
    Settle();
    Popups().ClosePopup("HintFreePopup");
    Settle();
    // No popup: the toast starts at its manager's place and rises 50.
    zellora::MessageManager::ShowMessage("Levels added soon.");
    driver->Frames(1);
    // The pointer is kept through the rise, so the start and the end are read from the same toast.
    // Its position is local to the manager's object, which makes 0 the manager's own place.
    eng::Transform* toast = zellora::MessageManager::Parent()->Children().back();
    EXPECT_FLOAT_EQ(toast->LocalPosition().y, 0);
    Settle(1.4);
    EXPECT_NEAR(toast->LocalPosition().y, 50, 0.5);
}

}  // namespace
}  // namespace screentest
