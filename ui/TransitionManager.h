#pragma once
// The fade through black of a page change and the counted input lock held during page fades, popup
// animations and the reward animation.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "ui/Singleton.h"

namespace eng {
class Image;
}

namespace zellora {

class TransitionManager : public Singleton<TransitionManager> {
public:
    // The full-screen curtain; only its alpha changes. Inactive while no fade runs.
    eng::Image* panel = nullptr;
    // Deactivated while locked: no UI pointer or button input.
    eng::GameObject* eventSystem = nullptr;
    // Active while locked, so the board's ray casts meet it and pick nothing.
    eng::GameObject* boxCollider = nullptr;
    float fadeInTime = 0.25f;
    float fadeOutTime = 0.25f;
    bool isLock = false;
    int32_t lockCount = 0;

    void Lock();
    // Surplus unlocks leave the count at 0.
    void UnLock();
    // Locks and fades to black; completes when the screen is black.
    eng::Task TransitionStart();
    // Fades from black, unlocking when the fade ends; completes then.
    eng::Task TransitionEnd();

    // Whether the scene's transition holds a lock; false (quietly) when the scene has none.
    static bool Locked();
};

}  // namespace zellora
