#pragma once
// One frame of drawing, recorded by the engine and executed by a backend in submission order.
//
// Callers work in screen pixels with the origin at the bottom left, y up, angles in degrees
// counter-clockwise (the same space as the platform's input). The list stores vertices already
// turned into the backend's top-left space, and merges consecutive triangles that share an atlas
// into one batch, so a backend draws each batch with one call and nothing is allocated in a steady
// frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Atlas.h"
#include "engine/media/Image.h"

namespace media {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// Lower-left corner and size, in the caller's bottom-left space.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Same layout as the backend's vertex (position, colour, texture coordinate), so batches pass through
// without copying. `uv` is in fractions of the atlas sheet.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct SpriteDraw {
    // Where the pivot lands.
    Vec2 position;
    // Drawn size in pixels; 0 takes the sprite's own pixel size.
    Vec2 size{0, 0};
    // Multiplies the size; a negative factor mirrors.
    Vec2 scale{1, 1};
    float rotation = 0;
    // Fractions of the sprite from its lower-left corner.
    Vec2 pivot{0.5f, 0.5f};
    Color tint = Color::White();
    float alpha = 1;
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    // Font pixel size (line height is about 1.17 times this).
    float size = 32;
    // Colour of runs without a colour tag; its alpha and `alpha` fade the whole text.
    Color color = Color::White();
    float alpha = 1;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool bold = false;
    // Whether colour tags are read; when false the text is shown as it stands.
    bool rich = true;
    // Lines longer than this many pixels wrap at spaces; 0 never wraps.
    float wrapWidth = 0;
};

enum class DrawKind : uint8_t { Triangles, Text, Clip };

struct DrawCommand {
    DrawKind kind = DrawKind::Triangles;
    // Triangles: the atlas the uv refer to, or null for plain colour.
    const Atlas* atlas = nullptr;
    // Triangles: range in Indices(). Text: index in Texts(). Clip: index in Clips(), or -1 for none.
    int32_t first = 0;
    int32_t count = 0;
};

struct TextDraw {
    std::string text;
    // Anchor point in the backend's top-left space; the alignment says which point of the text box it is.
    Vec2 anchor;
    TextStyle style;
};

// Clip rectangle in the backend's top-left space, whole pixels.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class DrawList {
public:
    // Starts a frame for a target of this size, dropping the previous frame's commands but keeping
    // their storage.
    void Begin(int width, int height, Color clear = Color(24, 28, 48));

    void Sprite(const Atlas& atlas, SpriteId id, const SpriteDraw& draw);
    // A 9-slice panel: the sprite's border keeps its pixel size, the middle stretches over `dest`.
    // Borders shrink in proportion when `dest` is smaller than they are.
    void NineSlice(const Atlas& atlas, SpriteId id, const Rect& dest, Color tint = Color::White());
    // A filled convex polygon, points in either winding.
    void Polygon(std::span<const Vec2> points, Color color);
    void FillRect(const Rect& rect, Color color);
    // A filled flat-topped hexagon by its centre and corner radius.
    void Hexagon(Vec2 center, float radius, Color color);
    // Free triangles with per-vertex colour; `atlas` makes them textured by the vertices' uv.
    // Indices outside `vertices` refuse the whole call with a warning.
    void Triangles(std::span<const Vertex> vertices, std::span<const int32_t> indices,
                   const Atlas* atlas = nullptr);
    void Text(std::string_view text, Vec2 anchor, const TextStyle& style);
    // Everything until the matching PopClip is cut to `rect` (and to any outer clip).
    void PushClip(const Rect& rect);
    void PopClip();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color ClearColor() const { return _clear; }
    std::span<const DrawCommand> Commands() const { return _commands; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int32_t> Indices() const { return _indices; }
    std::span<const TextDraw> Texts() const { return {_texts.data(), _textCount}; }
    std::span<const ClipRect> Clips() const { return _clips; }
    // True when `other` draws exactly the same: a backend need not draw an unchanged frame again.
    bool SameAs(const DrawList& other) const;

private:
    // Top-left space of the target.
    Vec2 Flip(Vec2 p) const { return {p.x, static_cast<float>(_height) - p.y}; }
    // Makes room for triangles on `atlas`, continuing the last batch when it uses the same one.
    void BeginBatch(const Atlas* atlas, int indexCount);
    void Quad(const Vec2 corners[4], Color color, const Atlas* atlas, const SpriteRect& src);
    void EmitClip();

    int _width = 0;
    int _height = 0;
    Color _clear = Color(24, 28, 48);
    std::vector<DrawCommand> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int32_t> _indices;
    // Text entries are reused across frames so their strings keep their capacity.
    std::vector<TextDraw> _texts;
    size_t _textCount = 0;
    std::vector<ClipRect> _clips;
    std::vector<ClipRect> _clipStack;
};

}  // namespace media
