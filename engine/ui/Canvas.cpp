/*
 * Fits the UI layers to the screen, sorts them, and flattens each into a list of graphics with
 * their effective alpha, input switches and clip. Enabled canvases sit in a per-scene list.
 * UpdateCanvases sizes the root ones and then runs layout, so it has to come before world
 * rectangles are read. ActiveCanvases sorts the canvases and Gather walks one canvas's subtree, so
 * gathering them in that order gives the UI from bottom to top. The walk relies on the UINodes
 * records, which canvases, groups and masks join in Awake and leave in OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UINodes.h"

namespace eng {

namespace {

// Sibling indices from the root down; deeper levels past the array are ignored.
struct HierarchyKey {
    std::array<int, 24> index{};
    int depth = 0;
};
HierarchyKey KeyOf(const Transform* t) {
    std::array<const Transform*, 64> chain{};
    int n = 0;
    for (const Transform* p = t; p && n < 64; p = p->Parent()) chain[n++] = p;
    HierarchyKey k;
    for (int i = n - 1; i >= 0 && k.depth < 24; --i) k.index[k.depth++] = chain[i]->GetSiblingIndex();
    return k;
}
// The first differing level decides; when one key is a prefix of the other, the shorter comes
// first, so a parent precedes its children. {0, 2} sorts before {0, 2, 1}, which sorts before {0,
// 3}.
bool HierarchyBefore(const HierarchyKey& a, const HierarchyKey& b) {
    int n = std::min(a.depth, b.depth);
    for (int i = 0; i < n; ++i)
        if (a.index[i] != b.index[i]) return a.index[i] < b.index[i];
    return a.depth < b.depth;
}

// A scene's enabled canvases, and the sort's working list kept between frames.
struct LiveCanvases {
    // Hierarchy keys cost a sibling search each, so they are made once per canvas, not per comparison.
    struct Keyed {
        HierarchyKey key;
        Canvas* canvas;
    };
    std::vector<Canvas*> list;
    std::vector<Keyed> keyed;
};
LiveCanvases& Live(Scene& scene) {
    return scene.State<LiveCanvases>();
}

// Rectangles that do not meet give a zero size, not a negative one: x spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Passed by value down the walk, so what a group or mask changes reaches its own subtree and not
// its siblings.
struct WalkState {
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
};

void Walk(const GameObject* o, WalkState st, std::vector<UIElement>& out, bool isCanvasRoot) {
    if (!o->ActiveInHierarchy()) return;
    if (const UINode* n = UINodes::Find(o)) {
        // A nested canvas is a layer of its own.
        if (!isCanvasRoot && n->canvas && n->canvas->Enabled()) return;
        if (const CanvasGroup* g = n->group; g && g->Enabled()) {
            if (g->ignoreParentGroups) {
                st.alpha = g->alpha;
                st.interactable = g->interactable;
                st.blocks = g->blocksRaycasts;
            } else {
                st.alpha *= g->alpha;
                st.interactable = st.interactable && g->interactable;
                st.blocks = st.blocks && g->blocksRaycasts;
            }
        }
        if (n->mask && n->mask->Enabled()) {
            if (auto* rt = dynamic_cast<RectTransform*>(o->GetTransform())) {
                Rect r = rt->WorldRect();
                st.clip = st.clipped ? Intersect(st.clip, r) : r;
                st.clipped = true;
            }
        }
        // An object's own graphics go in before its children's, so children draw on top. Its own
        // group and mask already apply to them.
        for (int i = 0; i < n->graphicCount; ++i)
            if (n->graphics[i]->Enabled())
                out.push_back({n->graphics[i], st.alpha, st.blocks, st.interactable, st.clipped, st.clip});
    }
    for (Transform* child : o->GetTransform()->Children()) Walk(child->GetGameObject(), st, out, false);
}
}  // namespace

RectTransform* EnsureRectTransform(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(object->GetTransform())) return rt;
    return object->AddComponent<RectTransform>();
}

GroupState GroupStateAt(const Transform* t) {
    GroupState s;
    for (; t; t = t->Parent()) {
        const CanvasGroup* g = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Tested after this group has been counted, so a group that ignores its parents still
        // applies itself.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

void Canvas::Awake() {
    EnsureRectTransform(GetGameObject());
    UINodes::Add(this);
}

void Canvas::OnDestroy() {
    UINodes::Remove(this);
}

void CanvasGroup::Awake() {
    UINodes::Add(this);
}

void CanvasGroup::OnDestroy() {
    UINodes::Remove(this);
}

void RectMask::Awake() {
    UINodes::Add(this);
}

void RectMask::OnDestroy() {
    UINodes::Remove(this);
}

void Canvas::OnEnable() {
    Live(GetGameObject()->GetScene()).list.push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Live(GetGameObject()->GetScene()).list;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

float Canvas::ScaleFactorFor(int w, int h) const {
    // Without a usable reference or screen size the scale is 1, which also keeps zero out of the
    // divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    if (keepReferenceInside)
        return std::min(static_cast<float>(w) / referenceResolution.x, static_cast<float>(h) / referenceResolution.y);
    // Blended in log space so that matching halfway between a wide and a tall screen is fair to both.
    float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // For a 1920 by 1080 reference on a 3840 by 1080 screen, lw is 1 and lh is 0, so a match of
    // 0.5 gives 2^0.5, about 1.41; a match of 0 gives 2 and a match of 1 gives 1.
    return std::exp2(lw + (lh - lw) * m);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(Screen::Width(), Screen::Height());
}

bool Canvas::IsRootCanvas() const {
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent()) {
        Canvas* c = p->GetGameObject()->GetComponent<Canvas>();
        // A disabled canvas above does not count; Walk likewise passes through it as an ordinary
        // object.
        if (c && c->Enabled()) return false;
    }
    return true;
}

void Canvas::FitToScreen(int w, int h) {
    if (!IsRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) return;
    float s = ScaleFactorFor(w, h);
    Vector2 size{static_cast<float>(w) / s, static_cast<float>(h) / s};
    // The canvas covers the screen in world space (screen pixels) whatever its parent's placement.
    Vector3 scale{s, s, 1};
    Vector3 pos{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0};
    if (Transform* parent = rt->Parent()) {
        Vector3 ps = parent->LossyScale();
        // Divides out the parent's world scale: s = 2 under a parent scaled by 2 needs a local
        // scale of 1. An axis where the parent's scale is zero takes the undivided value.
        scale = {ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? 1 / ps.z : 1};
        pos = parent->InverseTransformPoint(pos);
    }
    // A steady screen costs nothing: the subtree is only laid out again when the fit changes.
    auto near = [](Vector3 a, Vector3 b) {
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
    };
    // Scale and position are worked out through the parent's transform, so they are compared with
    // a tolerance; rounding there could otherwise cause a new layout on a steady screen.
    if (rt->SizeDelta() == size && near(rt->LocalScale(), scale) && near(rt->LocalPosition(), pos) &&
        rt->Pivot() == Vector2{0.5f, 0.5f})
        return;
    rt->SetLocalScale(scale);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetLocalPosition(pos);
    rt->ApplyLayout();
}

void Canvas::Gather(std::vector<UIElement>& out) const {
    const GameObject* o = GetGameObject();
    if (!o->ActiveInHierarchy() || !Enabled()) return;
    // Groups above a nested canvas still fade and block it.
    GroupState g = GroupStateAt(GetTransform()->Parent());
    // The state comes from the parent upwards because Walk applies this object's own group;
    // starting here would count its alpha twice. Clipping starts off, so masks above a nested
    // canvas do not reach it.
    WalkState st{g.alpha, g.interactable, g.blocksRaycasts, false, {}};
    Walk(o, st, out, true);
}

void Canvas::ActiveCanvases(Scene& scene, std::vector<Canvas*>& out) {
    using Keyed = LiveCanvases::Keyed;
    LiveCanvases& live = Live(scene);
    std::vector<Keyed>& keyed = live.keyed;
    keyed.clear();
    for (Canvas* c : live.list)
        if (c->IsActiveAndEnabled()) keyed.push_back({KeyOf(c->GetTransform()), c});
    // std::sort is not stable, so hierarchy order settles equal sorting orders and keeps ties from
    // changing places.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return HierarchyBefore(a.key, b.key);
    });
    for (const Keyed& k : keyed) out.push_back(k.canvas);
}

void Canvas::UpdateCanvases(Scene& scene) {
    int w = Screen::Width(), h = Screen::Height();
    for (Canvas* c : Live(scene).list)
        if (c->IsActiveAndEnabled()) c->FitToScreen(w, h);
    // Runs after the fit, so that layout groups work from the canvas sizes just set.
    LayoutGroup::LayoutAll(scene);
}

}  // namespace eng
