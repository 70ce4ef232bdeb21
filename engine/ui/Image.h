#pragma once
// A UI image: a sprite (or a plain colour when it has none) stretched over its rectangle, or a
// 9-slice panel whose sprite borders keep their size.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    Sprite sprite;
    Type type = Type::Simple;
    // Simple images keep the sprite's aspect, centred in the rectangle.
    bool preserveAspect = false;
    // Multiplies the colour's red, green and blue when drawn (a button's hover look), leaving the
    // colour itself to the code that sets it.
    float shade = 1;

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    void Draw(UIDrawContext& ctx) const override;
};

}  // namespace eng
