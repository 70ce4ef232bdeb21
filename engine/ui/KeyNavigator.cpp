#include "engine/ui/KeyNavigator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"

namespace eng {

// The focus frame, drawn around the focused button's rectangle as it is at drawing time, so it
// follows a button that glides or scrolls.
class FocusMark : public Graphic {
public:
    Ref<GameObject> target;
    float gap = 4, outer = 4, inner = 4;
    Color outerColor, innerColor;

    void Draw(UIDrawContext& ctx) const override {
        GameObject* o = target.Get();
        if (!o || !o->ActiveInHierarchy()) return;
        auto* rt = dynamic_cast<RectTransform*>(o->GetTransform());
        if (!rt) return;
        Rect r = rt->WorldRect();
        // Pixel sizes for a 960-pixel-high screen, kept in proportion on larger and smaller ones.
        float k = std::clamp(static_cast<float>(Screen::Height()) / 960.0f, 0.75f, 4.0f);
        float gap = this->gap * k, inner = this->inner * k, outer = this->outer * k;
        auto grow = [](Rect a, float by) {
            return Rect{a.x - by, a.y - by, a.width + 2 * by, a.height + 2 * by};
        };
        Frame(ctx, grow(r, gap + inner + outer), outer, outerColor);
        Frame(ctx, grow(r, gap + inner), inner, innerColor);
    }

private:
    static void Frame(UIDrawContext& ctx, Rect r, float t, Color c) {
        media::Color color = ToMediaColor(c, ctx.alpha);
        ctx.list.FillRect({r.x, r.y, r.width, t}, color);
        ctx.list.FillRect({r.x, r.y + r.height - t, r.width, t}, color);
        ctx.list.FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
        ctx.list.FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
    }
};

namespace {
// Above every screen, the fade curtain included: the navigator is off while a fade runs.
constexpr int kMarkSortingOrder = 32000;

Vector2 Centre(Rect r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool Below(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

bool Paged(const GameObject* o) {
    return o->GetComponent<INavigationEdgeHandler>() != nullptr;
}

bool Overlap(float a0, float a1, float b0, float b1) {
    return a0 < b1 && b0 < a1;
}

// Whether a tap could reach the button at `centre` once the scroll views around it have scrolled:
// every mask above it holds the centre, or a scroll view between the two scrolls that way. `inView`
// says whether the whole button is inside every mask as things are; `visible` is the masks' common
// rectangle.
bool WithinMasks(const GameObject* button, Rect rect, bool& inView, Rect& visible) {
    Vector2 c = Centre(rect);
    bool scrollsX = false, scrollsY = false;
    inView = true;
    visible = {-1e9f, -1e9f, 2e9f, 2e9f};
    const Transform* passed = button->GetTransform();
    for (const Transform* t = passed->Parent(); t; passed = t, t = t->Parent()) {
        const GameObject* o = t->GetGameObject();
        if (auto* scroll = o->GetComponent<ScrollRect>();
            scroll && !Paged(o) && scroll->content && Below(button->GetTransform(), scroll->content)) {
            scrollsX = scrollsX || scroll->horizontal;
            scrollsY = scrollsY || scroll->vertical;
        }
        if (!o->GetComponent<RectMask>()) continue;
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) continue;
        Rect m = rt->WorldRect();
        bool outX = c.x < m.x || c.x >= m.x + m.width;
        bool outY = c.y < m.y || c.y >= m.y + m.height;
        if ((outX && !scrollsX) || (outY && !scrollsY)) return false;
        if (rect.x < m.x - 0.5f || rect.y < m.y - 0.5f || rect.x + rect.width > m.x + m.width + 0.5f ||
            rect.y + rect.height > m.y + m.height + 0.5f)
            inView = false;
        float x0 = std::max(visible.x, m.x), y0 = std::max(visible.y, m.y);
        float x1 = std::min(visible.x + visible.width, m.x + m.width);
        float y1 = std::min(visible.y + visible.height, m.y + m.height);
        visible = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return true;
}

// Top row first, then left to right; buttons whose middles are within half a height share a row.
bool ReadingBefore(Rect a, Rect b) {
    Vector2 ca = Centre(a), cb = Centre(b);
    float rowTolerance = 0.5f * std::min(a.height, b.height);
    if (std::fabs(ca.y - cb.y) > rowTolerance) return ca.y > cb.y;
    return ca.x < cb.x;
}
}  // namespace

KeyNavigator* KeyNavigator::Current() {
    EventSystem* events = EventSystem::Current();
    return events ? events->GetGameObject()->GetComponent<KeyNavigator>() : nullptr;
}

GameObject* KeyNavigator::Focused() const {
    return _showing ? _focus.Get() : nullptr;
}

bool KeyNavigator::KeysUsedThisFrame() const {
    return _keysUsedFrame == Time::FrameCount();
}

namespace {
// The content of the scroll view an object is listed in (its nearest such ancestor), or null;
// remembered per transform for one collection.
const Transform* ListOf(const Transform* t, std::unordered_map<const Transform*, const Transform*>& memo) {
    if (!t) return nullptr;
    auto known = memo.find(t);
    if (known != memo.end()) return known->second;
    const Transform* parent = t->Parent();
    const Transform* list = nullptr;
    if (parent)
        if (auto* scroll = parent->GetGameObject()->GetComponent<ScrollRect>();
            scroll && scroll->content == t)
            list = t;
    if (!list) list = ListOf(parent, memo);
    memo[t] = list;
    return list;
}
}  // namespace

void KeyNavigator::Collect(std::vector<Candidate>& out) {
    Scene& scene = GetGameObject()->GetScene();
    Canvas::UpdateCanvases(scene);
    std::vector<Canvas*> canvases;
    Canvas::ActiveCanvases(scene, canvases);
    struct Placed {
        UIElement element;
        Canvas* canvas;
    };
    std::vector<Placed> all;
    std::vector<UIElement> one;
    for (Canvas* canvas : canvases) {
        one.clear();
        canvas->Gather(one);
        for (const UIElement& e : one) all.push_back({e, canvas});
    }
    // What takes the pointer where it can be seen: only that can cover a button. Long lists are
    // mostly out of sight, so this is short.
    struct Blocker {
        size_t index;
        const Transform* transform;
        const Transform* list;
        Rect rect;
    };
    std::unordered_map<const Transform*, const Transform*> lists;
    std::vector<Blocker> blockers;
    Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    auto intersect = [](Rect a, Rect b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    };
    for (size_t i = 0; i < all.size(); ++i) {
        const UIElement& e = all[i].element;
        if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
        RectTransform* rt = e.graphic->GetRectTransform();
        if (!rt) continue;
        Rect r = intersect(rt->WorldRect(), screen);
        if (e.clipped) r = intersect(r, e.clip);
        if (r.width <= 0 || r.height <= 0) continue;
        blockers.push_back({i, rt, ListOf(rt, lists), r});
    }
    size_t firstAfter = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        while (firstAfter < blockers.size() && blockers[firstAfter].index <= i) ++firstAfter;
        const UIElement& e = all[i].element;
        GameObject* o = e.graphic->GetGameObject();
        auto* button = o->GetComponent<Button>();
        if (!button || !button->IsInteractable()) continue;
        if (!e.graphic->raycastTarget || !e.blocksRaycasts || e.alpha < 0.05f) continue;
        RectTransform* rt = e.graphic->GetRectTransform();
        if (!rt) continue;
        Rect rect = rt->WorldRect();
        if (rect.width < 2 || rect.height < 2) continue;
        bool inView = true;
        Rect visible;
        if (!WithinMasks(o, rect, inView, visible)) continue;
        // A button scrolled out of sight is tested where it would come in. Its neighbours in its
        // list never cover it; what is drawn over the list may.
        Vector2 at = Centre(rect);
        if (!visible.Contains(at)) {
            at.x = std::clamp(at.x, visible.x + 1, visible.x + visible.width - 1);
            at.y = std::clamp(at.y, visible.y + 1, visible.y + visible.height - 1);
        }
        const Transform* list = ListOf(rt, lists);
        bool covered = false;
        for (size_t j = firstAfter; j < blockers.size() && !covered; ++j) {
            const Blocker& over = blockers[j];
            if (list && over.list == list) continue;
            if (!over.rect.Contains(at) || Below(over.transform, o->GetTransform())) continue;
            covered = true;
        }
        if (!covered) out.push_back({button, all[i].canvas, rect, inView});
    }
}

std::vector<KeyNavigator::Candidate> KeyNavigator::ScreenCandidates() {
    // Once a frame: the keys, the focus and the check of a changed screen all ask.
    if (_cacheFrame == Time::FrameCount()) return _cache;
    std::vector<Candidate> all;
    Collect(all);
    std::vector<Candidate> out;
    if (all.empty()) {
        _cache.clear();
        _cacheFrame = Time::FrameCount();
        return out;
    }
    Canvas* top = all.back().canvas;
    for (const Candidate& c : all)
        if (c.canvas == top) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return ReadingBefore(a.rect, b.rect); });
    _cache = out;
    _cacheFrame = Time::FrameCount();
    return out;
}

std::vector<Button*> KeyNavigator::Reachable() {
    std::vector<Button*> out;
    for (const Candidate& c : ScreenCandidates()) out.push_back(c.button);
    return out;
}

INavigationScreen* KeyNavigator::ScreenOf(const GameObject* button) {
    return button ? button->GetComponentInParent<INavigationScreen>() : nullptr;
}

namespace {
template <class List>
bool Contains(const List& list, const GameObject* o) {
    return o && std::any_of(list.begin(), list.end(),
                            [o](const auto& c) { return c.button->GetGameObject() == o; });
}
}  // namespace

GameObject* KeyNavigator::DefaultOf(const std::vector<Candidate>& list) {
    if (list.empty()) return nullptr;
    if (INavigationScreen* screen = ScreenOf(list.front().button->GetGameObject())) {
        GameObject* chosen = screen->DefaultFocus();
        if (Contains(list, chosen)) return chosen;
    }
    return list.front().button->GetGameObject();
}

void KeyNavigator::Rescope(const std::vector<Candidate>& list) {
    GameObject* screen = list.empty() ? nullptr : list.front().canvas->GetGameObject();
    if (!screen || screen == _screen.Get()) return;
    auto back = std::find_if(_saved.begin(), _saved.end(),
                             [screen](const Saved& s) { return s.screen.Get() == screen; });
    if (back != _saved.end()) {
        // Back on a screen left for a popup: its button again (or none, for a screen's own part).
        _focus = back->focus;
        _saved.erase(back, _saved.end());
    } else {
        if (_screen.Get()) _saved.push_back({_screen, _focus});
        _focus = {};
    }
    _screen = screen;
}

uint64_t KeyNavigator::CanvasSignature() const {
    std::vector<Canvas*> canvases;
    Canvas::ActiveCanvases(GetGameObject()->GetScene(), canvases);
    uint64_t h = 1469598103934665603ull;
    for (const Canvas* c : canvases) {
        h = (h ^ reinterpret_cast<uintptr_t>(c)) * 1099511628211ull;
        h = (h ^ static_cast<uint64_t>(static_cast<uint32_t>(c->sortingOrder))) * 1099511628211ull;
    }
    return h;
}

void KeyNavigator::Revalidate() {
    std::vector<Candidate> list = ScreenCandidates();
    _nothingToFocus = list.empty();
    if (_pending.Get()) {
        const Transform* part = _pending->GetTransform();
        for (const Candidate& c : list)
            if (c.inView && Below(c.button->GetTransform(), part)) {
                _pending = {};
                SetFocus(c.button->GetGameObject());
                return;
            }
        // The view may not come round (a page held by the pointer): give up after a while.
        if (--_pendingFrames > 0) return;
        _pending = {};
    }
    GameObject* before = _screen.Get();
    Rescope(list);
    bool wasSaved = before != _screen.Get();
    if (!_showing) {
        // The keys are in use on a screen's own part (a board): a new screen shows its focus at once,
        // as the player will go on with the keys.
        if (!wasSaved || !before || list.empty()) return;
        INavigationScreen* screen = ScreenOf(list.front().button->GetGameObject());
        if (screen && screen->HasKeyArea()) return;
        SetFocus(Contains(list, _focus.Get()) ? _focus.Get() : DefaultOf(list));
        return;
    }
    if (Contains(list, _focus.Get())) {
        if (wasSaved) ScrollIntoView(_focus.Get());
        Mark();
        return;
    }
    if (list.empty()) {
        // Nothing to press now (a popup still busy): the focus comes back with the buttons.
        Mark();
        return;
    }
    INavigationScreen* screen = ScreenOf(list.front().button->GetGameObject());
    if (screen && screen->HasKeyArea()) {
        // The screen's own part has the keys until Tab brings them to its buttons.
        _focus = {};
        _showing = false;
        Mark();
        return;
    }
    SetFocus(DefaultOf(list));
}

void KeyNavigator::SetFocus(GameObject* button) {
    _focus = button;
    _showing = button != nullptr;
    if (button) ScrollIntoView(button);
    Mark();
}

bool KeyNavigator::Focus(GameObject* button) {
    std::vector<Candidate> list = ScreenCandidates();
    if (!Contains(list, button)) return false;
    Rescope(list);
    _pending = {};
    SetFocus(button);
    return true;
}

void KeyNavigator::Hide() {
    _showing = false;
    _pending = {};
    Mark();
}

void KeyNavigator::ScrollIntoView(GameObject* button) {
    auto* rt = dynamic_cast<RectTransform*>(button->GetTransform());
    if (!rt) return;
    Rect rect = rt->WorldRect();
    bool inView = true;
    Rect visible;
    if (!WithinMasks(button, rect, inView, visible) || inView) return;
    constexpr float kMargin = 12;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = axis == 0 ? rect.x : rect.y, size = axis == 0 ? rect.width : rect.height;
        float vlo = axis == 0 ? visible.x : visible.y, vsize = axis == 0 ? visible.width : visible.height;
        float shift = 0;
        float margin = std::min(kMargin, std::max(0.0f, (vsize - size) * 0.5f));
        if (lo < vlo)
            shift = vlo + margin - lo;
        else if (lo + size > vlo + vsize)
            shift = vlo + vsize - margin - (lo + size);
        if (shift == 0) continue;
        for (Transform* t = button->GetTransform()->Parent(); t; t = t->Parent()) {
            auto* scroll = t->GetGameObject()->GetComponent<ScrollRect>();
            if (!scroll || Paged(t->GetGameObject()) || !scroll->content ||
                !Below(button->GetTransform(), scroll->content) ||
                !(axis == 0 ? scroll->horizontal : scroll->vertical))
                continue;
            Transform* parent = scroll->content->Parent();
            Vector3 scale = parent ? parent->LossyScale() : Vector3::One();
            float k = axis == 0 ? scale.x : scale.y;
            if (k == 0) break;
            Vector2 at = scroll->content->AnchoredPosition();
            (axis == 0 ? at.x : at.y) += shift / k;
            scroll->content->SetAnchoredPosition(at);
            scroll->StopMovement();
            // The buttons moved: this frame's list is out of date.
            _cacheFrame = -1;
            break;
        }
    }
}

bool KeyNavigator::Step(bool forward) {
    std::vector<Candidate> list = ScreenCandidates();
    if (list.empty()) return false;
    Rescope(list);
    int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[static_cast<size_t>(i)].button->GetGameObject() == _focus.Get()) at = i;
    int next = at < 0 ? (forward ? 0 : n - 1) : at + (forward ? 1 : -1);
    if (next < 0 || next >= n) {
        INavigationScreen* screen = ScreenOf(list.front().button->GetGameObject());
        if (screen && screen->HasKeyArea()) {
            // Past the last button: the screen's own part takes the keys again.
            _focus = {};
            _showing = false;
            _keysUsedFrame = Time::FrameCount();
            Mark();
            screen->GiveKeys(forward);
            return true;
        }
        next = (next + n) % n;
    }
    SetFocus(list[static_cast<size_t>(next)].button->GetGameObject());
    return true;
}

bool KeyNavigator::TakeKeys(bool forward) {
    std::vector<Candidate> list = ScreenCandidates();
    if (list.empty()) return false;
    Rescope(list);
    _pending = {};
    _keysUsedFrame = Time::FrameCount();
    SetFocus((forward ? list.front() : list.back()).button->GetGameObject());
    return true;
}

bool KeyNavigator::Move(MoveDirection direction) {
    std::vector<Candidate> list = ScreenCandidates();
    Rescope(list);
    GameObject* from = _focus.Get();
    auto self = std::find_if(list.begin(), list.end(),
                             [from](const Candidate& c) { return c.button->GetGameObject() == from; });
    if (self == list.end()) return false;
    Rect f = self->rect;
    Vector2 fc = Centre(f);
    // Inside a paged view the arrows stay in the view and turn it at its edges.
    GameObject* pager = nullptr;
    for (Transform* t = from->GetTransform()->Parent(); t && !pager; t = t->Parent())
        if (Paged(t->GetGameObject())) pager = t->GetGameObject();
    // In a grid they go along its rows and columns, and leave it only where nothing is left that way.
    Transform* grid = from->GetTransform()->Parent();
    if (grid && !grid->GetGameObject()->GetComponent<GridLayout>()) grid = nullptr;
    enum class Among { Grid, Pager, Rest };
    auto best = [&](Among among) -> GameObject* {
        GameObject* chosen = nullptr;
        float bestScore = 0;
        for (const Candidate& c : list) {
            GameObject* o = c.button->GetGameObject();
            if (o == from) continue;
            bool inGrid = grid && o->GetTransform()->Parent() == grid;
            if (among == Among::Grid && !inGrid) continue;
            if (among == Among::Pager && !Below(o->GetTransform(), pager->GetTransform())) continue;
            if (among == Among::Rest && inGrid) continue;
            Vector2 v = Centre(c.rect) - fc;
            bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
            float along = direction == MoveDirection::Right  ? v.x
                          : direction == MoveDirection::Left ? -v.x
                          : direction == MoveDirection::Up   ? v.y
                                                             : -v.y;
            float across = std::fabs(horizontal ? v.y : v.x);
            if (along < 1) continue;
            // In line with the button (overlapping it across the way: the next cell of a grid's
            // row, a switch beside a wide button), or else well within 45 degrees of the way.
            bool inLine = horizontal ? Overlap(f.y, f.y + f.height, c.rect.y, c.rect.y + c.rect.height)
                                     : Overlap(f.x, f.x + f.width, c.rect.x, c.rect.x + c.rect.width);
            if (!inLine && (among == Among::Grid || across > 0.9f * along)) continue;
            float score = along + 2 * across;
            if (!chosen || score < bestScore) {
                chosen = o;
                bestScore = score;
            }
        }
        return chosen;
    };
    GameObject* next = grid ? best(Among::Grid) : nullptr;
    if (!next && pager) next = best(Among::Pager);
    if (!next && pager) {
        if (GameObject* part = pager->GetComponent<INavigationEdgeHandler>()->OnNavigateEdge(direction)) {
            // The focus goes on once the new part glides into view.
            _pending = part;
            _pendingFrames = 120;
            _focus = {};
            Mark();
            return true;
        }
    }
    if (!next) next = best(Among::Rest);
    if (!next) return ScrollText(list, direction);
    SetFocus(next);
    return true;
}

bool KeyNavigator::ScrollText(const std::vector<Candidate>& list, MoveDirection direction) {
    // A screen of text with its buttons beside it (terms, a long notice): where no button lies
    // that way, the arrow scrolls the text a quarter of its view.
    bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    for (ScrollRect* scroll : list.front().canvas->GetGameObject()->GetComponentsInChildren<ScrollRect>()) {
        if (!scroll->content || Paged(scroll->GetGameObject()) ||
            !(horizontal ? scroll->horizontal : scroll->vertical))
            continue;
        bool holdsButtons = std::any_of(list.begin(), list.end(), [scroll](const Candidate& c) {
            return Below(c.button->GetTransform(), scroll->content);
        });
        RectTransform* view = scroll->ViewRect();
        if (holdsButtons || !view) continue;
        float slack = (horizontal ? scroll->content->Size().x - view->Size().x
                                  : scroll->content->Size().y - view->Size().y);
        if (slack <= 0) continue;
        float step = 0.25f * (horizontal ? view->Size().x : view->Size().y) / slack;
        // Normalized positions run from the left and from the bottom: Up and Left go towards 1 and 0.
        bool towardsEnd = direction == MoveDirection::Right || direction == MoveDirection::Up;
        Vector2 at = scroll->NormalizedPosition();
        float& value = horizontal ? at.x : at.y;
        value = std::clamp(value + (towardsEnd ? step : -step), 0.0f, 1.0f);
        scroll->StopMovement();
        scroll->SetNormalizedPosition(at);
        return true;
    }
    return false;
}

void KeyNavigator::Press(GameObject* button) {
    // A held Enter repeats; the press already under way is the one.
    if (_pressed.Get()) return;
    auto* rt = dynamic_cast<RectTransform*>(button->GetTransform());
    _data = {};
    _data.position = rt ? Centre(rt->WorldRect()) : Vector2{};
    _data.pressPosition = _data.position;
    _data.pointerCurrentRaycast = button;
    _data.pointerPressRaycast = button;
    _data.rawPointerPress = button;
    _data.eligibleForClick = true;
    _pressed = ExecuteEvents::ExecutePress(button, _data);
    _data.pointerPress = _pressed.Get();
    _keysUsedFrame = Time::FrameCount();
}

void KeyNavigator::FinishPress(bool click) {
    GameObject* pressed = _pressed.Get();
    _pressed = {};
    if (!pressed) return;
    ExecuteEvents::Execute(pressed, _data, &IPointerUpHandler::OnPointerUp);
    GameObject* target = _data.rawPointerPress.Get();
    if (click && target && ExecuteEvents::GetEventHandler<IPointerClickHandler>(target) == pressed)
        ExecuteEvents::Execute(pressed, _data, &IPointerClickHandler::OnPointerClick);
    _data = {};
}

void KeyNavigator::Mark() {
    GameObject* shown = _showing ? _focus.Get() : nullptr;
    FocusMark* mark = _mark.Get();
    if (!shown && !mark) return;
    if (!mark) {
        if (GameObject* stale = _markObject.Get()) GameObject::Destroy(stale);
        Canvas* canvas = UIFactory::CreateCanvas("KeyFocus", kMarkSortingOrder);
        RectTransform* r = UIFactory::CreateRect("Mark", canvas->GetTransform());
        r->Stretch();
        mark = r->GetGameObject()->AddComponent<FocusMark>();
        mark->raycastTarget = false;
        _mark = mark;
        _markObject = canvas->GetGameObject();
    }
    mark->target = shown;
    mark->gap = markGap;
    mark->outer = outerWidth;
    mark->inner = innerWidth;
    mark->outerColor = outerColor;
    mark->innerColor = innerColor;
}

void KeyNavigator::Keys() {
    using K = KeyCode;
    bool tab = Input::GetKeyDown(K::Tab), enter = Input::GetKeyDown(K::Return);
    bool left = Input::GetKeyDown(K::LeftArrow), right = Input::GetKeyDown(K::RightArrow);
    bool up = Input::GetKeyDown(K::UpArrow), down = Input::GetKeyDown(K::DownArrow);
    if (!(tab || enter || left || right || up || down)) return;
    // Shortcuts with Control belong to the screens.
    if (Input::Control() || KeysUsedThisFrame()) return;
    std::vector<Candidate> list = ScreenCandidates();
    if (list.empty()) return;
    Rescope(list);
    INavigationScreen* screen = ScreenOf(list.front().button->GetGameObject());
    if (!_showing || !Contains(list, _focus.Get())) {
        if (screen && screen->HasKeyArea() && !_showing) return;
        // The first key only shows where the focus is: the button it was on, or the default.
        _pending = {};
        SetFocus(Contains(list, _focus.Get()) ? _focus.Get() : DefaultOf(list));
        _keysUsedFrame = Time::FrameCount();
        return;
    }
    _keysUsedFrame = Time::FrameCount();
    if (enter) {
        Press(_focus.Get());
    } else if (tab) {
        Step(!Input::Shift());
    } else {
        Move(left    ? MoveDirection::Left
             : right ? MoveDirection::Right
             : up    ? MoveDirection::Up
                     : MoveDirection::Down);
    }
}

void KeyNavigator::OnEnable() {
    _keysUsedFrame = -1;
    // Back after a lock: the screens may have changed under it, so the next frame looks afresh.
    _canvasSignature = 0;
    _cacheFrame = -1;
}

void KeyNavigator::OnDisable() {
    // Switched off mid-press (input locked): the press ends without a click, as a tap's would.
    FinishPress(false);
    if (FocusMark* mark = _mark.Get()) mark->target = {};
}

void KeyNavigator::OnDestroy() {
    if (GameObject* mark = _markObject.Get()) GameObject::Destroy(mark);
    _mark.Reset();
}

void KeyNavigator::Update() {
    if (_pressed.Get() && !Input::GetKey(KeyCode::Return) && !Input::GetKeyDown(KeyCode::Return))
        FinishPress(true);
    // The pointer takes over: the frame hides, and the keys start again from the same button.
    if (Input::GetMouseButtonDown(0)) {
        _keysInUse = false;
        if (_showing) Hide();
    }
    if (_showing || _keysInUse) {
        // The whole search runs only when the screen may have changed: canvases shown or hidden
        // (a popup, a dialog), the focused button gone or switched off, nothing to focus last time.
        uint64_t canvases = CanvasSignature();
        GameObject* f = _focus.Get();
        auto* b = f ? f->GetComponent<Button>() : nullptr;
        bool focusHolds = !_showing || (b && b->IsInteractable());
        if (_pending.Get() || canvases != _canvasSignature || !focusHolds || _nothingToFocus)
            Revalidate();
        else
            Mark();
        _canvasSignature = canvases;
    }
    using K = KeyCode;
    for (K key : {K::Tab, K::Return, K::LeftArrow, K::RightArrow, K::UpArrow, K::DownArrow})
        if (Input::GetKeyDown(key)) _keysInUse = true;
    Keys();
}

}  // namespace eng
