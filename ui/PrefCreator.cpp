/*
 * Copies a template from "Prefab/" and gives the copy a fixed local placement.
 */
#include "ui/PrefCreator.h"

#include <string>

#include "engine/Resources.h"

namespace zellora {

eng::GameObject* PrefCreator::Create(std::string_view name, eng::Transform* parent) {
    eng::GameObject* copy = eng::Resources::Instantiate("Prefab/" + std::string(name));
    if (!copy) return nullptr;
    eng::Transform* t = copy->GetTransform();
    if (parent) t->SetParent(parent, true);
    // Set after SetParent, which keeps the world placement and so rewrites these local values.
    t->SetLocalScale(eng::Vector3::One());
    t->SetLocalPosition(eng::Vector3::Zero());
    return copy;
}

}  // namespace zellora
