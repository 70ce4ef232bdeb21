#include <algorithm>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/KeyNavigator.h"
#include "engine/ui/Layout.h"

using eng::KeyCode;
using eng::Vector2;
namespace UIFactory = eng::UIFactory;

namespace {
// A 3 x 3 grid of buttons "B0".."B8" (row by row from the top, 100 apart around the screen's
// middle) on a canvas, and a navigator on the event system's object.
class KeyNavigatorTest : public UITest {
protected:
    KeyNavigatorTest() {
        nav = events->GetGameObject()->AddComponent<eng::KeyNavigator>();
        canvas = UIFactory::CreateCanvas("Canvas");
        for (int i = 0; i < 9; ++i) {
            eng::Button* b =
                UIFactory::CreateButton("B" + std::to_string(i), canvas->GetTransform(), {80, 80});
            static_cast<eng::RectTransform*>(b->GetTransform())
                ->SetAnchoredPosition(
                    {static_cast<float>(i % 3 - 1) * 100, static_cast<float>(1 - i / 3) * 100});
            b->onClick.AddListener([this, i] { clicks.push_back(i); });
            grid.push_back(b);
        }
        Frames();
    }
    void Key(KeyCode key, bool shift = false) {
        platform.PressKey(key, false, shift);
        Frames();
    }
    std::string FocusName() const {
        eng::GameObject* f = nav->Focused();
        return f ? f->Name() : "none";
    }

    eng::KeyNavigator* nav = nullptr;
    eng::Canvas* canvas = nullptr;
    std::vector<eng::Button*> grid;
    std::vector<int> clicks;
};
}  // namespace

TEST_F(KeyNavigatorTest, NothingIsFocusedUntilTheFirstKeyWhichOnlyShowsTheFirstButton) {
    Frames(3);
    EXPECT_EQ(FocusName(), "none");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(FocusName(), "B0");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(FocusName(), "B1");
}

TEST_F(KeyNavigatorTest, ArrowsGoToTheNearestButtonThatWaySkippingDisabledOnesAndStopAtEdges) {
    grid[4]->interactable = false;
    grid[5]->GetGameObject()->SetActive(false);
    struct Case {
        const char* from;
        KeyCode key;
        const char* to;
    };
    const Case cases[] = {
        {"B0", KeyCode::RightArrow, "B1"},
        {"B0", KeyCode::LeftArrow, "B0"},
        {"B0", KeyCode::UpArrow, "B0"},
        {"B0", KeyCode::DownArrow, "B3"},
        // Straight past the disabled middle rather than aside.
        {"B1", KeyCode::DownArrow, "B7"},
        // Nothing level that way: a diagonal neighbour is not that way, a button two columns
        // over and one row off is (the upper one on a tie).
        {"B3", KeyCode::RightArrow, "B2"},
        {"B6", KeyCode::RightArrow, "B7"},
        {"B7", KeyCode::UpArrow, "B1"},
        {"B2", KeyCode::DownArrow, "B8"},
        {"B8", KeyCode::LeftArrow, "B7"},
        {"B8", KeyCode::RightArrow, "B8"},
        {"B6", KeyCode::UpArrow, "B3"},
    };
    Key(KeyCode::Tab);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ASSERT_TRUE(nav->Focus(canvas->GetTransform()->Find(c.from)->GetGameObject()));
        Key(c.key);
        EXPECT_EQ(FocusName(), c.to);
    }
}

TEST_F(KeyNavigatorTest, TabStepsInReadingOrderAndWrapsBothWays) {
    grid[1]->interactable = false;
    Key(KeyCode::Tab);
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        seen.push_back(FocusName());
        Key(KeyCode::Tab);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"B0", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B0"}));
    // From B2 back past the first to the last.
    Key(KeyCode::Tab, true);
    Key(KeyCode::Tab, true);
    EXPECT_EQ(FocusName(), "B8");
}

TEST_F(KeyNavigatorTest, EnterPressesLikeATapAndALockedOrDisabledButtonIsNotPressed) {
    int downs = 0, ups = 0;
    grid[0]->onPointerDown.AddListener([&downs](const eng::PointerEventData&) { ++downs; });
    grid[0]->onPointerUp.AddListener([&ups](const eng::PointerEventData&) { ++ups; });
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    // Down with the key, up and the click a frame later, as a tap's release.
    EXPECT_EQ(downs, 1);
    Frames();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, std::vector<int>{0});

    // Input locked between the press and the release: the press ends without a click.
    Key(KeyCode::Return);
    events->GetGameObject()->SetActive(false);
    Frames();
    events->GetGameObject()->SetActive(true);
    Frames();
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_EQ(ups, 2);

    // While locked the keys do nothing at all.
    events->GetGameObject()->SetActive(false);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Return);
    events->GetGameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(FocusName(), "B0");
    EXPECT_EQ(clicks, std::vector<int>{0});

    // A button that stops taking presses (a locked level) loses the focus and cannot get it back,
    // so Enter never reaches it.
    grid[0]->interactable = false;
    Frames();
    EXPECT_NE(FocusName(), "B0");
    EXPECT_FALSE(nav->Focus(grid[0]->GetGameObject()));
    Key(KeyCode::Return);
    Frames();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), 0), 1);
}

TEST_F(KeyNavigatorTest, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
    Key(KeyCode::Tab);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(FocusName(), "B3");
    eng::Canvas* popup = UIFactory::CreateCanvas("Popup", 10);
    // The backdrop takes the pointer over the whole screen, so nothing under it can be pressed.
    UIFactory::CreateImage("Backdrop", popup->GetTransform(), {540, 960}, {0, 0, 0, 0.5f});
    eng::Button* ok = UIFactory::CreateButton("Ok", popup->GetTransform(), {120, 60});
    eng::Button* cancel = UIFactory::CreateButton("Cancel", popup->GetTransform(), {120, 60});
    static_cast<eng::RectTransform*>(ok->GetTransform())->SetAnchoredPosition({-80, -300});
    static_cast<eng::RectTransform*>(cancel->GetTransform())->SetAnchoredPosition({80, -300});
    Frames();
    EXPECT_EQ(FocusName(), "Ok");
    EXPECT_EQ(nav->Reachable().size(), 2u);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(FocusName(), "Cancel");
    popup->GetGameObject()->SetActive(false);
    Frames();
    EXPECT_EQ(FocusName(), "B3");
}

TEST_F(KeyNavigatorTest, ThePointerHidesTheFocusAndTheKeysResumeWhereItWas) {
    Key(KeyCode::Tab);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(FocusName(), "B1");
    // A tap on B8 presses B8 and hides the frame.
    Tap(270 + 100, 480 - 100);
    EXPECT_EQ(clicks, std::vector<int>{8});
    EXPECT_EQ(FocusName(), "none");
    EXPECT_FALSE(nav->Showing());
    Key(KeyCode::DownArrow);
    EXPECT_EQ(FocusName(), "B1");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(FocusName(), "B4");
}

TEST_F(KeyNavigatorTest, AListScrollsToShowTheFocusedEntryAndHiddenOnesAreReachable) {
    for (eng::Button* b : grid) b->GetGameObject()->SetActive(false);
    // A 400 x 300 view (y 330..630) over twelve 80-high entries 100 apart.
    eng::ScrollRect* view = UIFactory::CreateScrollView("List", canvas->GetTransform(), {400, 300});
    view->horizontal = false;
    auto* layout = view->content->GetGameObject()->AddComponent<eng::LineLayout>();
    layout->vertical = true;
    layout->spacing = 20;
    layout->fitContent = true;
    for (int i = 0; i < 12; ++i) UIFactory::CreateButton("E" + std::to_string(i), view->content, {300, 80});
    Frames();
    ASSERT_EQ(nav->Reachable().size(), 12u);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(FocusName(), "E0");
    for (int i = 0; i < 7; ++i) Key(KeyCode::DownArrow);
    ASSERT_EQ(FocusName(), "E7");
    eng::Rect shown = static_cast<eng::RectTransform*>(nav->Focused()->GetTransform())->WorldRect();
    eng::Rect viewRect = view->ViewRect()->WorldRect();
    EXPECT_GE(shown.y, viewRect.y);
    EXPECT_LE(shown.y + shown.height, viewRect.y + viewRect.height);
    EXPECT_GT(view->content->AnchoredPosition().y, 0);
    // Back up to the top, and the list follows.
    for (int i = 0; i < 7; ++i) Key(KeyCode::UpArrow);
    EXPECT_EQ(FocusName(), "E0");
    Frames(30);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 0, 1);
}

TEST_F(KeyNavigatorTest, WhereNoButtonLiesThatWayTheArrowsScrollAListOfText) {
    for (eng::Button* b : grid) b->GetGameObject()->SetActive(false);
    // A 400 x 300 view of text 1200 high, and its Close button under it.
    eng::ScrollRect* view = UIFactory::CreateScrollView("Text", canvas->GetTransform(), {400, 300});
    view->horizontal = false;
    view->content->SetSizeDelta({0, 1200});
    UIFactory::CreateText("Body", view->content, "Lines of text", {380, 1200}, 24);
    eng::Button* close = UIFactory::CreateButton("Close", canvas->GetTransform(), {200, 60});
    static_cast<eng::RectTransform*>(close->GetTransform())->SetAnchoredPosition({0, -250});
    Frames();
    Key(KeyCode::DownArrow);
    ASSERT_EQ(FocusName(), "Close");
    ASSERT_NEAR(view->NormalizedPosition().y, 1, 1e-3f);
    // A quarter of the view a press: 75 of the 900 the text can move.
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 150, 1);
    Key(KeyCode::UpArrow);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 75, 1);
    EXPECT_EQ(FocusName(), "Close");
    for (int i = 0; i < 20; ++i) Key(KeyCode::UpArrow);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 0, 1);
}
