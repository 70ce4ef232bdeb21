/*
 * Runs toasts end to end: ShowMessage takes a Message from the pool, hangs it under the active
 * scene's MessageManager and animates it for one and a half seconds before it goes back idle. Both
 * fixtures register pool settings and a template and then put a manager in the scene, since a
 * toast needs all three. The tests move time with Wait and RunFrames and read results from the
 * pool's own list, where idle toasts stay next to those on screen. Later tests use a template with
 * a backing panel and place toasts around an open popup's buttons.
 */
#include "ui/MessageManager.h"

#include <nlohmann/json.hpp>

#include "ScreenFixture.h"
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"

using zellora::MessageManager;
using zellora::PoolManager;
using zellora::PoolState;

namespace {
class ToastTest : public uitest::UiTest {
protected:
    // The pool name "Message" and the path "Prefab/Message" belong together: the pool looks for
    // its template under that prefix, so renaming one alone leaves ShowMessage with nothing to
    // make.
    ToastTest() {
        eng::Resources::RegisterSettings("PoolManager", {{"items", {"Message"}}});
        eng::Resources::RegisterTemplate("Prefab/Message", [] {
            eng::RectTransform* r = eng::UIFactory::CreateRect("Message", nullptr, {400, 60});
            // The text field is not set here although the tests read it, so Message has to find
            // its text by itself.
            r->GetGameObject()->AddComponent<zellora::Message>();
            eng::UIFactory::CreateText("Text", r, "", {400, 60});
            return r->GetGameObject();
        });
        eng::Transform* canvas = eng::UIFactory::CreateCanvas("Toasts", 50)->GetTransform();
        eng::UIFactory::CreateRect("MessageManager", canvas)->GetGameObject()->AddComponent<MessageManager>();
    }
    // Follows the pool's list order and includes idle toasts, so the size tells how many exist,
    // not how many are showing. An entry that is no Message comes out as null.
    std::vector<zellora::Message*> Toasts() {
        std::vector<zellora::Message*> out;
        for (auto& r : PoolManager::dic()["Message"]) out.push_back(dynamic_cast<zellora::Message*>(r.Get()));
        return out;
    }
};
}  // namespace

// The toasts start 0.5 s apart, so their ages differ at each check: 0.5 and 0, then 1.55 and 1.05,
// then 2.05 and 1.55. At the second check the first must be idle while the other is in use and
// already fading.
TEST_F(ToastTest, EachToastAnimatesOnItsOwnAndReturnsAfterItsOwnOneAndAHalfSeconds) {
    MessageManager::ShowMessage("Levels added soon.");
    Wait(0.5f);
    MessageManager::ShowMessage("Second");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->text->text, "Levels added soon.");
    EXPECT_EQ(toasts[1]->text->text, "Second");
    EXPECT_EQ(toasts[0]->GetTransform()->Parent(), MessageManager::Parent());
    // The second starts from nothing while the first is on its way up.
    EXPECT_FLOAT_EQ(toasts[1]->text->GetTransform()->LocalScale().x, 0);
    EXPECT_GT(toasts[0]->text->GetTransform()->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(toasts[0]->text->color.a, 1);
    Wait(1.05f);
    EXPECT_EQ(toasts[0]->State(), PoolState::RETURN);
    EXPECT_EQ(toasts[1]->State(), PoolState::USE);
    EXPECT_LT(toasts[1]->text->color.a, 1.0f);
    Wait(0.5f);
    EXPECT_EQ(toasts[1]->State(), PoolState::RETURN);
    EXPECT_FALSE(toasts[1]->GetGameObject()->ActiveSelf());
    // A later toast reuses an idle one.
    MessageManager::ShowMessage("Again");
    // Both toasts were idle, so the list stays at 2 instead of growing to 3.
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ToastTest, WithoutAManagerInTheSceneAToastIsLoggedAndSkipped) {
    eng::GameObject::Destroy(eng::GameObject::Find("MessageManager"));
    engine.RunFrames(1);
    MessageManager::ShowMessage("lost");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "MessageManager is Not Valid"));
}

TEST_F(ToastTest, TheSameTextStartsAgainInsteadOfStackingACopy) {
    MessageManager::ShowMessage("Nothing left");
    Wait(0.8f);
    MessageManager::ShowMessage("Nothing left");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    // Restarted from its place, the one toast stays up for its full time again.
    EXPECT_FLOAT_EQ(toasts[0]->text->GetTransform()->LocalScale().x, 0);
    Wait(1.2f);
    // This is 1.2 s after the repeat but 2.0 s after the first call. A toast still on its first
    // clock would have gone idle at 1.5 s, so USE proves the restart.
    EXPECT_EQ(toasts[0]->State(), PoolState::USE);
    // A different text still gets a toast of its own.
    MessageManager::ShowMessage("Other");
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ToastTest, ABackingPanelRisesAndFadesWithItsText) {
    // No toast was made yet: the scene's pools start afresh with the other template.
    engine.GetScene().States().Clear();
    // Replaces the fixture's template under the same name. The Message now sits on the panel and
    // has both fields assigned, so the panel moves and the text goes along as its child.
    eng::Resources::RegisterTemplate("Prefab/Message", [] {
        eng::Image* panel = eng::UIFactory::CreateImage("Message", nullptr, {400, 80}, {0, 0, 0, 0.8f});
        zellora::Message* m = panel->GetGameObject()->AddComponent<zellora::Message>();
        m->backing = panel;
        m->text = eng::UIFactory::CreateText("Text", panel->GetTransform(), "", {380, 70});
        return panel->GetGameObject();
    });
    // Round two reuses the toast that round one left faded. If the alpha were not put back to 0.8,
    // the check at 0.5 s would fail in that round only.
    for (int round = 0; round < 2; ++round) {
        MessageManager::ShowMessage("Saved");
        zellora::Message* toast = Toasts().back();
        Wait(0.5f);
        // The panel carries the text: the text sits still inside it.
        EXPECT_GT(toast->backing->GetTransform()->LocalPosition().y, 0);
        EXPECT_FLOAT_EQ(toast->text->GetTransform()->LocalPosition().y, 0);
        EXPECT_FLOAT_EQ(toast->backing->color.a, 0.8f);
        Wait(0.8f);
        EXPECT_LT(toast->backing->color.a, 0.8f);
        Wait(0.3f);
        EXPECT_EQ(toast->State(), PoolState::RETURN);
    }
    // The reused toast starts from the panel's own colour, not the faded one.
    EXPECT_EQ(Toasts().size(), 1u);
}

// Each scene's toasts rise under its own manager; a scene without one shows none of the other's.
TEST_F(ToastTest, EachSceneShowsToastsUnderItsOwnManager) {
    eng::Transform* first = MessageManager::Parent();
    ASSERT_NE(first, nullptr);
    {
        // A new scene becomes the active one, and the end of the block makes the first scene
        // active again; the static calls follow that change.
        eng::Scene second;
        EXPECT_EQ(MessageManager::Parent(), nullptr);
        MessageManager::ShowMessage("lost");
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "MessageManager is Not Valid"));
        eng::GameObject* own = eng::GameObject::Create("MessageManager");
        own->AddComponent<MessageManager>();
        EXPECT_EQ(MessageManager::Parent(), own->GetTransform());
        MessageManager::ShowMessage("Second scene");
        // One child, not two: "lost" came before this manager existed and is not shown afterwards.
        EXPECT_EQ(own->GetTransform()->Children().size(), 1u);
    }
    EXPECT_EQ(MessageManager::Parent(), first);
    EXPECT_TRUE(first->Children().empty());
    MessageManager::ShowMessage("First scene");
    // The count is 1 because pools belong to a scene: the toast made in the second scene is not in
    // this list.
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->GetTransform()->Parent(), first);
}

namespace {
// A toast over a popup: the scene's popup "PausePopup" (a 400 x 300 panel at first) under a toast
// layer whose manager sits at the screen's centre, toasts 400 x 60 on a backing.
class PopupToastTest : public uitest::ScreenTest {
protected:
    PopupToastTest() {
        eng::Resources::RegisterSettings("PoolManager", {{"items", {"Message"}}});
        eng::Resources::RegisterTemplate("Prefab/Message", [] {
            eng::Image* panel = eng::UIFactory::CreateImage("Message", nullptr, {400, 60}, {0, 0, 0, 0.8f});
            zellora::Message* m = panel->GetGameObject()->AddComponent<zellora::Message>();
            m->backing = panel;
            m->text = eng::UIFactory::CreateText("Text", panel->GetTransform(), "", {380, 50});
            return panel->GetGameObject();
        });
        eng::Transform* canvas = eng::UIFactory::CreateCanvas("Toasts", 50)->GetTransform();
        eng::UIFactory::CreateRect("MessageManager", canvas)->GetGameObject()->AddComponent<MessageManager>();
        // The tests use form without a further check, so PausePopup must have a child "Form" that
        // is a RectTransform; otherwise the cast gives null.
        form = dynamic_cast<eng::RectTransform*>(PopupNamed("PausePopup")->GetTransform()->Find("Form"));
    }
    // A button of the panel, `height` tall with its centre at `y`.
    void Button(const std::string& name, float y, float height) {
        eng::Button* b = eng::UIFactory::CreateButton(name, form, {360, height});
        b->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, y});
    }
    // Gives the first toast in use, or null when none is showing. Without the state check, an idle
    // toast left in the list could be taken for the current one.
    zellora::Message* Toast() {
        for (auto& r : PoolManager::dic()["Message"])
            if (auto* m = dynamic_cast<zellora::Message*>(r.Get()); m && m->State() == PoolState::USE)
                return m;
        return nullptr;
    }
    eng::RectTransform* form = nullptr;
};

// The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 60 and 60
// to 120 fail on 60 < 60.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST_F(PopupToastTest, AToastRisesClearOfThePopupsButtonsOrStaysWhereNoHeightLeavesRoomToRise) {
    struct Case {
        const char* name;
        float panelHeight;
        // Buttons: centre and height.
        std::vector<std::pair<float, float>> buttons;
        // Where the toast starts, relative to the manager, and whether it rises.
        float from;
        bool rises;
    };
    // The toast is 60 tall and rises 50. Below the 300 panel it starts at -242, and after the rise
    // its top is at -242 + 50 + 30 = -162, 12 under the panel's edge at -150. In the second case
    // the inner button edges are at 360 and -360, well clear of the toast's span from -30 to 80.
    // In the third they are at 40 and -40: the toast fits at rest, but a rise would take its top
    // to 80.
    const std::vector<Case> cases = {
        {"a small panel: below it", 300, {{110, 60}, {-100, 60}}, -150 - 12 - 50 - 30, true},
        {"a panel as tall as the screen with room inside", 900, {{400, 80}, {-400, 80}}, 0, true},
        {"no room to rise anywhere: in place", 900, {{245, 410}, {-245, 410}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buttons of the previous case must be gone before new ones are added, or their rectangles
        // would join those to keep clear of.
        for (eng::Transform* child : form->Children()) eng::GameObject::Destroy(child->GetGameObject());
        engine.RunFrames(1);
        form->SetSizeDelta({400, c.panelHeight});
        for (size_t i = 0; i < c.buttons.size(); ++i)
            Button("Button" + std::to_string(i), c.buttons[i].first, c.buttons[i].second);
        Popups().ShowPopup("PausePopup");
        // The start height is checked right after ShowMessage, so the popup must have finished
        // sliding in by then.
        Wait(1);
        MessageManager::ShowMessage("No video");
        zellora::Message* toast = Toast();
        ASSERT_TRUE(toast);
        eng::Transform* moving = toast->backing->GetTransform();
        EXPECT_NEAR(moving->LocalPosition().y, c.from, 0.5f);
        // Taken once, because the popup rests while the toast is up.
        std::vector<eng::Rect> keep;
        for (eng::Transform* child : form->Children())
            keep.push_back(child->GetGameObject()->GetComponent<eng::RectTransform>()->WorldRect());
        for (int frame = 0; frame < 88; ++frame) {
            engine.RunFrames(1);
            if (toast->State() != PoolState::USE) break;
            for (const eng::Rect& k : keep)
                ASSERT_FALSE(Overlap(toast->backing->GetRectTransform()->WorldRect(), k))
                    << "frame " << frame;
            // The rise is over by this frame, so the height is the start plus 50, or the start
            // itself where there was no room.
            if (frame == 80) {
                EXPECT_NEAR(moving->LocalPosition().y, c.from + (c.rises ? 50 : 0), 1.0f);
            }
        }
        // The next case shows the same text, which would restart a toast still in use. The pause
        // lets this one go idle first.
        Wait(0.5f);
        Popups().ClosePopup("PausePopup");
        Wait(1);
    }
    // With no popup open the toast starts at the manager's place and rises 50.
    MessageManager::ShowMessage("Saved");
    ASSERT_TRUE(Toast());
    EXPECT_FLOAT_EQ(Toast()->backing->GetTransform()->LocalPosition().y, 0);
}
