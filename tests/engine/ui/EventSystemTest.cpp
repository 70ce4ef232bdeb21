/*
 * Feeds simulated taps, drags and mouse moves to the UI and checks which objects are told of them
 * and in what order. Button listeners and drag recorders append to one shared journal, so a single
 * list shows the order across several objects and can be compared whole. Input set directly on the
 * platform takes effect when frames run, so each press or move is followed by some before anything
 * is checked. Most tests aim at (270, 480), the middle of the canvas, where the buttons and images
 * sit.
 */
#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/Tween.h"

using eng::Button;
using eng::Canvas;
using eng::CanvasGroup;
using eng::GameObject;
using eng::Image;
using eng::PointerEventData;
using eng::Vector2;
namespace UIFactory = eng::UIFactory;

namespace {
// Records the drag notifications it gets as "<object>.<step>".
class DragJournal : public eng::Component,
                    public eng::IInitializePotentialDragHandler,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler,
                    public eng::IEndDragHandler {
public:
    // The journal is borrowed and has to outlive the component. With passUp set, each step is also
    // sent on to handlers among the ancestors.
    explicit DragJournal(std::vector<std::string>* out, bool passUp = false) : _out(out), _passUp(passUp) {}
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Note("init");
        // Passing on comes after the own note, so an inner object stands before the outer one in
        // the journal, as List.init before Pager.init.
        if (_passUp)
            eng::ExecuteEvents::ExecuteOnAncestors(
                GetGameObject(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    void OnBeginDrag(PointerEventData& d) override {
        Note("begin");
        if (_passUp)
            eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IBeginDragHandler::OnBeginDrag);
    }
    void OnDrag(PointerEventData& d) override {
        Note("drag");
        // Overwritten on every drag call, also when Note drops the step as a repeat, so it holds
        // the latest movement and not the sum.
        lastDelta = d.delta;
        if (_passUp) eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IDragHandler::OnDrag);
    }
    void OnEndDrag(PointerEventData& d) override {
        Note("end");
        if (_passUp) eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), d, &IEndDragHandler::OnEndDrag);
    }
    Vector2 lastDelta;

private:
    void Note(const char* step) {
        // Repeated drag steps are noted once, so journals compare across frame counts.
        std::string s = Name() + "." + step;
        // Only the last entry is compared. Two drag calls on a lone list give one List.drag, but
        // with a pager above it the entries alternate and none is dropped, so such a test has to
        // drag in a single step.
        if (_out->empty() || _out->back() != s) _out->push_back(s);
    }
    std::vector<std::string>* _out;
    bool _passUp;
};

class EventSystemTest : public UITest {
protected:
    EventSystemTest() { canvas = UIFactory::CreateCanvas("Canvas"); }

    // A 200 x 100 button centred at (270, 480) that journals what it gets.
    Button* MakeButton(const std::string& name, eng::Transform* parent) {
        Button* b = UIFactory::CreateButton(name, parent, {200, 100}, "Label");
        // The name is captured by value because the listener outlives the parameter. All three
        // listeners write to the fixture's journal.
        b->onClick.AddListener([this, name] { j.push_back(name + ".click"); });
        b->onPointerDown.AddListener([this, name](const PointerEventData&) { j.push_back(name + ".down"); });
        b->onPointerUp.AddListener([this, name](const PointerEventData&) { j.push_back(name + ".up"); });
        return b;
    }
    // Null when no graphic takes the hit at that point.
    GameObject* Hit(float x, float y) { return events->RaycastTopmost({x, y}); }

    Canvas* canvas = nullptr;
    std::vector<std::string> j;
};
}  // namespace

TEST_F(EventSystemTest, TopmostGraphicInDrawingOrderTakesTheHit) {
    struct Case {
        const char* what;
        std::function<void(Image* below, Image* above)> setup;
        const char* want;
    };
    // Both images are centred on the tested point and Above is created last, so it wins unless a
    // row's setup changes that. Each row names the object expected to take the hit, or null for
    // none.
    const Case cases[] = {
        {"later sibling is on top", [](Image*, Image*) {}, "Above"},
        {"raycast target off passes through", [](Image*, Image* a) { a->raycastTarget = false; }, "Below"},
        {"group that does not block passes through",
         [](Image*, Image* a) { a->GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Below"},
        {"non-interactable group still blocks",
         [](Image*, Image* a) { a->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         "Above"},
        {"inactive object is not hit", [](Image*, Image* a) { a->GetGameObject()->SetActive(false); },
         "Below"},
        {"transparent image still takes hits", [](Image*, Image* a) { a->color.a = 0; }, "Above"},
        {"higher sorting order wins over creation order",
         [](Image* b, Image*) {
             // This canvas stands beside the test's own one and not under Root, so the loop has to
             // destroy it separately.
             Canvas* top = UIFactory::CreateCanvas("Top", 5);
             b->GetTransform()->SetParent(top->GetTransform(), false);
         },
         "Below"},
        {"mask cuts the hit area",
         [](Image*, Image* a) {
             eng::RectTransform* mask = UIFactory::CreateRect("Mask", a->GetTransform()->Parent(), {10, 10});
             mask->GetGameObject()->AddComponent<eng::RectMask>();
             // The mask is 10 wide and sits 200 to the right of the middle, so it spans x 465 to
             // 475 and the tested x of 270 falls outside it.
             mask->SetAnchoredPosition({200, 0});
             a->GetTransform()->SetParent(mask, true);
         },
         "Below"},
        {"nothing under an empty spot",
         [](Image* b, Image* a) {
             b->GetGameObject()->SetActive(false);
             a->GetGameObject()->SetActive(false);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RectTransform* root = UIFactory::CreateRect("Root", canvas->GetTransform(), {540, 960});
        Image* below = UIFactory::CreateImage("Below", root, {200, 200});
        Image* above = UIFactory::CreateImage("Above", root, {100, 100});
        c.setup(below, above);
        // The hit is asked for after a frame has run on the changed scene.
        Frames();
        GameObject* hit = Hit(270, 480);
        // Null becomes the same text on both sides, so a missing hit shows as a readable mismatch
        // and no null pointer is read.
        EXPECT_EQ(hit ? hit->Name() : "(none)", c.want ? c.want : "(none)");
        // Removed at once, so this row's images cannot take the hit in the next row.
        engine.GetScene().DestroyImmediate(root->GetGameObject());
        if (GameObject* top = engine.GetScene().Find("Top")) engine.GetScene().DestroyImmediate(top);
    }
}

TEST_F(EventSystemTest, ClickOrDragDependsOnTheDragThreshold) {
    struct Case {
        const char* what;
        Vector2 to;
        std::vector<std::string> want;
    };
    // List.init appears in the click journal too: the press announces a possible drag before
    // anyone knows whether the pointer will move.
    const std::vector<std::string> click = {"Play.down", "List.init", "Play.up", "Play.click"};
    // Play.up comes before the first List.drag because starting a drag ends the press on the
    // button. That is also why no Play.click follows when the pointer is released.
    const std::vector<std::string> drag = {"Play.down", "List.init", "List.begin",
                                           "Play.up",   "List.drag", "List.end"};
    const Case cases[] = {
        {"still tap", {270, 480}, click},
        {"below the threshold", {279, 480}, click},
        {"at the threshold", {270, 490}, drag},
        {"long drag", {270, 600}, drag},
    };
    // With 10, a move from 270 to 279 is 9 and stays a click, while 480 to 490 is exactly 10 and
    // already drags.
    events->pixelDragThreshold = 10;
    eng::RectTransform* list = UIFactory::CreateRect("List", canvas->GetTransform(), {540, 960});
    // The button has no drag handler of its own, so a drag that starts on it goes to the list
    // above it.
    list->GetGameObject()->AddComponent<DragJournal>(&j);
    MakeButton("Play", list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        j.clear();
        // The move is split into four steps, and the journal folds the repeated List.drag entries
        // into one.
        Drag({270, 480}, c.to, 4);
        EXPECT_EQ(j, c.want);
    }
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    // The pointer travels about 479, far below this threshold, so no drag begins. The missing
    // click then comes from the release point alone, which lies outside the button's x 170 to 370
    // and y 430 to 530.
    events->pixelDragThreshold = 1000;
    MakeButton("Play", canvas->GetTransform());
    Drag({270, 480}, {500, 900}, 3);
    EXPECT_EQ(j, (std::vector<std::string>{"Play.down", "Play.up"}));
}

TEST_F(EventSystemTest, DragsPassUpToAncestorsThatHandleThem) {
    events->pixelDragThreshold = 5;
    eng::RectTransform* pager = UIFactory::CreateRect("Pager", canvas->GetTransform(), {540, 960});
    pager->GetGameObject()->AddComponent<DragJournal>(&j);
    eng::RectTransform* list = UIFactory::CreateRect("List", pager, {540, 960});
    // The list passes its steps up and the pager does not, so the chain ends at the pager.
    list->GetGameObject()->AddComponent<DragJournal>(&j, true);
    MakeButton("Entry", list);

    // A single step of 100 to the right passes the threshold of 5 and delivers the whole movement
    // in one drag call.
    Drag({270, 480}, {370, 480}, 1);
    EXPECT_EQ(j,
              (std::vector<std::string>{"Entry.down", "List.init", "Pager.init", "List.begin", "Pager.begin",
                                        "Entry.up", "List.drag", "Pager.drag", "List.end", "Pager.end"}));
    // The list's drag receiver got the movement of the frame.
    EXPECT_EQ(list->GetGameObject()->GetComponent<DragJournal>()->lastDelta, (Vector2{100, 0}));

    // A tap still passes the init step up, but neither object gets begin, drag or end.
    j.clear();
    Tap(270, 480);
    EXPECT_EQ(j,
              (std::vector<std::string>{"Entry.down", "List.init", "Pager.init", "Entry.up", "Entry.click"}));
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffBlocksAllUIInput) {
    MakeButton("Play", canvas->GetTransform());
    events->GetGameObject()->SetActive(false);
    EXPECT_EQ(eng::EventSystem::Current(), nullptr);
    Tap(270, 480);
    EXPECT_TRUE(j.empty());

    // The journal is compared without clearing it, so a late event from the tap made while
    // switched off would show up here.
    events->GetGameObject()->SetActive(true);
    Tap(270, 480);
    EXPECT_EQ(j, (std::vector<std::string>{"Play.down", "Play.up", "Play.click"}));
}

TEST_F(EventSystemTest, ASecondEventSystemDoesNotDoubleTheEvents) {
    MakeButton("Play", canvas->GetTransform());
    eng::EventSystem* second = UIFactory::CreateEventSystem("Second");
    // The newer event system becomes the current one although the first is still active. Both
    // running would journal each step of the tap twice.
    EXPECT_EQ(eng::EventSystem::Current(), second);
    Tap(270, 480);
    EXPECT_EQ(j, (std::vector<std::string>{"Play.down", "Play.up", "Play.click"}));
}

TEST_F(EventSystemTest, SwitchingOffDuringADragEndsItWithoutAClick) {
    events->pixelDragThreshold = 5;
    eng::RectTransform* list = UIFactory::CreateRect("List", canvas->GetTransform(), {540, 960});
    list->GetGameObject()->AddComponent<DragJournal>(&j);
    MakeButton("Play", list);
    platform.Press(0, 270, 480);
    Frames();
    // A move of 40 against a threshold of 5, so the drag is under way before the switch-off.
    platform.Move(270, 520);
    Frames();
    events->GetGameObject()->SetActive(false);
    // No frame runs in between, so the end step has to arrive within the SetActive call itself.
    EXPECT_EQ(j.back(), "List.end");
    j.clear();
    // The release happens while the event system is off. Switching it back on must not turn it
    // into a late up, click or second end.
    platform.Release(0, 270, 520);
    Frames();
    events->GetGameObject()->SetActive(true);
    Frames();
    EXPECT_TRUE(j.empty());
}

TEST_F(EventSystemTest, NonInteractableButtonsStayQuiet) {
    struct Case {
        const char* what;
        std::function<void(Button*)> setup;
    };
    const Case cases[] = {
        {"button switch off", [](Button* b) { b->interactable = false; }},
        {"component disabled", [](Button* b) { b->SetEnabled(false); }},
        {"group above not interactable",
         [](Button* b) {
             // The group goes on the row's own Root, so it disappears with it and does not silence
             // the buttons of later rows.
             b->GetTransform()->Parent()->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        j.clear();
        eng::RectTransform* root = UIFactory::CreateRect("Root", canvas->GetTransform(), {540, 960});
        Button* b = MakeButton("Play", root);
        c.setup(b);
        EXPECT_FALSE(b->IsInteractable());
        Tap(270, 480);
        // Empty means that even down and up are held back, not just the click.
        EXPECT_TRUE(j.empty());
        engine.GetScene().DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(EventSystemTest, ImagesTextsAndGroupsFadeWithTheTweens) {
    Image* img = UIFactory::CreateImage("Panel", canvas->GetTransform());
    eng::Text* txt = UIFactory::CreateText("Label", canvas->GetTransform(), "Hi");
    CanvasGroup* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    eng::Tweens::Fade(img, 0.0f, 0.5f);
    eng::Tweens::Color(txt, eng::Color{1, 0, 0, 1}, 0.5f);
    eng::Tweens::Fade(group, 0.25f, 0.5f);
    // Forty frames have to outlast the half-second tweens, so the end values are checked and not a
    // point on the way. The text keeps its alpha of 1 under the faded group, as the group's alpha
    // is a separate value.
    Frames(40);
    EXPECT_FLOAT_EQ(img->color.a, 0);
    EXPECT_EQ(txt->color, (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

// The mouse over a button gives it the hover look; leaving it, switching it off or the button
// going away takes the look back. A pointer that does not move costs no hit test.
TEST_F(EventSystemTest, TheHoveredButtonDrawsDarkerUntilThePointerLeaves) {
    Button* play = MakeButton("Play", canvas->GetTransform());
    auto* image = play->GetGameObject()->GetComponent<eng::Image>();
    ASSERT_TRUE(image);
    struct Step {
        const char* what;
        float x, y;
        bool hovered;
    };
    // The steps share one button and run in order, so each starts from the hover state the last
    // one left. "Still over" moves within the button's bounds and must keep the look.
    for (Step s :
         {Step{"away", 30, 30, false}, Step{"over", 270, 480, true}, Step{"still over", 300, 470, true},
          Step{"left", 30, 900, false}, Step{"back over", 260, 490, true}}) {
        SCOPED_TRACE(s.what);
        platform.Move(s.x, s.y);
        Frames();
        EXPECT_EQ(play->IsHovered(), s.hovered);
        EXPECT_FLOAT_EQ(image->shade, s.hovered ? Button::kHoverShade : 1.0f);
        EXPECT_EQ(events->Hovered(), s.hovered ? play->GetGameObject() : nullptr);
    }
    // The last step left the pointer over the button at (260, 490), so the look is lost through
    // the switch-off and not through leaving.
    play->SetEnabled(false);
    Frames();
    EXPECT_FLOAT_EQ(image->shade, 1.0f) << "a switched-off button loses the look";
    // A real move inside the button, since a resting pointer would cause no new hit test and prove
    // nothing.
    platform.Move(280, 480);
    Frames();
    EXPECT_FLOAT_EQ(image->shade, 1.0f) << "and does not take it";
    EXPECT_TRUE(j.empty()) << "hovering clicks nothing";
}
