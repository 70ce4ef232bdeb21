#pragma once
// Handles to scene objects: a cheap test of whether an object held across frames still exists.
#include <cstdint>

namespace eng {

class GameObject;

// Index and generation of an object's slot; generation 0 never names a live object.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(ObjectHandle a, ObjectHandle b) = default;
};

namespace ObjectRegistry {
// The object the handle names, or null once it has been destroyed.
GameObject* Resolve(ObjectHandle handle);
inline bool IsAlive(ObjectHandle handle) {
    return Resolve(handle) != nullptr;
}
ObjectHandle Add(GameObject* object);
void Remove(ObjectHandle handle);
}  // namespace ObjectRegistry

}  // namespace eng
