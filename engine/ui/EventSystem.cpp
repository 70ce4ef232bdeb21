/*
 * Turns mouse state into enter, exit, scroll, press, drag and click calls on UI objects, once per
 * frame in the scene's current event system. Update fits the canvases, settles hover and
 * scrolling, then runs Press, Drag and Release in that order as the button's state requires. The
 * steps share _data, the one event record handed to handlers, and _pressing, which holds from
 * Press until Release or Cancel. Disabling the system ends an open press without a click and
 * clears the hover.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Scene.h"

namespace eng {

namespace {
struct LiveSystems {
    std::vector<EventSystem*> list;
};
std::vector<EventSystem*>& Live(Scene& scene) {
    return scene.State<LiveSystems>().list;
}
}  // namespace

EventSystem* EventSystem::Current() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    auto& l = Live(*scene);
    return l.empty() ? nullptr : l.back();
}

void EventSystem::OnEnable() {
    Live(GetGameObject()->GetScene()).push_back(this);
    _lastPosition = {Input::MousePosition().x, Input::MousePosition().y};
}

void EventSystem::OnDisable() {
    Cancel();
    Hover(nullptr);
    auto& l = Live(GetGameObject()->GetScene());
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

GameObject* EventSystem::RaycastTopmost(Vector2 screen) {
    _canvases.clear();
    _elements.clear();
    Scene& scene = GetGameObject()->GetScene();
    Canvas::ActiveCanvases(scene, _canvases);
    for (Canvas* c : _canvases) c->Gather(_elements);
    // Walks the drawing order backwards, so the first match is the one on top. The interactable
    // state plays no part: a graphic under a switched-off group still takes the hit unless
    // blocksRaycasts is off.
    for (size_t i = _elements.size(); i-- > 0;) {
        const UIElement& e = _elements[i];
        if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
        if (e.clipped && !e.clip.Contains(screen)) continue;
        RectTransform* rt = e.graphic->GetRectTransform();
        if (rt && rt->ContainsWorldPoint(screen)) return e.graphic->GetGameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
    Vector3 m = Input::MousePosition();
    return RaycastTopmost({m.x, m.y}) != nullptr;
}

void EventSystem::Update() {
    // With two systems live, only the current one reads the pointer, so nothing gets events twice.
    if (Current() != this) return;
    Canvas::UpdateCanvases(GetGameObject()->GetScene());
    Vector3 m = Input::MousePosition();
    Vector2 pos{m.x, m.y};
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    float wheel = Input::MouseScroll();
    // Hit tests only when the pointer moved or the wheel turned: a still mouse costs nothing.
    bool moved = !(pos == _hoverPosition);
    if (moved || wheel != 0 || down || up) {
        GameObject* over = RaycastTopmost(pos);
        _hoverPosition = pos;
        Hover(over);
        if (wheel != 0) Scroll(over, wheel);
    }
    if (!_pressing && !down) {
        _lastPosition = pos;
        return;
    }
    // Tested again because hover and scroll handlers may just have changed the UI, and because a
    // held pointer that stays still skips the test above.
    GameObject* hit = RaycastTopmost(pos);
    _data.position = pos;
    // The frame of the press reports no movement, so Drag starts nothing yet even though it runs
    // right after Press.
    _data.delta = down && !_pressing ? Vector2{} : pos - _lastPosition;
    _data.pointerCurrentRaycast = hit;
    if (down && !_pressing) Press(hit);
    if (_pressing) Drag();
    // A button that goes down and up within one frame runs Press and then Release, so a quick
    // click is kept. The !held test ends a press whose release frame was not seen.
    if (_pressing && (up || !held)) Release(hit);
    _lastPosition = pos;
}

void EventSystem::Hover(GameObject* hit) {
    // Compared by handling object, not by raw hit, so moving between two children of one button
    // sends nothing.
    GameObject* next = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(hit);
    GameObject* last = _hovered.Get();
    if (next == last) return;
    _data.pointerCurrentRaycast = hit;
    if (last) ExecuteEvents::Execute(last, _data, &IPointerExitHandler::OnPointerExit);
    // Set between the two calls: exit handlers still get the old object from Hovered(), enter
    // handlers the new one.
    _hovered = next;
    if (next) ExecuteEvents::Execute(next, _data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Scroll(GameObject* hit, float wheel) {
    _data.scrollDelta = {0, wheel};
    ExecuteEvents::ExecuteHierarchy(hit, _data, &IScrollHandler::OnScroll);
    _data.scrollDelta = {};
}

void EventSystem::Press(GameObject* hit) {
    _pressing = true;
    _data.pressPosition = _data.position;
    _data.pointerPressRaycast = hit;
    _data.eligibleForClick = true;
    // Set again for each press, because the drag receiver may clear it in the potential-drag call
    // below.
    _data.useDragThreshold = true;
    _data.dragging = false;
    _data.pointerPress = ExecuteEvents::ExecutePress(hit, _data);
    _data.rawPointerPress = hit;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    _data.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute(drag, _data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
    GameObject* drag = _data.pointerDrag.Get();
    if (!drag) return;
    bool moved = !(_data.delta == Vector2{});
    if (!_data.dragging && moved) {
        Vector2 d = _data.position - _data.pressPosition;
        float t = static_cast<float>(std::max(0, pixelDragThreshold));
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (!_data.useDragThreshold || d.x * d.x + d.y * d.y >= t * t) {
            _data.dragging = true;
            ExecuteEvents::Execute(drag, _data, &IBeginDragHandler::OnBeginDrag);
        }
    }
    if (!_data.dragging) return;
    // A drag that another object receives ends the press: no click follows.
    GameObject* press = _data.pointerPress.Get();
    if (press && press != drag) {
        ExecuteEvents::Execute(press, _data, &IPointerUpHandler::OnPointerUp);
        _data.pointerPress = nullptr;
    }
    // An object that takes both the press and the drag keeps its press, and is still clicked if
    // the pointer is released over it.
    if (press != drag) _data.eligibleForClick = false;
    if (moved && _data.pointerDrag.Get()) ExecuteEvents::Execute(drag, _data, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* hit) {
    GameObject* press = _data.pointerPress.Get();
    if (press) ExecuteEvents::Execute(press, _data, &IPointerUpHandler::OnPointerUp);
    // The click needs the release to lead to the same object as the press, so letting go elsewhere
    // sends the pointer-up but no click.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickTarget && _data.eligibleForClick)
        ExecuteEvents::Execute(press, _data, &IPointerClickHandler::OnPointerClick);
    GameObject* drag = _data.pointerDrag.Get();
    if (drag && _data.dragging) ExecuteEvents::Execute(drag, _data, &IEndDragHandler::OnEndDrag);
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.dragging = false;
    _data.eligibleForClick = false;
    _pressing = false;
}

void EventSystem::Cancel() {
    if (!_pressing) return;
    // Cleared before the pointer-up, so its handlers can see that no click will follow.
    _data.eligibleForClick = false;
    if (GameObject* press = _data.pointerPress.Get())
        ExecuteEvents::Execute(press, _data, &IPointerUpHandler::OnPointerUp);
    if (GameObject* drag = _data.pointerDrag.Get(); drag && _data.dragging)
        ExecuteEvents::Execute(drag, _data, &IEndDragHandler::OnEndDrag);
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.dragging = false;
    _pressing = false;
}

}  // namespace eng
