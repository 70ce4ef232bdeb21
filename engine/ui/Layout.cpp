/*
 * Arranges child rectangles in lines and grids. Enabled groups sit in one shared list, which
 * LayoutAll sorts by depth and filters by scene before calling Apply. Apply gathers the active
 * rectangular children and hands them to Arrange, which first settles the group's own size if it
 * fits its content, then positions the children through PlaceChild. PlaceChild skips values that
 * already match, so a settled layout does not set off the children's own relayout again.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

namespace {
std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> list;
    return list;
}
// A root gives 1 and null gives 0, so a child counts one more than its parent.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}
}  // namespace

void LayoutGroup::OnEnable() {
    Registry().push_back(this);
}

// The list holds plain pointers, so a group has to leave it before it is destroyed.
void LayoutGroup::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void LayoutGroup::LayoutAll(const Scene& scene) {
    auto& r = Registry();
    // Parents first: a child group lays out inside the size its parent group gave it.
    std::sort(r.begin(), r.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    // An index stays valid if an Apply enables another group and the list reallocates; an iterator
    // would not.
    for (size_t i = 0; i < r.size(); ++i)
        if (&r[i]->GetGameObject()->GetScene() == &scene && r[i]->IsActiveAndEnabled()) r[i]->Apply();
}

void LayoutGroup::Apply() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    _children.clear();
    for (Transform* c : self->Children())
        if (auto* r = dynamic_cast<RectTransform*>(c); r && r->GetGameObject()->ActiveSelf())
            _children.push_back(r);
    Arrange(*self, _children);
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vector2 size) {
    // With both anchors on one corner the size delta is the real size. A 100 by 40 child with a
    // centred pivot at x 10, y 20 gets the anchored position (60, -40); y is negated because it
    // grows upwards.
    Vector2 corner{0, 1};
    if (!(child.AnchorMin() == corner) || !(child.AnchorMax() == corner)) child.SetAnchors(corner, corner);
    if (!(child.SizeDelta() == size)) child.SetSizeDelta(size);
    Vector2 p = child.Pivot();
    Vector2 pos{x + p.x * size.x, -(y + (1 - p.y) * size.y)};
    if (!(child.AnchoredPosition() == pos)) child.SetAnchoredPosition(pos);
}

void LineLayout::Arrange(RectTransform& self, std::span<RectTransform* const> children) {
    // Spacing counts only between children: three of height 40 with spacing 5 and padding 10 at
    // both ends need 150.
    float total = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = children[i]->Size();
        total += (vertical ? s.y : s.x) + (i > 0 ? spacing : 0);
    }
    if (fitContent) {
        int axis = vertical ? 1 : 0;
        if (std::fabs(self.Size().x * (1 - axis) + self.Size().y * axis - total) > 1e-3f)
            self.SetSizeWithCurrentAnchors(axis, total);
    }
    // Read after the fit above, which may have changed it.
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
    // n cells need n - 1 gaps, hence the one spacing added: width 320 with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3. The small term keeps an exact fit from rounding down.
    if (cellSize.x + spacing.x > 0)
        n = static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
    return std::max(1, n);
}

void GridLayout::Arrange(RectTransform& self, std::span<RectTransform* const> children) {
    int cols = ColumnsFor(self.Size().x);
    int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns take 3 rows, and no children take none. ColumnsFor
    // returns at least 1, so the division holds.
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

}  // namespace eng
