#pragma once
// Executes draw lists on an SDL renderer: one geometry call per batch, atlas sheets uploaded once,
// text blocks rasterised once and kept while they are drawn.
//
// On the software renderer, scaled and tinted blits are slow, so an upright sprite quad is drawn from
// a copy already scaled to its pixel size with its tint applied, kept while it is drawn; the blit is
// then a plain alpha blend. Turned quads and plain triangles still go through geometry.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/media/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    CanvasStats Stats() const { return {_rasterCount, _spriteRasterCount, _texts.size(), _sprites.size()}; }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };
    struct SpriteKey {
        uint32_t atlas = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int drawWidth = 0, drawHeight = 0;
        uint32_t tint = 0;
        // Turned or mirrored quads: the two edge vectors in quarter pixels (0 for upright quads).
        int e1x = 0, e1y = 0, e2x = 0, e2y = 0;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        size_t operator()(const SpriteKey& k) const;
    };
    struct CachedSprite {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
        int width = 0;
        int height = 0;
    };
    SDL_Texture* AtlasTexture(const media::Atlas& atlas);
    const CachedText* Text(const media::TextDraw& t);
    SDL_Texture* ScaledSprite(const media::Atlas& atlas, const SpriteKey& key);
    // A turned or mirrored quad drawn into its bounding box (drawWidth x drawHeight), centred on the quad.
    SDL_Texture* TurnedSprite(const media::Atlas& atlas, SpriteKey& key);
    // Software path for one textured batch: upright quads blit from the scaled copies, the rest in runs
    // of geometry, in the list's order.
    void DrawBatchSoftware(const media::DrawList& list, const media::DrawCommand& cmd, SDL_Texture* sheet);
    void DropStale();

    SDL_Renderer* _renderer;
    const SdlText& _text;
    std::unordered_map<uint32_t, SDL_Texture*> _atlases;
    std::unordered_map<std::string, CachedText> _texts;
    std::unordered_map<SpriteKey, CachedSprite, SpriteKeyHash> _sprites;
    bool _software = false;
    // True while the list is drawn at its own size (no render scale), which the scaled copies need.
    bool _unscaled = true;
    // Reused key buffer: looking up a cached text allocates nothing.
    std::string _key;
    uint64_t _frame = 0;
    uint64_t _rasterCount = 0;
    uint64_t _spriteRasterCount = 0;
};

}  // namespace eng
