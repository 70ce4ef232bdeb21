/*
 * Registers a graphic with UINodes in Awake and removes it in OnDestroy, and converts float
 * colours into the bytes the draw list takes.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UINodes.h"

namespace eng {

media::Color ToMediaColor(Color c, float alpha) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 128, where truncation alone gives
    // 127.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return media::Color(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void Graphic::Awake() {
    UINodes::Add(this);
}

void Graphic::OnDestroy() {
    UINodes::Remove(this);
}

}  // namespace eng
