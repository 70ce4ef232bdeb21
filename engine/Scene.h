#pragma once
// The scene: owns every object, runs the lifecycle steps in creation order and destroys objects at
// the end of the frame. One scene is active at a time; the static facades of the engine use it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneState.h"

namespace eng {

class TweenSystem;
class TaskScheduler;
class BoxCollider;
class Camera;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene made last and still alive; null when there is none.
    static Scene* Active();

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with this name (depth-first from the roots), or, for a path with '/',
    // the active object at that path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // The object at a path from a root, inactive ones included.
    GameObject* FindByPath(std::string_view path) const;
    void Destroy(GameObject* object);
    // Destroys at once (tests and teardown); components get OnDisable and OnDestroy.
    void DestroyImmediate(GameObject* object);

    std::span<Transform* const> Roots() const { return _roots; }
    // Depth-first from the roots in order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* root : _roots)
            if (T* t = root->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Frame phases, called by the frame loop in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void NotifyPause(bool paused);

    TweenSystem& Tweens() { return *_tweens; }
    TaskScheduler& Tasks() { return *_tasks; }
    std::span<BoxCollider* const> Colliders() const { return _colliders; }
    // Every camera in creation order, active or not.
    std::span<Camera* const> Cameras() const { return _cameras; }
    int ObjectCount() const { return _objectCount; }
    // The game's state kept for this scene (engine/SceneState.h); it goes with the scene.
    template <class T>
    T& State() {
        return _states.Get<T>();
    }
    SceneStates& States() { return _states; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class BoxCollider;

    void Register(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void QueueStart(Component* c);
    void PropagateActive(GameObject* object, bool parentActive);
    void DisableTree(GameObject* object);
    void DestroyTree(GameObject* object);
    void FreeTree(GameObject* object);
    void AddRoot(Transform* t) { _roots.push_back(t); }
    void RemoveRoot(Transform* t);

    std::vector<Transform*> _roots;
    // Non-transform components in creation order; destroyed ones are nulled and compacted.
    std::vector<Component*> _updateList;
    bool _updateListHoles = false;
    std::vector<Component*> _pendingStart;
    std::vector<ObjectHandle> _destroyQueue;
    std::vector<BoxCollider*> _colliders;
    std::vector<Camera*> _cameras;
    std::unique_ptr<TweenSystem> _tweens;
    std::unique_ptr<TaskScheduler> _tasks;
    Scene* _previousActive = nullptr;
    int _objectCount = 0;
    // Components in the order they were made, for ties in the drawing order.
    uint64_t _componentSerial = 0;
    SceneStates _states;
};

}  // namespace eng
