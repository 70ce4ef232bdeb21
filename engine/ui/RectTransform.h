#pragma once
// A transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of the
// parent's size the rectangle's corners are tied to), a pivot (the rectangle's own origin, in
// fractions of its size), the anchored position (pivot offset from the anchor reference point) and
// the size delta (size beyond what the anchors span). Values are in the parent's local units.
//
// The local position follows from these values; a move written straight into the local position
// (a tween, a re-parent) is read back as a new anchored position. A parent whose rectangle changes
// places its children again.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace eng {

class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own local space: x, y is the lower-left corner relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    // Sets the size along one axis (0 x, 1 y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors and pivot together, the anchored position and size unchanged.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    // Lower-left, upper-left, upper-right, lower-right in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners (for screen overlay canvases: screen pixels).
    Rect WorldRect() const;
    // A world point in this rectangle's local space (z dropped).
    Vector2 WorldToLocal(Vector2 world) const;
    bool ContainsWorldPoint(Vector2 world) const;

    // Places this rectangle and its descendants again from their parents' rectangles; called when
    // a parent's rectangle changed.
    void ApplyLayout();

protected:
    void TakePlaceOf(Transform& old) override;

private:
    // The point in the parent's local space the anchored position is measured from.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Picks up a local position written without this class's setters.
    void Sync() const;
    void Place();
    void LayoutChildren();
    // The parent as a rectangle, or null; the type test is redone only when the parent changes.
    const RectTransform* ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition{};
    // The local position this class wrote last.
    mutable Vector3 _written{};
    mutable bool _writtenValid = false;
    // The parent when the local position was written; a new parent means it is read afresh.
    mutable const Transform* _writtenParent = nullptr;
    mutable const Transform* _parentSeen = nullptr;
    mutable const RectTransform* _parentRect = nullptr;
};

}  // namespace eng
