#include "services/RewardedVideoScreen.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Translate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "services/VideoAds.h"
#include "ui/BackKey.h"
#include "ui/TransitionManager.h"

namespace zellora {

eng::GameObject* RewardedVideoScreen::Open(std::shared_ptr<RewardedVideo> video) {
    if (!eng::Scene::Active()) return nullptr;
    eng::Canvas* canvas = eng::UIFactory::CreateWholeCanvas("RewardedVideo", kSortingOrder, {1080, 1920});
    eng::Transform* root = canvas->GetTransform();

    // The backdrop takes every touch, so nothing under the video reacts while it runs.
    eng::Image* backdrop =
        eng::UIFactory::CreateImage("Backdrop", root, {100, 100}, {0.05f, 0.05f, 0.08f, 0.96f});
    backdrop->GetRectTransform()->Stretch();

    eng::Text* title = eng::UIFactory::CreateText("Title", root, eng::Tr("Rewarded video"), {900, 120}, 64);
    auto* titleRect = title->GetRectTransform();
    titleRect->SetAnchoredPosition({0, 300});

    eng::Text* countdown = eng::UIFactory::CreateText("Countdown", root, "", {900, 100}, 48);
    countdown->GetRectTransform()->SetAnchoredPosition({0, 120});

    eng::Text* hint = eng::UIFactory::CreateText("Hint", root, "", {900, 80}, 32);
    hint->GetRectTransform()->SetAnchoredPosition({0, 30});

    eng::Button* close = eng::UIFactory::CreateButton("CloseButton", root, {320, 120}, eng::Tr("Close"));
    static_cast<eng::RectTransform*>(close->GetTransform())->SetAnchoredPosition({0, -200});

    auto* screen = canvas->GetGameObject()->AddComponent<RewardedVideoScreen>();
    // Taken quietly: a scene without the transition (a test of the video alone) has no lock.
    if (auto* transition = eng::Scene::Active()->FindObjectOfType<TransitionManager>()) {
        transition->Lock();
        screen->_locked = true;
    }
    // The lock switches the scene's event system off; the close button is served by this one.
    canvas->GetGameObject()->AddComponent<eng::EventSystem>();
    screen->_video = video;
    screen->countdown = countdown;
    screen->hint = hint;
    close->onClick.AddListener([ref = eng::Ref<RewardedVideoScreen>(screen)] {
        if (RewardedVideoScreen* s = ref.Get()) s->OnClickClose();
    });
    screen->Refresh();
    return canvas->GetGameObject();
}

void RewardedVideoScreen::OnClickClose() {
    auto video = _video.lock();
    if (!video || !video->IsShowing()) return;
    video->Close();
}

void RewardedVideoScreen::OnEscape() {
    OnClickClose();
}

void RewardedVideoScreen::Update() {
    auto video = _video.lock();
    // A video dropped by its owner takes its screen with it.
    if (!video || !video->IsShowing()) {
        eng::GameObject::Destroy(GetGameObject());
        return;
    }
    // Taken here, before any page or popup sees it, so the press closes the video and nothing else.
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape) && BackKey::Consume()) {
        OnEscape();
        return;
    }
    video->Tick();
    Refresh();
}

void RewardedVideoScreen::OnDestroy() {
    if (!_locked) return;
    _locked = false;
    if (eng::Scene* scene = eng::Scene::Active())
        if (auto* transition = scene->FindObjectOfType<TransitionManager>()) transition->UnLock();
}

void RewardedVideoScreen::Refresh() {
    auto video = _video.lock();
    if (!video || !countdown) return;
    if (video->RewardEarned()) {
        countdown->text = eng::Tr("Reward earned");
        if (hint) hint->text = "";
    } else {
        countdown->text =
            eng::Fill(eng::Tr("Reward in {0} s"), {static_cast<int>(std::ceil(video->SecondsLeft()))});
        if (hint) hint->text = eng::Tr("Closing now gives no reward");
    }
}

}  // namespace zellora
