#pragma once
// The orthographic camera, box colliders and ray casts against them.
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// Looks along its local +z; the view is 2 x orthographicSize world units high and as wide as the
// screen's aspect makes it.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The first active, enabled camera tagged "MainCamera" (in creation order), else the first
    // active, enabled camera; null when there is none.
    static Camera* Main();

    float Aspect() const;
    // `screen` in pixels (origin bottom-left); z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // `viewport` in fractions of the screen (0..1); z as above.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // z of the result is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the near plane under the screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;
};

// An oriented box in the object's local space; only enabled colliders on active objects are hit.
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::One();
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    float distance = 0;
};

namespace Physics {
// Every box the ray enters within `maxDistance` (a ray starting inside a box does not hit it),
// nearest first; equal distances in collider creation order.
std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                   float maxDistance = std::numeric_limits<float>::infinity());
void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& out);
}  // namespace Physics

}  // namespace eng
