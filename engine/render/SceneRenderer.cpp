/*
 * Turns a scene into a draw list and presents it. Render asks the platform for the screen size,
 * Build starts the list, draws the world through the camera found and then lets the added passes
 * draw after it. World sprites are culled and sorted back to front before they are added, and
 * spark bursts follow them. The item list and the camera lookup are kept in the renderer between
 * frames.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/render/Particles.h"

namespace eng {

// Null and repeated passes are ignored, and passes draw in the order they were added. Only the
// pointer is kept, so a pass must be removed before it is destroyed.
void SceneRenderer::AddPass(RenderPass* pass) {
    if (pass && std::find(_passes.begin(), _passes.end(), pass) == _passes.end()) _passes.push_back(pass);
}

void SceneRenderer::RemovePass(RenderPass* pass) {
    _passes.erase(std::remove(_passes.begin(), _passes.end(), pass), _passes.end());
}

void SceneRenderer::Render(Scene& scene, Platform& platform) {
    ScreenInfo s = platform.Screen();
    Build(scene, s.width, s.height, _list);
    platform.Present(_list);
}

void SceneRenderer::Build(Scene& scene, int width, int height, media::DrawList& out) {
    out.Begin(width, height, clearColor);
    _spritesDrawn = 0;
    // Without a usable camera the world is left out, but the passes still draw.
    if (Camera* cam = FindCamera(scene)) DrawWorld(scene, *cam, width, height, out);
    for (RenderPass* p : _passes) p->Draw(scene, out);
}

Camera* SceneRenderer::FindCamera(Scene& scene) {
    Camera* cam = camera;
    if (!cam) {
        cam = _mainCamera.Get();
        // The lookup walks the whole scene, so it is kept while the camera stays usable.
        if (!cam || !cam->IsActiveAndEnabled()) {
            cam = Camera::Main();
            _mainCamera = cam;
        }
    }
    // This also checks a camera set by hand: one that is disabled or belongs to another scene
    // gives null, with no fallback to the main camera.
    if (!cam || !cam->IsActiveAndEnabled() || &cam->GetGameObject()->GetScene() != &scene) return nullptr;
    return cam;
}

namespace {
// Clamps and then rounds to the nearest step: 0.5 becomes 128, and values above 1 become 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void SceneRenderer::DrawWorld(Scene& scene, Camera& camera, int width, int height, media::DrawList& out) {
    const Transform* ct = camera.GetTransform();
    Vector3 camPos = ct->Position();
    Quaternion camRot = ct->Rotation();
    Quaternion toView = camRot.Inverse();
    Vector3 forward = camRot * Vector3{0, 0, 1};
    if (camera.orthographicSize <= 0 || height <= 0) return;
    // Half the view height is orthographicSize, so a height of 1080 with a size of 5 gives 108
    // pixels per unit. The test above keeps this from dividing by zero.
    float pixelsPerUnit = static_cast<float>(height) / (2 * camera.orthographicSize);
    float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;

    _items.clear();
    for (SpriteRenderer* r : SpriteRenderer::Live(scene)) {
        if (!r->sprite.Valid()) continue;
        Vector3 p = r->GetTransform()->Position();
        _items.push_back({r, r->sortingOrder, Vector3::Dot(p - camPos, forward), r->CreationSerial()});
    }
    // Lower sorting orders come first, then the farther sprites. The serial settles ties, because
    // std::sort may otherwise swap equal items from frame to frame.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.serial < b.serial;
    });

    // The camera's place maps to the middle of the screen: at 108 pixels per unit and a width of
    // 1920, a point 2 units to its right lands at x 1176.
    auto toScreen = [&](Vector3 world) {
        Vector3 local = toView * (world - camPos);
        return media::Vec2{halfW + local.x * pixelsPerUnit, halfH + local.y * pixelsPerUnit};
    };
    auto offScreen = [&](media::Vec2 c, float reach) {
        return c.x + reach < 0 || c.x - reach > static_cast<float>(width) || c.y + reach < 0 ||
               c.y - reach > static_cast<float>(height);
    };

    for (const Item& item : _items) {
        const SpriteRenderer& r = *item.renderer;
        const Transform* t = r.GetTransform();
        Vector3 scale = t->LossyScale();
        Vector2 size = r.WorldSize();
        float w = size.x * std::fabs(scale.x) * pixelsPerUnit;
        float h = size.y * std::fabs(scale.y) * pixelsPerUnit;
        media::Vec2 center = toScreen(t->Position());
        // Off-screen sprites are skipped; the half diagonal covers any turn.
        if (w <= 0 || h <= 0 || offScreen(center, 0.5f * std::sqrt(w * w + h * h))) continue;
        media::SpriteDraw d;
        d.position = center;
        d.size = {w, h};
        // The size above uses the absolute scale, so mirroring is carried by the sign here.
        d.scale = {scale.x < 0 ? -1.0f : 1.0f, scale.y < 0 ? -1.0f : 1.0f};
        // Rotation relative to the camera. For a turn about z alone, z and w of 0.7071 each give
        // 90 degrees.
        Quaternion q = toView * t->Rotation();
        // Most sprites are upright or turned about the view axis only.
        if (q.x == 0 && q.y == 0)
            d.rotation = q.z == 0 ? 0.0f : 2 * std::atan2(q.z, q.w) * Rad2Deg;
        else
            d.rotation = q.EulerAngles().z;
        d.tint = media::Color(Byte(r.color.r), Byte(r.color.g), Byte(r.color.b), Byte(r.color.a));
        out.Sprite(*r.sprite.atlas, r.sprite.id, d);
        ++_spritesDrawn;
    }

    for (const ParticleBurst* burst : ParticleBurst::Live(scene)) {
        if (!burst->sprite.Valid() || !burst->Alive()) continue;
        float t = burst->Progress();
        // Sparks shrink to 40 percent of their size by the end: a size of 0.3 is 0.21 units at
        // half life.
        float side = burst->size * (1 - 0.6f * t) * pixelsPerUnit;
        const Color& c = burst->color;
        media::Color tint(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * (1 - t)));
        if (side <= 0 || tint.a == 0) continue;
        // Gives back the seconds since the throw, so a spark's spin is in degrees per second.
        float age = t * burst->lifetime;
        for (const ParticleBurst::Spark& spark : burst->Sparks()) {
            media::SpriteDraw d;
            d.position = toScreen(spark.position);
            // A full side is more than the half diagonal of the square (about 0.71 of a side), so
            // a turned spark is not dropped too early.
            if (offScreen(d.position, side)) continue;
            d.size = {side, side};
            d.rotation = spark.spin * age;
            d.tint = tint;
            out.Sprite(*burst->sprite.atlas, burst->sprite.id, d);
        }
    }
}

}  // namespace eng
