#include "ui/MessageManager.h"

#include "UiFixture.h"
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
        PoolManager::Reset();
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
    ~ToastTest() override { PoolManager::Reset(); }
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
    EXPECT_EQ(toasts[0]->GetTransform()->Parent(), MessageManager::tf);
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
