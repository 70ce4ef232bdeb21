/*
 * Scales the target up on press and back on release, with an optional sound, as long as the button
 * is enabled.
 */
#include "ui/ButtonTween.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/SoundManager.h"

namespace zellora {

void ButtonTween::Awake() {
    // The target must be settled before its scale is read below, as that scale is what both tweens
    // are based on.
    if (!target) target = GetTransform();
    button = GetComponent<eng::Button>();
    if (!button) eng::Log::Error(Name() + ": ButtonTween needs a button on the same object");
    originScale = target->LocalScale();
}

bool ButtonTween::ButtonDisabled() const {
    return !button || !button->Enabled();
}

void ButtonTween::OnPointerDown(eng::PointerEventData&) {
    if (ButtonDisabled()) return;
    if (!soundDown.empty()) Sound::Play(soundDown, 1);
    downTween.Kill();
    // Scales from the stored origin, not the current size, so quick presses don't add up: an
    // origin of 1 goes to 1.1 each time.
    downTween =
        eng::Tweens::Scale(target, originScale * downScale, time).SetEase(eng::Ease::Linear).SetId(Name());
}

void ButtonTween::OnPointerUp(eng::PointerEventData&) {
    if (ButtonDisabled()) return;
    if (!soundUp.empty()) Sound::Play(soundUp, 1);
    upTween.Kill();
    upTween = eng::Tweens::Scale(target, originScale, time).SetEase(eng::Ease::Linear).SetId(Name());
}

}  // namespace zellora
