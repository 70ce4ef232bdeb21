#pragma once
// The pass that turns the scene into a draw list each frame: world sprites through the main camera
// (orthographic), then the passes added to it (the UI canvases) in the order they were added.
// World sprites are ordered by sorting order, then by depth along the camera's view (farther
// first), then by creation. A steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/media/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

class Scene;
class Camera;

// Something drawn over the world.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Draw(Scene& scene, media::DrawList& list) = 0;
};

class SceneRenderer : public FrameRenderer {
public:
    media::Color clearColor = media::Color(24, 28, 48);
    // The camera the world is drawn through; null: the main camera (looked up again only when the
    // one found last is gone, disabled or inactive).
    Camera* camera = nullptr;

    void AddPass(RenderPass* pass);
    void RemovePass(RenderPass* pass);

    // Fills `out` with a frame of this size.
    void Build(Scene& scene, int width, int height, media::DrawList& out);
    // Builds the frame for the platform's screen into the renderer's own list and presents it.
    void Render(Scene& scene, Platform& platform) override;
    const media::DrawList& LastFrame() const { return _list; }
    // World sprites drawn in the last frame (after culling).
    int SpritesDrawn() const { return _spritesDrawn; }

private:
    struct Item {
        const SpriteRenderer* renderer;
        int sortingOrder;
        float depth;
        uint64_t serial;
    };
    void DrawWorld(Scene& scene, Camera& camera, int width, int height, media::DrawList& out);

    Camera* FindCamera(Scene& scene);

    std::vector<RenderPass*> _passes;
    Ref<Camera> _mainCamera;
    std::vector<Item> _items;
    media::DrawList _list;
    int _spritesDrawn = 0;
};

}  // namespace eng
