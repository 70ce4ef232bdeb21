/*
 * Turns anchors, pivot, size delta and anchored position into a local position, and back again
 * when something else moved the transform. Sync does the reading back and Place the writing; both
 * measure from AnchorReference, which depends on the parent's rectangle and this one's anchors and
 * pivot. Setters therefore call Sync before changing a field, then Place, and then LayoutChildren
 * if the rectangle itself may have changed. Sizes are not stored but worked out up the parent
 * chain on request.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace eng {

const RectTransform* RectTransform::ParentRect() const {
    const Transform* p = Parent();
    if (p != _parentSeen) {
        _parentSeen = p;
        _parentRect = dynamic_cast<const RectTransform*>(p);
    }
    return _parentRect;
}

// Zero without a rectangular parent, so the size is then just the size delta.
Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect();
    return p ? p->Size() : Vector2{};
}

// The pivot picks a point between the two anchors. In a parent 200 wide with a centred pivot,
// anchors 0 and 1 lie at x -100 and 100, and a pivot of 0.25 gives -50.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p) return {};
    Rect pr = p->GetRect();
    Vector2 lo{pr.x + _anchorMin.x * pr.width, pr.y + _anchorMin.y * pr.height};
    Vector2 hi{pr.x + _anchorMax.x * pr.width, pr.y + _anchorMax.y * pr.height};
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

// If the local position and parent are as last written, the stored anchored position stands, even
// when the parent has been resized; that is what lets ApplyLayout move the rectangle along with
// its anchors. Otherwise the position found is taken as the wanted one and measured from the
// current reference.
void RectTransform::Sync() const {
    Vector3 local = LocalPosition();
    if (_writtenValid && local == _written && Parent() == _writtenParent) return;
    Vector2 ref = AnchorReference();
    _anchoredPosition = {local.x - ref.x, local.y - ref.y};
    _written = local;
    _writtenParent = Parent();
    _writtenValid = true;
}

// Keeps the local z, which the layout does not control, and records what it writes so that the
// next Sync does not take it for an outside move.
void RectTransform::Place() {
    Vector2 ref = AnchorReference();
    Vector3 local = LocalPosition();
    Vector3 p{ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, local.z};
    _written = p;
    _writtenParent = Parent();
    _writtenValid = true;
    if (!(p == local)) SetLocalPosition(p);
}

void RectTransform::LayoutChildren() {
    for (Transform* c : Children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->ApplyLayout();
}

void RectTransform::ApplyLayout() {
    Sync();
    Place();
    LayoutChildren();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

// Children need no new layout: they are placed relative to this rectangle, whose size and pivot
// stay the same.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    _anchoredPosition = v;
    Place();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(_anchorMin, v);
}

// The size delta is kept, so the size changes with the span: in a parent 200 wide, a delta of 100
// is 100 wide with anchors 0.5 and 0.5, but 300 with 0 and 1.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Place();
    LayoutChildren();
}

// The anchored position is kept, so the rectangle shifts around its new pivot. Children follow
// because their anchors are measured from its corners.
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    _pivot = v;
    Place();
    LayoutChildren();
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    Sync();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    Place();
    LayoutChildren();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    _sizeDelta = v;
    Place();
    LayoutChildren();
}

Vector2 RectTransform::Size() const {
    Vector2 ps = ParentSize();
    return {(_anchorMax.x - _anchorMin.x) * ps.x + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * ps.y + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::OffsetMin() const {
    Vector2 a = AnchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 a = AnchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right where it was. With a centred pivot,
// moving the left edge by 10 takes 10 off the width and adds 5 to the anchored x, so the right
// edge moves by 5 - 5 = 0.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 cur = OffsetMin();
    Vector2 d = v - cur;
    Sync();
    _sizeDelta = _sizeDelta - d;
    _anchoredPosition = _anchoredPosition + Vector2{d.x * (1 - _pivot.x), d.y * (1 - _pivot.y)};
    Place();
    LayoutChildren();
}

// The mirror case: the size grows by the move, and the pivot's share of it goes to the position,
// which holds the lower-left corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 cur = OffsetMax();
    Vector2 d = v - cur;
    Sync();
    _sizeDelta = _sizeDelta + d;
    _anchoredPosition = _anchoredPosition + Vector2{d.x * _pivot.x, d.y * _pivot.y};
    Place();
    LayoutChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        Log::Error("SetSizeWithCurrentAnchors: " + GetGameObject()->Name() + " has no axis " +
                   std::to_string(axis));
        return;
    }
    // The delta is what the anchors leave over: a width of 150 under a parent 200 wide with
    // anchors 0 and 1 needs -50.
    Vector2 ps = ParentSize();
    Vector2 d = _sizeDelta;
    if (axis == 0)
        d.x = size - (_anchorMax.x - _anchorMin.x) * ps.x;
    else
        d.y = size - (_anchorMax.y - _anchorMin.y) * ps.y;
    SetSizeDelta(d);
}

void RectTransform::Stretch() {
    Sync();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Place();
    LayoutChildren();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    const Matrix4x4& m = LocalToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

// Takes the extremes of all four corners, since under rotation or a negative scale the first need
// not be the lowest.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    Vector3 p = InverseTransformPoint({world.x, world.y, Position().z});
    return {p.x, p.y};
}

// Tested in local space, so rotation and scale are accounted for. The right and top edges are
// excluded: a point on an edge shared by two neighbours belongs to one of them, and an empty
// rectangle contains nothing.
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 p = WorldToLocal(world);
    Rect r = GetRect();
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

void RectTransform::TakePlaceOf(Transform& old) {
    Transform::TakePlaceOf(old);
    // Forces Sync to derive the anchored position from the local position held after the base
    // call, whatever was recorded before.
    _writtenValid = false;
    Sync();
}

}  // namespace eng
