#pragma once
// Dear ImGui on the engine: a component that runs one ImGui frame per engine frame from the engine's
// input (pointer, wheel, keys, typed text), so any backend, the headless one included, drives the
// panels; and a render pass that turns ImGui's draw lists into the frame's draw list, so the backend
// draws them like any other triangles. One layer at a time owns the ImGui context.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/Atlas.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

class ImGuiLayer : public Component {
public:
    // Builds the panels of one frame, between ImGui's frame start and end.
    using Panel = std::function<void()>;

    // The font the panels are written in; ImGui's own font when the file cannot be read.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float fontSize = 16;

    // The live layer, or null.
    static ImGuiLayer* Current();

    // Panels run in the order added, once per frame while the layer is enabled.
    int AddPanel(Panel panel);
    void RemovePanel(int token);

    // Whether a panel window covered this screen point (pixels, origin bottom-left) in the last frame:
    // the pointer there belongs to the panels, not to the world below.
    bool Covers(Vector3 screen) const;
    // A text field has the keyboard: keys typed go to it, not to the game.
    bool TypingText() const;
    // Appends the last frame's panels to `list` (screen of the list's size).
    void AppendTo(media::DrawList& list) const;
    // Frames built so far.
    int Frames() const { return _frames; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        int token;
        Panel panel;
    };
    struct Area {
        float x0, y0, x1, y1;
    };
    void Feed();
    void BuildFont();

    std::vector<Entry> _panels;
    int _nextToken = 1;
    std::vector<Area> _windows;
    bool _typing = false;
    bool _owner = false;
    bool _built = false;
    int _frames = 0;
    media::Atlas _font;
    // Scratch for the conversion.
    mutable std::vector<media::Vertex> _vertices;
    mutable std::vector<int32_t> _indices;
};

// Draws the live layer's panels over everything else.
class ImGuiPass : public RenderPass {
public:
    void Draw(Scene& scene, media::DrawList& list) override;
};

}  // namespace eng
