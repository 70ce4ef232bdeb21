/*
 * Fits UI rectangles to the device by turning the pixel safe area into anchors, which are
 * fractions of the parent. SafeArea repeats this each frame, while CSafeArea and BannerAnchor act
 * once in Awake.
 */
#include "ui/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenSize.h"

namespace zellora {
namespace {
eng::RectTransform* OwnRect(eng::Component* c) {
    auto* r = dynamic_cast<eng::RectTransform*>(c->GetTransform());
    if (!r) eng::Log::Error(c->Name() + " has no rectangle transform; not fitted to the screen");
    return r;
}
}  // namespace

void SafeArea::Apply() {
    if (!rectTransform) rectTransform = OwnRect(this);
    float w = static_cast<float>(eng::Screen::Width());
    if (!rectTransform || !(w > 0)) return;
    eng::Rect safe = eng::Screen::SafeArea();
    // On a screen 2000 wide with a safe area from 100 to 1900, the anchors are 0.05 and 0.95. A
    // side switched off keeps the parent's edge, 0 or 1.
    eng::Vector2 min{left ? safe.x / w : 0, 0};
    eng::Vector2 max{right ? (safe.x + safe.width) / w : 1, 1};
    rectTransform->SetAnchors(min, max);
}

void CSafeArea::Awake() {
    rectTransform = OwnRect(this);
    safeArea = eng::Screen::SafeArea();
    float w = static_cast<float>(eng::Screen::Width());
    float h = static_cast<float>(eng::Screen::Height());
    // Sizes that are not yet positive would make the divisions below meaningless, so the anchors
    // stay untouched.
    if (!rectTransform || !(w > 0) || !(h > 0)) return;
    minAnchor = {safeArea.x / w, safeArea.y / h};
    maxAnchor = {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h};
    rectTransform->SetAnchors(minAnchor, maxAnchor);
}

void BannerAnchor::Awake() {
    rectTransform = OwnRect(this);
    if (!rectTransform) return;
    rectTransform->SetAnchoredPosition({rectTransform->Position().x, ScreenSize::BannerHeight});
}

}  // namespace zellora
