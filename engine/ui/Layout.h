#pragma once
// Layout groups place the active children of their rectangle: in a line (a list) or in a grid. They
// run before each frame's hit tests and drawing, parents before children; Apply() runs one at once
// (after adding entries, to read their positions in the same frame).
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Scene;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Resizes the rectangle along the layout to hold its children (the content of a scrolled list).
    bool fitContent = false;

    void Apply();
    static void LayoutAll(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Children are placed from the rectangle's upper-left corner; anchors of each child are set to
    // that corner.
    virtual void Arrange(RectTransform& self, std::span<RectTransform* const> children) = 0;
    // Puts a child's upper-left corner at (x, -y) from the rectangle's upper-left corner.
    static void PlaceChild(RectTransform& child, float x, float y, Vector2 size);

private:
    std::vector<RectTransform*> _children;
};

// Children one after another, top to bottom (vertical) or left to right.
class LineLayout : public LayoutGroup {
public:
    bool vertical = true;
    float spacing = 0;
    // Children take the rectangle's width (vertical) or height (horizontal) inside the padding.
    bool stretchChildren = true;

protected:
    void Arrange(RectTransform& self, std::span<RectTransform* const> children) override;
};

// Children in rows of equal cells, left to right, then top to bottom.
class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    // Cells per row; 0: as many as fit the width.
    int columns = 0;

    int ColumnsFor(float width) const;

protected:
    void Arrange(RectTransform& self, std::span<RectTransform* const> children) override;
};

// A vertical list of `Count()` rows of one height that has entries only for the rows seen through
// `viewport` and `margin` layout units above and below it: `bind` gives the entry of a row coming
// into that band (made or taken from a pool, under this rectangle) and `unbind` takes back the one
// of a row leaving it. Rows stand where a LineLayout with stretched children would put them, and
// the rectangle is sized to hold them all, so a list of ten thousand rows costs what it shows.
class RecycledList : public LayoutGroup {
public:
    float rowHeight = 100;
    float spacing = 0;
    float margin = 0;
    RectTransform* viewport = nullptr;
    std::function<RectTransform*(int row)> bind;
    std::function<void(int row, RectTransform* entry)> unbind;

    int Count() const { return _count; }
    // Takes back every entry; the rows' entries are asked for again at the next layout.
    void SetCount(int count);
    // The entry of a row in the band, else null.
    RectTransform* EntryAt(int row) const;
    // Rows with entries, in order.
    const std::vector<std::pair<int, RectTransform*>>& Bound() const { return _bound; }
    // A row's rectangle in world space, whether it has an entry or not.
    Rect RowWorldRect(int row) const;

protected:
    void OnDestroy() override;
    void Arrange(RectTransform& self, std::span<RectTransform* const> children) override;

private:
    void UnbindAll();

    int _count = 0;
    std::vector<std::pair<int, RectTransform*>> _bound;
    std::vector<std::pair<int, RectTransform*>> _kept;
};

}  // namespace eng
