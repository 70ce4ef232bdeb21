#include "engine/render/Sprite.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
}  // namespace

std::span<SpriteRenderer* const> SpriteRenderer::Live() {
    return Registry();
}

void SpriteRenderer::OnEnable() {
    Registry().push_back(this);
}

void SpriteRenderer::OnDisable() {
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), this);
    if (it == r.end()) return;
    // Order does not matter here, so the last entry fills the hole.
    *it = r.back();
    r.pop_back();
}

}  // namespace eng
