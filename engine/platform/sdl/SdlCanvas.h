#pragma once
// Executes draw lists on an SDL renderer in submission order.
//
// On a hardware renderer each batch is one geometry call on the uploaded atlas sheet. On the
// software renderer (headless runs, tests, the benchmark) scaled, tinted and turned blits are slow,
// so the canvas draws into the window surface itself: every upright or turned sprite quad comes from
// a copy already scaled, turned and tinted to its final pixels, kept while it is drawn, and text
// blocks are rasterised once; each frame is then plain alpha blending. Free triangles still go
// through the renderer's geometry.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/DrawList.h"
#include "engine/media/SpriteRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class SdlText;

// Cache figures: a steady frame rasterises nothing new.
struct CanvasStats {
    uint64_t textRasters = 0;
    uint64_t spriteRasters = 0;
    size_t cachedTexts = 0;
    size_t cachedSprites = 0;
};

class SdlCanvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const SdlText& text);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Draws the list into the output rectangle (x, y, width, height in output pixels), scaled when the
    // list was built for another size.
    void Draw(const media::DrawList& list, int x, int y, int width, int height);
    CanvasStats Stats() const { return {_textRasters, _spriteRasters, _texts.size(), _sprites.size()}; }

private:
    // Premultiplied ARGB pixels, top row first, with each row's spans of opaque and of partly
    // transparent pixels (fully transparent ones are skipped): opaque spans are copied whole.
    struct Span {
        uint16_t x = 0;
        uint16_t length = 0;
        bool opaque = false;
    };
    struct Pixels {
        std::vector<uint32_t> data;
        int width = 0;
        int height = 0;
        std::vector<Span> spans;
        // Row r's spans are spans[rowStart[r]] up to spans[rowStart[r + 1]].
        std::vector<uint32_t> rowStart;
        // Every row is the first, which alone is kept: a stretched plain colour, such as a popup's
        // dimming over the whole screen, takes one row instead of megabytes.
        bool oneRow = false;
        size_t Row(int y) const { return oneRow ? 0 : static_cast<size_t>(y); }
        size_t Bytes() const {
            return data.size() * sizeof(uint32_t) + spans.size() * sizeof(Span) +
                   rowStart.size() * sizeof(uint32_t);
        }
        void FindSpans();
        // The raster's pixels, with their spans found.
        void Take(media::Raster raster);
    };
    struct CachedText {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        Pixels pixels;
        uint64_t lastFrame = 0;
    };
    struct SpriteKey {
        uint32_t atlas = 0;
        int x = 0, y = 0, width = 0, height = 0;
        // Upright quads: the drawn size in pixels.
        int drawWidth = 0, drawHeight = 0;
        uint32_t tint = 0;
        // Turned or mirrored quads: the two edge vectors in quarter pixels.
        int e1x = 0, e1y = 0, e2x = 0, e2y = 0;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        size_t operator()(const SpriteKey& k) const;
    };
    struct CachedSprite {
        Pixels pixels;
        uint64_t lastFrame = 0;
        // How many frames drew it.
        uint32_t frames = 1;
        void Use(uint64_t frame) {
            if (frame != lastFrame) ++frames;
            lastFrame = frame;
        }
    };
    // The window surface while the canvas draws into it directly.
    struct Direct {
        uint32_t* pixels = nullptr;
        int pitch = 0;
        // Viewport origin and the current clip, in surface pixels.
        int originX = 0, originY = 0;
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    };

    SDL_Texture* AtlasTexture(const media::Atlas& atlas);
    CachedText* Text(const media::TextDraw& t);
    const Pixels& ScaledSprite(const media::Atlas& atlas, const SpriteKey& key);
    const Pixels& TurnedSprite(const media::Atlas& atlas, const SpriteKey& key);
    bool BeginDirect(int x, int y, int width, int height);
    // Textured quads from cached copies; with no atlas, one-colour upright quads as plain fills.
    void DrawBatchDirect(const media::DrawList& list, const media::DrawCommand& cmd);
    // Blends one straight-alpha colour over a rectangle of the viewport.
    void FillDirect(int x0, int y0, int x1, int y1, media::Color color);
    void DrawTextCommand(const media::TextDraw& t, bool direct);
    // Blends premultiplied pixels with their top-left corner at (x, y) of the viewport, faded by `alpha`.
    void Blit(const Pixels& src, int x, int y, uint8_t alpha);
    void SetDirectClip(const media::ClipRect* clip, int viewWidth, int viewHeight);
    void DropStale();

    SDL_Renderer* _renderer;
    const SdlText& _text;
    bool _software = false;
    Direct _direct;
    std::unordered_map<uint32_t, SDL_Texture*> _atlases;
    std::unordered_map<std::string, CachedText> _texts;
    std::unordered_map<SpriteKey, CachedSprite, SpriteKeyHash> _sprites;
    size_t _spriteBytes = 0;
    // Reused key buffer: looking up a cached text allocates nothing.
    std::string _key;
    // One row of a fill's colour, blended row after row.
    std::vector<uint32_t> _fillRow;
    uint64_t _frame = 0;
    uint64_t _textRasters = 0;
    uint64_t _spriteRasters = 0;
};

}  // namespace eng
