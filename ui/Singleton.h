#pragma once
// The base of scene components of which the scene holds one: a static Instance found on first use.
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneState.h"

namespace zellora {

// The class name of T without its namespaces, for messages.
std::string ReadableTypeName(const std::type_info& type);

// The one instance of T that the scene found, kept by the scene.
template <class T>
struct SingletonState {
    eng::Ref<T> inst;
};

template <class T>
class Singleton : public eng::Component {
public:
    // The first component of type T on an active object, found once and kept; found again only
    // if the kept one has been destroyed. Null, with the error logged on every such call, when the
    // scene has none.
    static T* Instance() {
        T* found = Find();
        if (!found) eng::Log::Error(ReadableTypeName(typeid(T)) + " is Not Valid. Hierarchy Add Plz");
        return found;
    }
    // The same lookup, quiet, for callers to whom a scene without one is normal.
    static T* Find() {
        eng::Ref<T>& _inst = eng::ActiveState<SingletonState<T>>().inst;
        if (!_inst.Get()) {
            eng::Scene* scene = eng::Scene::Active();
            _inst = eng::Ref<T>(scene ? scene->FindObjectOfType<T>() : nullptr);
        }
        return _inst.Get();
    }
};

}  // namespace zellora
