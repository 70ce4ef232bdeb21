#pragma once
// A scene object: a name, a tag, activation, a transform and components found by type.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace eng {

class Scene;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object in the active scene, under `parent` (null: the scene root), local placement
    // identity.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object by name, or by path from the scene root ("Page/MainPage").
    static GameObject* Find(std::string_view nameOrPath);
    // Destroys the object and its children at the end of the frame.
    static void Destroy(GameObject* object);
    static bool IsAlive(ObjectHandle handle) { return ObjectRegistry::IsAlive(handle); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return _transform; }
    ObjectHandle Handle() const { return _handle; }
    Scene& GetScene() const { return *_scene; }
    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroyQueued() const { return _destroyQueued; }

    // Adds a component; Awake and OnEnable run at once when the object is active. A transform type
    // takes the place of the current transform (keeping hierarchy and local values).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(owned));
        } else {
            Attach(std::move(owned));
        }
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth-first over this object and its descendants, in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : _transform->Children())
            child->GetGameObject()->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = _transform; t; t = t->Parent())
            if (T* c = t->GetGameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    ObjectHandle _handle;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

// A reference to an object or component held across frames: Get() is null once the object has
// been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _ptr(target) {
        if (target) _handle = target->Handle();
    }
    T* Get() const { return _ptr && ObjectRegistry::IsAlive(_handle) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

private:
    T* _ptr = nullptr;
    ObjectHandle _handle;
};

}  // namespace eng
