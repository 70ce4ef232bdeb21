#pragma once
// A UI text: a string (with colour tags when `richText` is on) drawn in its rectangle at a font size
// in layout units, aligned to one of nine points of the rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    // Lines wider than the rectangle wrap at spaces; off, they run past it.
    bool wrap = true;

    // The text without its colour tags.
    std::string PlainText() const;
    void Draw(UIDrawContext& ctx) const override;
};

}  // namespace eng
