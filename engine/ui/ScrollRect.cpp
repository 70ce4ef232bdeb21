/*
 * Moves a content rectangle inside a view by writing its anchored position. The drag and wheel
 * handlers place the content at once, while LateUpdate does what needs time: the elastic return,
 * the glide, measuring the velocity during a drag and raising onValueChanged. They share
 * CalculateOffset, which says how far a planned move overshoots and itself rests on ComputeBounds.
 * OnBeginDrag must come before OnDrag, which works from the two start positions recorded there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace eng {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance of content pulled past its end: the farther, the harder, never more than the view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: 100 units of pull on a view of 200 give
    // k = 1 - 1 / 1.275, about 0.216, so the content moves about 43 units.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to `target`; `velocity` carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

bool ScrollRect::Validate() const {
    // Once a pointer has been seen, only its handle is asked whether the object lives, so a stale
    // pointer is never followed. A newly assigned pointer is followed to fetch the handle and must
    // therefore be alive at the next check.
    auto check = [](RectTransform*& field, const RectTransform*& seen, ObjectHandle& handle) {
        if (field != seen) {
            // A pointer just assigned belongs to a live object; its handle tells later frames.
            seen = field;
            handle = field ? field->Handle() : ObjectHandle{};
        } else if (field && !ObjectRegistry::IsAlive(handle)) {
            field = nullptr;
            seen = nullptr;
        }
    };
    auto* self = const_cast<ScrollRect*>(this);
    check(self->content, _contentSeen, _contentHandle);
    check(self->viewport, _viewportSeen, _viewportHandle);
    return content != nullptr;
}

RectTransform* ScrollRect::ViewRect() const {
    // Validating first lets a destroyed viewport fall back to the scroll view's own rectangle.
    Validate();
    if (viewport) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& cont) const {
    RectTransform* vr = ViewRect();
    if (!Validate() || !vr) return false;
    Rect v = vr->GetRect();
    view = {{v.x, v.y}, {v.x + v.width, v.y + v.height}};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    cont.min = {1e30f, 1e30f};
    cont.max = {-1e30f, -1e30f};
    // The corners are taken into the viewport's space one by one, so the box also encloses content
    // that is scaled or turned against it.
    for (const Vector3& c : corners) {
        Vector2 p = vr->WorldToLocal({c.x, c.y});
        cont.min = {std::min(cont.min.x, p.x), std::min(cont.min.y, p.y)};
        cont.max = {std::max(cont.max.x, p.x), std::max(cont.max.y, p.y)};
    }
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content 100 long in a view of 300 has an excess of 200. With a pivot of 1 all of it goes
        // below min, so the content rests at the top or right end; with 0.5 each side gets 100.
        float excess = (At(view.max, axis) - At(view.min, axis)) - (At(cont.max, axis) - At(cont.min, axis));
        if (excess > 0) {
            At(cont.min, axis) -= excess * At(pivot, axis);
            At(cont.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, cont;
    if (!ComputeBounds(view, cont)) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float lo = At(cont.min, axis) + At(delta, axis), hi = At(cont.max, axis) + At(delta, axis);
        // With the view at 0..100 and content at -50..150, a delta of 60 puts lo at 10 and the
        // offset is -10. One branch per axis is enough because ComputeBounds makes the content at
        // least as long as the view, so gaps cannot open at both ends.
        if (lo > At(view.min, axis))
            At(offset, axis) = At(view.min, axis) - lo;
        else if (hi < At(view.max, axis))
            At(offset, axis) = At(view.max, axis) - hi;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    Vector2 cur = content->AnchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (!(p == cur)) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != 0) return;
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* vr = ViewRect();
    if (data.button != 0 || !content || !vr || !IsActiveAndEnabled()) return;
    _pointerStart = vr->WorldToLocal(data.position);
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* vr = ViewRect();
    if (!_dragging || data.button != 0 || !content || !vr || !IsActiveAndEnabled()) return;
    Vector2 local = vr->WorldToLocal(data.position);
    // Measured from the start of the drag, not from the last event, so resistance does not add up
    // and moving the pointer back retraces the path.
    Vector2 target = _contentStart + (local - _pointerStart);
    Vector2 cur = content->AnchoredPosition();
    // The bounds are those of the content where it is now, so the move is passed relative to that
    // place.
    Vector2 offset = CalculateOffset(target - cur);
    // This stops the content at the edge; the elastic case then lets part of the pull through. The
    // offset points back inside, so subtracting the rubber share of the same sign moves the
    // content outwards again.
    target = target + offset;
    if (movementType == MovementType::Elastic) {
        Rect v = vr->GetRect();
        if (offset.x != 0) target.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) target.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled() || _dragging || scrollSensitivity == 0) return;
    float steps = data.scrollDelta.y;
    // Away from the player shows what is above; on a view that only scrolls across, what is left.
    Vector2 delta = vertical ? Vector2{0, -steps * scrollSensitivity} : Vector2{steps * scrollSensitivity, 0};
    if (!horizontal && !vertical) return;
    velocity = {};
    Vector2 target = content->AnchoredPosition() + delta;
    // The wheel stops hard at the ends for Elastic too; only a drag can overstretch the content.
    if (movementType != MovementType::Unrestricted) target = target + CalculateOffset(delta);
    SetContentAnchoredPosition(target);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = {};
    // Without this, a move made while disabled would raise onValueChanged in the first frame after
    // enabling.
    _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
    if (!Validate()) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Clamped content left outside the view, say after a resize, gets here with zero velocity and
    // is brought back by the clamp below.
    if (dt > 0 && !_dragging && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 pos = content->AnchoredPosition();
        const bool enabled[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!enabled[axis]) {
                At(velocity, axis) = 0;
                continue;
            }
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float target = At(pos, axis) + At(offset, axis);
                At(pos, axis) = SmoothDamp(At(pos, axis), target, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                // The last fraction of a unit would take many frames; the content settles at once.
                if (v == 0 && std::fabs(target - At(pos, axis)) < 0.1f) At(pos, axis) = target;
            } else if (inertia) {
                // Raising the rate to dt makes the glide independent of the frame rate: at 0.135,
                // half a second leaves about 0.37 of the velocity, whether in one frame or thirty.
                // The cut-off below 1 ends a decay that would otherwise go on and on.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Reaching an end also stops that axis, or the velocity would keep pushing against the
            // edge.
            Vector2 back = CalculateOffset(pos - content->AnchoredPosition());
            pos = pos + back;
            if (back.x != 0) velocity.x = 0;
            if (back.y != 0) velocity.y = 0;
        }
        SetContentAnchoredPosition(pos);
    }
    Vector2 now = content->AnchoredPosition();
    if (_dragging && inertia && _hasPrevious && dt > 0) {
        Vector2 fresh = (now - _previousPosition) * (1 / dt);
        // Blending evens out jerky pointer movement before the release: a frame of 0.02 s takes
        // over a fifth of the fresh velocity, one of 0.1 s or longer all of it.
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (fresh - velocity) * k;
    }
    if (_hasPrevious && !(now == _previousPosition)) onValueChanged.Invoke(NormalizedPosition());
    // Stores the position read before the listeners ran, so a move made by a listener is noticed
    // and reported in the next frame.
    _previousPosition = now;
    _hasPrevious = true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, cont;
    if (!ComputeBounds(view, cont)) return 0;
    float range = (At(cont.max, axis) - At(cont.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    if (range <= 0) return 0;
    // With the view at 0..100 and content at -50..250 the range is 200 and the result 50 / 200 =
    // 0.25. Overstretched content gives values below 0 or above 1.
    return (At(view.min, axis) - At(cont.min, axis)) / range;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    Bounds view, cont;
    if (!ComputeBounds(view, cont)) return;
    float range = (At(cont.max, axis) - At(cont.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    if (range <= 0) return;
    // The inverse of NormalizedOnAxis: 0.25 of a range of 200 wants the content's min 50 below the
    // view's.
    float wantMin = At(view.min, axis) - Mathf::Clamp01(value) * range;
    Vector2 p = content->AnchoredPosition();
    At(p, axis) += wantMin - At(cont.min, axis);
    // Written directly, so this also moves an axis on which dragging is switched off. The velocity
    // is cleared so that a glide does not carry the content away again.
    content->SetAnchoredPosition(p);
    velocity = {};
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(0, value.x);
    SetNormalizedOnAxis(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(1, value);
}

}  // namespace eng
