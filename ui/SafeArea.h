#pragma once
// Fitting UI rectangles to the device: the safe area (notches and rounded corners), and the room
// left for a banner.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class RectTransform;
}

namespace zellora {

// Follows the safe area's horizontal insets every frame; vertically it spans its whole parent.
class SafeArea : public eng::Component {
public:
    bool left = true;
    bool right = true;
    eng::RectTransform* rectTransform = nullptr;

    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }
};

// All four insets, applied once at creation.
class CSafeArea : public eng::Component {
public:
    eng::Vector2 minAnchor;
    eng::Vector2 maxAnchor;
    eng::Rect safeArea;
    eng::RectTransform* rectTransform = nullptr;

protected:
    void Awake() override;
};

// Places its rectangle once at creation with no vertical room for a banner.
class BannerAnchor : public eng::Component {
public:
    eng::RectTransform* rectTransform = nullptr;

protected:
    void Awake() override;
};

}  // namespace zellora
