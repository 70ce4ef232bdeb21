#pragma once
// Layout groups place the active children of their rectangle: in a line (a list) or in a grid. They
// run before each frame's hit tests and drawing, parents before children; Apply() runs one at once
// (after adding entries, to read their positions in the same frame).
#include <span>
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
    static void LayoutAll(const Scene& scene);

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

}  // namespace eng
