/*
 * Maps points between screen pixels, viewport fractions and world space for an orthographic
 * camera, and finds the boxes that a ray enters. A pixel becomes a fraction of the screen, then an
 * offset in camera space, which the camera's rotation and position carry into the world;
 * WorldToScreenPoint runs the same steps backwards. ScreenPointToRay builds on that path, and its
 * ray can be handed to RaycastAll, which tests each enabled collider of the active scene in that
 * box's own space and sorts the hits by distance.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace eng {

Camera* Camera::Main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : scene->Cameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetGameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    // Reached only when no usable camera carries the tag, since a tagged one returns from inside
    // the loop.
    return first;
}

float Camera::Aspect() const {
    int h = Screen::Height();
    return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

// With orthographicSize 5 on a 540 x 960 screen, halfW is 5 * 0.5625 = 2.8125, so viewport (1,
// 0.5) lands 2.8125 units right of the camera's axis and level with it. The camera's scale plays
// no part.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    Vector3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    // At least 1, so a screen without a size does not divide by zero.
    float w = static_cast<float>(std::max(1, Screen::Width()));
    float h = static_cast<float>(std::max(1, Screen::Height()));
    return ViewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    Vector3 local = t->Rotation().Inverse() * (world - t->Position());
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    // A view with no extent has nothing to divide by; the point is then put at the middle of the
    // screen.
    float vx = halfW != 0 ? (local.x / halfW + 1) * 0.5f : 0.5f;
    float vy = halfH != 0 ? (local.y / halfH + 1) * 0.5f : 0.5f;
    return {vx * static_cast<float>(Screen::Width()), vy * static_cast<float>(Screen::Height()), local.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Ray r;
    // Hit distances therefore count from the near plane: with nearClipPlane 0.3, a box face 10
    // units in front of the camera is hit at 9.7.
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    r.direction = (GetTransform()->Rotation() * Vector3{0, 0, 1}).Normalized();
    return r;
}

namespace Physics {

void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& out) {
    out.clear();
    Scene* scene = Scene::Active();
    if (!scene) return;
    Vector3 dir = ray.direction.Normalized();
    if (dir.SqrMagnitude() == 0) return;
    for (BoxCollider* box : scene->Colliders()) {
        if (!box->IsActiveAndEnabled()) continue;
        const Transform* t = box->GetTransform();
        Vector3 ls = t->LossyScale();
        // A flattened box cannot be inverted into; it has no volume to hit.
        if (std::fabs(ls.x * ls.y * ls.z) < 1e-18f) continue;
        Matrix4x4 inv = t->WorldToLocalMatrix();
        // Affine maps keep the line parameter, so t below stays a world distance.
        Vector3 o = inv.MultiplyPoint(ray.origin);
        // Not normalised again, which is what keeps t in world units: in a box scaled by 2, a unit
        // direction shrinks to length 0.5, so one local unit takes t = 2.
        Vector3 d = inv.MultiplyVector(dir);
        float lo[3] = {box->center.x - std::fabs(box->size.x) * 0.5f,
                       box->center.y - std::fabs(box->size.y) * 0.5f,
                       box->center.z - std::fabs(box->size.z) * 0.5f};
        float hi[3] = {box->center.x + std::fabs(box->size.x) * 0.5f,
                       box->center.y + std::fabs(box->size.y) * 0.5f,
                       box->center.z + std::fabs(box->size.z) * 0.5f};
        float oo[3] = {o.x, o.y, o.z};
        float dd[3] = {d.x, d.y, d.z};
        // The interval of t in which the line is inside all the slabs handled so far. For a unit
        // box at the origin and a ray from z = -10 along +z, the z slab narrows it to 9.5..10.5,
        // and 9.5 is the entry.
        float tmin = -std::numeric_limits<float>::infinity();
        float tmax = std::numeric_limits<float>::infinity();
        bool miss = false;
        for (int a = 0; a < 3 && !miss; ++a) {
            // Parallel to this pair of faces: dividing would give huge or undefined values, and
            // the ray is either between the faces all along or never.
            if (std::fabs(dd[a]) < 1e-12f) {
                if (oo[a] < lo[a] || oo[a] > hi[a]) miss = true;
                continue;
            }
            float t1 = (lo[a] - oo[a]) / dd[a];
            float t2 = (hi[a] - oo[a]) / dd[a];
            // Travelling towards the negative side, the ray meets the high face first.
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) miss = true;
        }
        // A negative entry means that the box lies behind the origin or around it; an origin
        // exactly on the near face gives 0 and counts as a hit.
        if (miss || tmin < 0 || tmin > maxDistance) continue;
        out.push_back({box, box->GetTransform(), ray.origin + dir * tmin, tmin});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> out;
    RaycastAll(ray, maxDistance, out);
    return out;
}

}  // namespace Physics
}  // namespace eng
