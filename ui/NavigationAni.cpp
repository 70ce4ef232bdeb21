/*
 * Moves a navigation item between a resting pose and a raised one. Init sets the resting position
 * and scales at once, while Show and Hide tween from wherever the icon is now. Both replace the
 * shared sequence and take their length from the icon's height, so a change of direction midway
 * takes less time.
 */
#include "ui/NavigationAni.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace zellora {
namespace {
constexpr float kRise = 50;
constexpr float kSpeed = 200;
constexpr float kOvershoot = 2;
}  // namespace

// Sets the same position and scales that Hide ends on, but leaves the icon's alpha as it is.
void NavigationAni::Init() {
    if (!icon || !text) {
        eng::Log::Error(Name() + ": NavigationAni has no icon or label");
        return;
    }
    icon->GetTransform()->SetLocalPosition({0, 0, 0});
    icon->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    text->SetLocalScale({0, 0, 0});
}

void NavigationAni::Show() {
    if (!icon || !text) {
        eng::Log::Error(Name() + ": NavigationAni has no icon or label");
        return;
    }
    seq.Kill();
    eng::Transform* it = icon->GetTransform();
    // From rest this is (50 - 0) / 200 = 0.25 s; from a height of 30 it is 0.1 s. The four tweens
    // share it, so they finish together.
    float d = (kRise - it->LocalPosition().y) / kSpeed;
    seq = eng::Tweens::NewSequence();
    seq.Insert(0, eng::Tweens::Fade(icon, 0.5f, d));
    seq.Insert(0, eng::Tweens::LocalMoveY(it, kRise, d).SetEase(eng::Ease::OutBack, kOvershoot));
    seq.Insert(0, eng::Tweens::Scale(it, 1.0f, d).SetEase(eng::Ease::OutBack, kOvershoot));
    seq.Insert(0, eng::Tweens::Scale(text, 1.0f, d).SetEase(eng::Ease::OutBack, kOvershoot));
}

void NavigationAni::Hide() {
    if (!icon || !text) {
        eng::Log::Error(Name() + ": NavigationAni has no icon or label");
        return;
    }
    seq.Kill();
    eng::Transform* it = icon->GetTransform();
    // The way down is the current height itself: 50 / 200 = 0.25 s from the top, 0.1 s from a
    // height of 20.
    float d = it->LocalPosition().y / kSpeed;
    seq = eng::Tweens::NewSequence();
    seq.Insert(0, eng::Tweens::Fade(icon, 0.0f, d));
    seq.Insert(0, eng::Tweens::LocalMoveY(it, 0.0f, d));
    seq.Insert(0, eng::Tweens::Scale(it, 0.8f, d).SetEase(eng::Ease::OutBack, kOvershoot));
    seq.Insert(0, eng::Tweens::Scale(text, 0.0f, d));
}

}  // namespace zellora
