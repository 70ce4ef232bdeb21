#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, horizontally and/or
// vertically, gliding on with inertia after a release and kept inside the viewport by a hard
// clamp or an elastic pull. Put a RectMask on the viewport to clip the content to it.
//
// The drag notifications are virtual so that a derived view can decide per drag whether to handle
// it or pass it to the views around it (ExecuteEvents::ExecuteOnAncestors).
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // A content or viewport that is destroyed is dropped (set to null) by the scroll view.
    RectTransform* content = nullptr;
    // Null: the scroll view's own rectangle.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic pull takes to bring overstretched content back (about).
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    // Layout units per second.
    Vector2 velocity;
    // Layout units one wheel step moves the content (along the vertical axis, or the horizontal
    // one on a view that scrolls only across); 0 leaves the wheel to others.
    float scrollSensitivity = 60;
    // Raised with the normalized position whenever the content moved in a frame.
    UIEvent<Vector2> onValueChanged;

    // 0 at the left or bottom end, 1 at the right or top end; 0 on an axis where the content does
    // not exceed the viewport.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool Dragging() const { return _dragging; }
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Moves the content by the wheel, staying inside the view.
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Drops `content` and `viewport` when their objects are gone; true while there is content.
    bool Validate() const;

    struct Bounds {
        Vector2 min, max;
    };
    // Content and viewport in the viewport's local space; content smaller than the viewport is
    // widened about its pivot so that it rests aligned.
    bool ComputeBounds(Bounds& view, Bounds& content) const;
    // How far the content, moved by `delta`, would have to go back to be inside the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
    // The pointers last checked and the handles of their objects.
    mutable const RectTransform* _contentSeen = nullptr;
    mutable ObjectHandle _contentHandle;
    mutable const RectTransform* _viewportSeen = nullptr;
    mutable ObjectHandle _viewportHandle;
};

}  // namespace eng
