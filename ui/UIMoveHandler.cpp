/*
 * Moves or shrinks a UI element out of the way when a popup shows and brings it back when popups
 * have closed. Awake() records the rest pose, and enabling restores it and subscribes to the popup
 * manager's two callbacks, which run Leave() and Return(). Both share one tween, killed before the
 * next starts, so two never pull at the element at once.
 */
#include "ui/UIMoveHandler.h"

#include "engine/Transform.h"
#include "ui/PopupManager.h"
#include "ui/ScreenSize.h"

namespace zellora {

void UIMoveHandler::Awake() {
    if (_animation == Animation::MOVE) originLocalPosition = GetTransform()->LocalPosition();
    if (_animation == Animation::SCALE) originScale = GetTransform()->LocalScale();
    if (isScreenSize) {
        screenSize = ScreenSize::GetScreenSize();
        // Replaces the configured distance: on a 1080 by 1920 screen, LEFT slides by 1080 and TOP
        // by 1920.
        offset = (state == State::LEFT || state == State::RIGHT) ? screenSize.x : screenSize.y;
    }
}

void UIMoveHandler::Init() {
    // Killed before the pose is reset, or a running tween would move the element off its rest pose
    // again.
    tween.Kill();
    if (_animation == Animation::MOVE) GetTransform()->SetLocalPosition(originLocalPosition);
    if (_animation == Animation::SCALE) GetTransform()->SetLocalScale(originScale);
}

void UIMoveHandler::OnEnable() {
    Init();
    PopupManager& popups = PopupsOf(*this);
    _showListener = popups.showPopupCallback.AddListener([this] { Leave(); });
    _closeListener = popups.closePopupCallback.AddListener([this] { Return(); });
}

void UIMoveHandler::OnDisable() {
    PopupManager& popups = PopupsOf(*this);
    // The ids stored by OnEnable() pick out this element's own listeners; left registered, they
    // would still call into it while disabled.
    popups.showPopupCallback.RemoveListener(_showListener);
    popups.closePopupCallback.RemoveListener(_closeListener);
}

void UIMoveHandler::Leave() {
    tween.Kill();
    eng::Transform* t = GetTransform();
    // Targets count from the rest position, not the current one, so repeated calls do not add up:
    // resting at y -300 with offset 200, BOTTOM goes to -500 each time.
    eng::Vector3 rest = originLocalPosition;
    if (_animation == Animation::SCALE) {
        tween = eng::Tweens::Scale(t, eng::Vector3{0, 0.0001f, 0}, time);
        return;
    }
    // `offset` beyond the rest position on the chosen side: a bar resting below the middle must
    // still go down, not up across the screen.
    switch (state) {
        case State::TOP:
            tween = eng::Tweens::LocalMoveY(t, rest.y + offset, time);
            break;
        case State::BOTTOM:
            tween = eng::Tweens::LocalMoveY(t, rest.y - offset, time);
            break;
        case State::LEFT:
            tween = eng::Tweens::LocalMoveX(t, rest.x - offset, time);
            break;
        case State::RIGHT:
            tween = eng::Tweens::LocalMoveX(t, rest.x + offset, time);
            break;
    }
}

void UIMoveHandler::Return() {
    // Back only when the last popup has closed.
    if (PopupsOf(*this).CurrentPopup()) return;
    tween.Kill();
    eng::Transform* t = GetTransform();
    if (_animation == Animation::SCALE) {
        tween = eng::Tweens::Scale(t, originScale, time);
        return;
    }
    // Only the axis that Leave() moved is brought back.
    if (state == State::LEFT || state == State::RIGHT)
        tween = eng::Tweens::LocalMoveX(t, originLocalPosition.x, time);
    else
        tween = eng::Tweens::LocalMoveY(t, originLocalPosition.y, time);
}

}  // namespace zellora
