#pragma once
// A sprite as game code holds it: one named rectangle of an atlas, and the world sprite component
// that shows one in the scene.
#include <span>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/Atlas.h"

namespace eng {

class Scene;

struct Sprite {
    const media::Atlas* atlas = nullptr;
    media::SpriteId id = media::NoSprite;
    // Sheet pixels per world unit; a 100-pixel sprite is one unit wide in the world.
    float pixelsPerUnit = 100.0f;

    bool Valid() const { return atlas && atlas->Valid(id); }
    std::string_view Name() const {
        return Valid() ? std::string_view(atlas->Sprite(id).name) : std::string_view();
    }
    // Size in sheet pixels.
    Vector2 PixelSize() const {
        if (!Valid()) return {};
        const auto& r = atlas->Sprite(id).rect;
        return {static_cast<float>(r.width), static_cast<float>(r.height)};
    }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.atlas == b.atlas && a.id == b.id; }
};

// Draws a sprite at its object's world placement. World sprites are ordered by sortingOrder, then by
// depth (farther from the camera first).
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    // Draw size in world units; zero means the sprite's pixel size over pixelsPerUnit.
    Vector2 size{};

    Vector2 WorldSize() const {
        if (size.x != 0 || size.y != 0) return size;
        Vector2 px = sprite.PixelSize();
        return {px.x / sprite.pixelsPerUnit, px.y / sprite.pixelsPerUnit};
    }

    // Every renderer of `scene` that is active and enabled, in no particular order (the drawing
    // pass sorts them).
    static std::span<SpriteRenderer* const> Live(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
