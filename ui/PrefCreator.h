#pragma once
// Makes scene objects as copies of the templates "Prefab/" + name.
#include <string_view>

#include "engine/GameObject.h"

namespace zellora {

class PrefCreator {
public:
    // The copy under `parent` (kept in its world placement, then local scale one and local position
    // zero); null when the template is missing.
    static eng::GameObject* Create(std::string_view name, eng::Transform* parent = nullptr);
    // The copy's component of type T; null when the copy has none (the copy stays).
    template <class T>
    static T* Create(std::string_view name, eng::Transform* parent = nullptr) {
        eng::GameObject* made = Create(name, parent);
        return made ? made->GetComponent<T>() : nullptr;
    }
};

}  // namespace zellora
