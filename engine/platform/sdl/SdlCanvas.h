#pragma once
// Executes draw lists on an SDL renderer: one geometry call per batch, atlas sheets uploaded once,
// text blocks rasterised once and kept while they are drawn.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/media/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlText;

class SdlCanvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const SdlText& text);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Draws the list into the output rectangle (x, y, width, height in output pixels), scaled when the
    // list was built for another size.
    void Draw(const media::DrawList& list, int x, int y, int width, int height);
    size_t CachedTextCount() const { return _texts.size(); }
    // How many text blocks were rasterised since start; a steady frame adds none.
    uint64_t TextRasterCount() const { return _rasterCount; }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* AtlasTexture(const media::Atlas& atlas);
    const CachedText* Text(const media::TextDraw& t);
    void DropStaleTexts();

    SDL_Renderer* _renderer;
    const SdlText& _text;
    std::unordered_map<uint32_t, SDL_Texture*> _atlases;
    std::unordered_map<std::string, CachedText> _texts;
    // Reused key buffer: looking up a cached text allocates nothing.
    std::string _key;
    uint64_t _frame = 0;
    uint64_t _rasterCount = 0;
};

}  // namespace eng
