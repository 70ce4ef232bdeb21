#include "ui/TransitionManager.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace zellora {

void TransitionManager::Lock() {
    ++lockCount;
    isLock = true;
    if (eventSystem) eventSystem->SetActive(false);
    if (boxCollider) boxCollider->SetActive(true);
}

void TransitionManager::UnLock() {
    --lockCount;
    if (lockCount > 0) return;
    isLock = false;
    if (eventSystem) eventSystem->SetActive(true);
    if (boxCollider) boxCollider->SetActive(false);
    lockCount = 0;
}

eng::Task TransitionManager::TransitionStart() {
    Lock();
    if (!panel) co_return;
    panel->GetGameObject()->SetActive(true);
    // From clear even when an earlier fade was left half-way.
    panel->color = {0, 0, 0, 0};
    eng::Tween fade = eng::Tweens::Fade(panel, 1.0f, fadeInTime);
    co_await eng::WaitForCompletion(fade);
}

eng::Task TransitionManager::TransitionEnd() {
    if (!panel) {
        UnLock();
        co_return;
    }
    panel->color = {0, 0, 0, 1};
    // Shared with the tween's callback, which may outlive a stopped task.
    auto finished = std::make_shared<bool>(false);
    eng::Ref<TransitionManager> self(this);
    eng::Image* curtain = panel;
    eng::Tweens::Fade(panel, 0.0f, fadeOutTime).OnComplete([finished, self, curtain] {
        *finished = true;
        if (TransitionManager* t = self.Get()) t->UnLock();
        curtain->GetGameObject()->SetActive(false);
    });
    // The wait holds a plain pointer: `finished` lives in this frame for the whole wait.
    const bool* done = finished.get();
    co_await eng::WaitUntil([done] { return *done; });
}

bool TransitionManager::Locked() {
    TransitionManager* t = Find();
    return t && t->isLock;
}

}  // namespace zellora
