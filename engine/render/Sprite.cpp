#include "engine/render/Sprite.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

namespace {
struct LiveSprites {
    std::vector<SpriteRenderer*> list;
};
std::vector<SpriteRenderer*>& Registry(Scene& scene) {
    return scene.State<LiveSprites>().list;
}
}  // namespace

std::span<SpriteRenderer* const> SpriteRenderer::Live(Scene& scene) {
    return Registry(scene);
}

void SpriteRenderer::OnEnable() {
    Registry(GetGameObject()->GetScene()).push_back(this);
}

void SpriteRenderer::OnDisable() {
    auto& r = Registry(GetGameObject()->GetScene());
    auto it = std::find(r.begin(), r.end(), this);
    if (it == r.end()) return;
    // Order does not matter here, so the last entry fills the hole.
    *it = r.back();
    r.pop_back();
}

}  // namespace eng
