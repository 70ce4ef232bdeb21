#pragma once
// Draws the active canvases over the world: canvases by sorting order, each canvas's graphics in
// hierarchy order, faded by their canvas groups and cut by their masks.
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"

namespace eng {

class UIRenderPass : public RenderPass {
public:
    void Draw(Scene& scene, media::DrawList& list) override;
    // Graphics drawn in the last frame.
    int GraphicsDrawn() const { return _drawn; }

private:
    std::vector<Canvas*> _canvases;
    std::vector<UIElement> _elements;
    int _drawn = 0;
};

// The frame renderer of a game screen: the world, then the canvases.
class ScreenRenderer : public SceneRenderer {
public:
    ScreenRenderer() { AddPass(&ui); }
    UIRenderPass ui;
};

}  // namespace eng
