#pragma once
// The base of everything a canvas draws: a colour, whether pointer hit tests see it, and how it
// turns its rectangle into draw-list entries.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// What a graphic draws with: the frame's list and the alpha of the canvas groups above it.
struct UIDrawContext {
    media::DrawList& list;
    float alpha = 1;
};

// Channels clamped to 0..1 and turned into bytes, alpha multiplied by `alpha`.
media::Color ToMediaColor(Color c, float alpha = 1);

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointer hit tests stop at this graphic; when off, the pointer passes through.
    bool raycastTarget = true;

    // Null (with a logged error when first drawn) on an object without a rectangle transform.
    RectTransform* GetRectTransform() const;
    virtual void Draw(UIDrawContext& ctx) const = 0;

protected:
    // Graphics that override these call them too.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace eng
