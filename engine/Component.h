#pragma once
// The base of everything attached to a scene object. The scene calls the lifecycle steps:
// Awake once when the object is first active, OnEnable/OnDisable as the component becomes active
// and enabled or stops being so, Start before its first Update, Update every frame, LateUpdate after
// every Update of the frame, OnDestroy when the object goes away. Creation order is update order.
#include <cstdint>
#include <string>

#include "engine/Object.h"

namespace eng {

class GameObject;
class Transform;
class Task;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const;
    // The owning object's handle: references held across frames test it with IsAlive.
    ObjectHandle Handle() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    template <class T>
    T* GetComponent() const;
    // A number that rises with every component made in its scene; ties in creation order compare it.
    uint64_t CreationSerial() const { return _serial; }

    // Runs `routine` as this component's routine: stepped by the frame loop and stopped when the
    // owning object is destroyed.
    void StartRoutine(Task&& routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Transforms carry no per-frame steps and stay out of the update list.
    bool _isTransform = false;

private:
    friend class Scene;
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    uint64_t _serial = 0;
    int32_t _updateIndex = -1;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    // OnEnable ran and OnDisable has not yet.
    bool _live = false;
};

}  // namespace eng
