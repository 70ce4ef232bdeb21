#pragma once
// The UI event system: each frame it hit-tests the pointer against the canvases (topmost graphic
// in drawing order wins) and sends press, release, click and drag notifications to the components
// that handle them. A press goes to the nearest object at or above the hit that handles it; a drag
// begins once the pointer has moved `pixelDragThreshold` pixels from where it went down, and goes
// to the nearest object at or above the hit that handles drags (so a list's buttons still click,
// while a drag on them moves the list). When the pointer moves, the nearest enter handler over it
// is told it is hovered (and the previous one that it was left); a wheel turn goes to the nearest
// scroll handler over the pointer. Deactivating the event system's object turns all UI input
// off.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Canvas.h"

namespace eng {

struct PointerEventData {
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    int button = 0;
    // The topmost graphic's object under the pointer now, and when it went down.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    // The object that took the press (and will get the click), the raw hit, and the drag receiver.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A receiver may clear this in its initialize-potential-drag step to start dragging at once.
    bool useDragThreshold = true;
    // Wheel steps of this frame's scroll event, y positive away from the user.
    Vector2 scrollDelta;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The pointer came over the object (or one below it) and left it: for a hover look.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// The mouse wheel turned over the object (or one below it).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

namespace ExecuteEvents {
// The active, enabled components of `target` that handle H.
template <class H>
int Handlers(const GameObject* target, std::array<H*, 16>& out) {
    int n = 0;
    if (!target || !target->ActiveInHierarchy()) return 0;
    for (const auto& c : target->Components()) {
        if (n == 16) break;
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out[n++] = h;
    }
    return n;
}
template <class H>
bool CanHandle(const GameObject* target) {
    std::array<H*, 16> hs;
    return Handlers<H>(target, hs) > 0;
}
// Calls `fn` on every handler of H on `target`; true when there was one.
template <class H, class Data>
bool Execute(GameObject* target, Data& data, void (H::*fn)(Data&)) {
    std::array<H*, 16> hs;
    int n = Handlers<H>(target, hs);
    for (int i = 0; i < n; ++i) (hs[i]->*fn)(data);
    return n > 0;
}
// The nearest object at or above `start` that handles H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent())
        if (CanHandle<H>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
}
// Sends to the nearest object at or above `start` that handles H; returns it, or null.
template <class H, class Data>
GameObject* ExecuteHierarchy(GameObject* start, Data& data, void (H::*fn)(Data&)) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute(target, data, fn);
    return target;
}
// A press at `hit`: told to the nearest object at or above it that handles presses. Returns the
// object that owns the press and will get the click: that one, or else the nearest that only
// takes clicks; null for none.
inline GameObject* ExecutePress(GameObject* hit, PointerEventData& data) {
    GameObject* pressed = ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
    return pressed ? pressed : GetEventHandler<IPointerClickHandler>(hit);
}
// Passes the event to every handler on every ancestor of `from` (not `from` itself), parent first
// up to the root: how a nested scroll view hands a drag to the view around it.
template <class H, class Data>
void ExecuteOnAncestors(GameObject* from, Data& data, void (H::*fn)(Data&)) {
    for (Transform* t = from ? from->GetTransform()->Parent() : nullptr; t; t = t->Parent())
        Execute(t->GetGameObject(), data, fn);
}
}  // namespace ExecuteEvents

class EventSystem : public Component {
public:
    // Pixels the pointer must travel from its press before the press becomes a drag.
    int pixelDragThreshold = 10;

    // The active scene's enabled event system on an active object (the last enabled), or null: UI
    // input is off.
    static EventSystem* Current();
    // The object of the topmost graphic under a screen point that takes hits, or null.
    GameObject* RaycastTopmost(Vector2 screen);
    // Whether the pointer is over a graphic that takes hits.
    bool IsPointerOverGameObject();
    const PointerEventData& Pointer() const { return _data; }
    // The object that last got the pointer's enter (the hovered control), or null.
    GameObject* Hovered() const { return _hovered.Get(); }
    bool Pressing() const { return _pressing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    // Ends a press without a click (the system is switched off or the press went away).
    void Cancel();
    // Moves the hover to the handler over `hit`, telling the old one it was left.
    void Hover(GameObject* hit);
    void Scroll(GameObject* hit, float wheel);

    PointerEventData _data;
    bool _pressing = false;
    Vector2 _lastPosition;
    Ref<GameObject> _hovered;
    // Where the hover was last worked out; a pointer that stays still keeps it.
    Vector2 _hoverPosition{-1, -1};
    std::vector<Canvas*> _canvases;
    std::vector<UIElement> _elements;
};

}  // namespace eng
