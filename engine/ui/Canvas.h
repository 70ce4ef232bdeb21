#pragma once
// Canvases, canvas groups and rectangle masks.
//
// A canvas is a drawing layer of UI: its graphics are drawn in hierarchy order (later ones on top),
// and canvases are drawn by sorting order (ties in hierarchy order). A canvas inside another
// canvas is a layer of its own, sorted by its own order. A root canvas covers the screen: its
// rectangle is the screen in layout units, scaled from its reference resolution so that UI world
// coordinates are screen pixels (origin bottom-left).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Scene;

// Alpha and input switches over a subtree. Tween its alpha with Tweens::Fade(group, ...).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When off, buttons in the subtree do not react.
    bool interactable = true;
    // When off, hit tests pass through the subtree's graphics.
    bool blocksRaycasts = true;
    // Groups above this one do not count.
    bool ignoreParentGroups = false;

    Color GetColor() const { return {1, 1, 1, alpha}; }
    void SetColor(Color c) { alpha = c.a; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Cuts what its rectangle's descendants draw (and where they are hit) to its rectangle.
class RectMask : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

// One graphic of a canvas in drawing order, with what the groups and masks above it make of it.
struct UIElement {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    // Screen pixels, origin bottom-left; meaningful when `clipped`.
    Rect clip;
};

class Canvas : public Component {
public:
    int sortingOrder = 0;
    // The screen size the layout is made for; zero: one layout unit per screen pixel.
    Vector2 referenceResolution{};
    // 0 scales to match the width, 1 the height; between them, a blend.
    float matchWidthOrHeight = 0;
    // Scales by the smaller of the two ratios instead, so the whole reference rectangle is on any
    // screen and the canvas grows past it along the screen's longer side.
    bool keepReferenceInside = false;

    // Screen pixels per layout unit for a screen of this size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    float ScaleFactor() const;
    // No canvas above it.
    bool IsRootCanvas() const;
    // Sizes, scales and places a root canvas over the screen; nested canvases are left alone.
    void FitToScreen(int screenWidth, int screenHeight);
    // This canvas's graphics in drawing order, appended to `out` (nested canvases excluded).
    void Gather(std::vector<UIElement>& out) const;

    // Active canvases of `scene` in drawing order (appended).
    static void ActiveCanvases(Scene& scene, std::vector<Canvas*>& out);
    // Fits root canvases to the screen and runs the layout groups; the event system and the
    // drawing pass call it before they use positions.
    static void UpdateCanvases(Scene& scene);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The alpha, interactable and blocks-raycasts state the groups at and above `t` give.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateAt(const Transform* t);

// Makes sure the object's transform is a rectangle transform and returns it.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace eng
