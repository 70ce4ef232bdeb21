/*
 * Sizes and positions the rectangles under a layout group, top-left origin, y counted downward.
 * Enabled groups sit in a list held per scene, which LayoutAll sorts by depth and walks; each
 * Apply collects the active child rectangles and hands them to the group's own Arrange. Where
 * fitContent is set, Arrange resizes the rectangle first and reads its size afterwards, then
 * positions the entries through PlaceChild. RecycledList ignores the collected children and
 * instead asks its callbacks for entries, keeping them in a row-ordered list between passes.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

namespace {
// Holds plain pointers without owning them: OnEnable adds a group and OnDisable takes it out.
struct LiveGroups {
    std::vector<LayoutGroup*> list;
};
std::vector<LayoutGroup*>& Registry(Scene& scene) {
    return scene.State<LiveGroups>().list;
}
// Counts the transform itself, so a root gives 1 and null gives 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}
}  // namespace

void LayoutGroup::OnEnable() {
    Registry(GetGameObject()->GetScene()).push_back(this);
}

void LayoutGroup::OnDisable() {
    auto& r = Registry(GetGameObject()->GetScene());
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void LayoutGroup::LayoutAll(Scene& scene) {
    auto& r = Registry(scene);
    // Parents first: a child group lays out inside the size its parent group gave it.
    std::sort(r.begin(), r.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    // Walked by index because Apply can run a bind callback that enables another group, and the
    // push_back would invalidate iterators.
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i]->IsActiveAndEnabled()) r[i]->Apply();
}

void LayoutGroup::Apply() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    _children.clear();
    // ActiveSelf looks at the child alone, so a group can be arranged while one of its own
    // ancestors is inactive. Inactive children take no space.
    for (Transform* c : self->Children())
        if (auto* r = dynamic_cast<RectTransform*>(c); r && r->GetGameObject()->ActiveSelf())
            _children.push_back(r);
    Arrange(*self, _children);
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vector2 size) {
    Vector2 corner{0, 1};
    // With both anchors on one point the size delta is the full size, which is why the size can be
    // written directly below.
    if (!(child.AnchorMin() == corner) || !(child.AnchorMax() == corner)) child.SetAnchors(corner, corner);
    if (!(child.SizeDelta() == size)) child.SetSizeDelta(size);
    Vector2 p = child.Pivot();
    // The anchored position locates the pivot, not the corner. A 100 x 40 child with a centred
    // pivot at x 10, y 20 gets (60, -40).
    Vector2 pos{x + p.x * size.x, -(y + (1 - p.y) * size.y)};
    if (!(child.AnchoredPosition() == pos)) child.SetAnchoredPosition(pos);
}

void LineLayout::Arrange(RectTransform& self, std::span<RectTransform* const> children) {
    float total = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = children[i]->Size();
        // Spacing goes only between children: three rows of 100 with spacing 10 and padding 5 at
        // both ends total 330.
        total += (vertical ? s.y : s.x) + (i > 0 ? spacing : 0);
    }
    if (fitContent) {
        int axis = vertical ? 1 : 0;
        if (std::fabs(self.Size().x * (1 - axis) + self.Size().y * axis - total) > 1e-3f)
            self.SetSizeWithCurrentAnchors(axis, total);
    }
    Vector2 own = self.Size();
    float at = vertical ? padding.top : padding.left;
    for (RectTransform* c : children) {
        Vector2 s = c->Size();
        if (stretchChildren) {
            if (vertical)
                s.x = own.x - padding.left - padding.right;
            else
                s.y = own.y - padding.top - padding.bottom;
        }
        if (vertical)
            PlaceChild(*c, padding.left, at, s);
        else
            PlaceChild(*c, at, padding.top, s);
        at += (vertical ? s.y : s.x) + spacing;
    }
}

int GridLayout::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    float inner = width - padding.left - padding.right;
    int n = 1;
    // The last cell has no gap after it, so one spacing is added to the width: 320 inside with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding from losing
    // a column that fits exactly.
    if (cellSize.x + spacing.x > 0)
        n = static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
    return std::max(1, n);
}

void GridLayout::Arrange(RectTransform& self, std::span<RectTransform* const> children) {
    int cols = ColumnsFor(self.Size().x);
    int count = static_cast<int>(children.size());
    // Rounds up, so 7 children in 3 columns take 3 rows.
    int rows = (count + cols - 1) / cols;
    if (fitContent) {
        float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        if (std::fabs(self.Size().y - h) > 1e-3f) self.SetSizeWithCurrentAnchors(1, h);
    }
    for (int i = 0; i < count; ++i) {
        int col = i % cols, row = i / cols;
        PlaceChild(*children[static_cast<size_t>(i)], padding.left + col * (cellSize.x + spacing.x),
                   padding.top + row * (cellSize.y + spacing.y), cellSize);
    }
}

void RecycledList::SetCount(int count) {
    // Runs before the count changes, so unbind callbacks still see the old Count(). Setting the
    // same count again also releases every entry, which makes the next layout bind them afresh.
    UnbindAll();
    _count = std::max(0, count);
}

void RecycledList::UnbindAll() {
    std::vector<std::pair<int, RectTransform*>> gone;
    // Emptied before the callbacks run, so one that calls EntryAt or Bound finds no entry that is
    // being given back.
    gone.swap(_bound);
    if (unbind)
        for (auto& [row, entry] : gone) unbind(row, entry);
}

void RecycledList::OnDestroy() {
    // The entries are the caller's (pooled): they are handed back, not destroyed with the list.
    _bound.clear();
}

RectTransform* RecycledList::EntryAt(int row) const {
    // The binary search relies on _bound being in ascending row order, as Arrange builds it.
    auto at = std::lower_bound(_bound.begin(), _bound.end(), row,
                               [](const std::pair<int, RectTransform*>& b, int r) { return b.first < r; });
    return at != _bound.end() && at->first == row ? at->second : nullptr;
}

Rect RecycledList::RowWorldRect(int row) const {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return {};
    Rect own = self->GetRect();
    // Must agree with the positions Arrange gives: row 2 with height 100 and spacing 10 starts 220
    // below the top padding.
    float top = own.y + own.height - padding.top - static_cast<float>(row) * (rowHeight + spacing);
    Vector3 a = self->TransformPoint({own.x + padding.left, top - rowHeight, 0});
    Vector3 b = self->TransformPoint({own.x + own.width - padding.right, top, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void RecycledList::Arrange(RectTransform& self, std::span<RectTransform* const>) {
    float pitch = rowHeight + spacing;
    // The height a line layout gives the same rows.
    float total = padding.top + padding.bottom +
                  (_count > 0 ? static_cast<float>(_count) * rowHeight + static_cast<float>(_count - 1) * spacing : 0);
    if (fitContent && std::fabs(self.Size().y - total) > 1e-3f) self.SetSizeWithCurrentAnchors(1, total);
    Rect own = self.GetRect();
    // The band seen, as distances down from this rectangle's top edge.
    int first = 0, last = _count - 1;
    RectTransform* view = viewport ? viewport : dynamic_cast<RectTransform*>(self.Parent());
    if (view && pitch > 0) {
        Rect v = view->WorldRect();
        float top = own.y + own.height;
        float a = top - self.WorldToLocal({v.x, v.y + v.height}).y - margin;
        float b = top - self.WorldToLocal({v.x, v.y}).y + margin;
        if (a > b) std::swap(a, b);
        // The first row whose bottom edge lies below the band's top, and next the last row that
        // starts at or above its bottom. With height 100, spacing 10, no padding and a band from
        // 250 to 500, first is floor(150 / 110) + 1 = 2 and last is floor(500 / 110) = 4.
        first = std::max(0, static_cast<int>(std::floor((a - padding.top - rowHeight) / pitch)) + 1);
        last = std::min(_count - 1, static_cast<int>(std::floor((b - padding.top) / pitch)));
    }
    // Entries of rows that left the band go back first, so the rows coming in can reuse them.
    _kept.clear();
    for (auto& bound : _bound) {
        if (bound.first >= first && bound.first <= last)
            _kept.push_back(bound);
        else if (unbind)
            unbind(bound.first, bound.second);
    }
    // Kept entries are still in row order, so one index moving forward matches them against the
    // rows.
    size_t k = 0;
    _bound.clear();
    for (int row = first; row <= last; ++row) {
        RectTransform* entry = nullptr;
        if (k < _kept.size() && _kept[k].first == row)
            entry = _kept[k++].second;
        else if (bind)
            entry = bind(row);
        // A row for which bind gave null is left out and asked for again at the next layout.
        if (entry) _bound.emplace_back(row, entry);
    }
    float width = own.width - padding.left - padding.right;
    for (auto& [row, entry] : _bound)
        PlaceChild(*entry, padding.left, padding.top + static_cast<float>(row) * pitch, {width, rowHeight});
}

}  // namespace eng
