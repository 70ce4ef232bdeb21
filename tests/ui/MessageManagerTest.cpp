#include "ui/MessageManager.h"

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PoolManager.h"

using zellora::MessageManager;
using zellora::PoolManager;
using zellora::PoolState;

namespace {
class ToastTest : public uitest::UiTest {
protected:
    ToastTest() {
        eng::Resources::RegisterSettings("PoolManager", {{"items", {"Message"}}});
        eng::Resources::RegisterTemplate("Prefab/Message", [] {
            eng::RectTransform* r = eng::UIFactory::CreateRect("Message", nullptr, {400, 60});
            r->GetGameObject()->AddComponent<zellora::Message>();
            eng::UIFactory::CreateText("Text", r, "", {400, 60});
            return r->GetGameObject();
        });
        eng::Transform* canvas = eng::UIFactory::CreateCanvas("Toasts", 50)->GetTransform();
        eng::UIFactory::CreateRect("MessageManager", canvas)->GetGameObject()->AddComponent<MessageManager>();
    }
    std::vector<zellora::Message*> Toasts() {
        std::vector<zellora::Message*> out;
        for (auto& r : PoolManager::dic()["Message"]) out.push_back(dynamic_cast<zellora::Message*>(r.Get()));
        return out;
    }
};
}  // namespace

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
    EXPECT_EQ(toasts[0]->State(), PoolState::USE);
    // A different text still gets a toast of its own.
    MessageManager::ShowMessage("Other");
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ToastTest, ABackingPanelRisesAndFadesWithItsText) {
    // No toast was made yet: the scene's pools start afresh with the other template.
    engine.GetScene().States().Clear();
    eng::Resources::RegisterTemplate("Prefab/Message", [] {
        eng::Image* panel = eng::UIFactory::CreateImage("Message", nullptr, {400, 80}, {0, 0, 0, 0.8f});
        zellora::Message* m = panel->GetGameObject()->AddComponent<zellora::Message>();
        m->backing = panel;
        m->text = eng::UIFactory::CreateText("Text", panel->GetTransform(), "", {380, 70});
        return panel->GetGameObject();
    });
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
        eng::Scene second;
        EXPECT_EQ(MessageManager::Parent(), nullptr);
        MessageManager::ShowMessage("lost");
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "MessageManager is Not Valid"));
        eng::GameObject* own = eng::GameObject::Create("MessageManager");
        own->AddComponent<MessageManager>();
        EXPECT_EQ(MessageManager::Parent(), own->GetTransform());
        MessageManager::ShowMessage("Second scene");
        EXPECT_EQ(own->GetTransform()->Children().size(), 1u);
    }
    EXPECT_EQ(MessageManager::Parent(), first);
    EXPECT_TRUE(first->Children().empty());
    MessageManager::ShowMessage("First scene");
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->GetTransform()->Parent(), first);
}
