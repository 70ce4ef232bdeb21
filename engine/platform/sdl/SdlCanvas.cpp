#include "engine/platform/sdl/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlText.h"

namespace eng {

// The list's vertices go to SDL as they are; this holds only while both layouts agree.
static_assert(sizeof(media::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(media::Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(media::Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(media::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Text not drawn for this many frames is freed.
constexpr uint64_t kTextKeepFrames = 120;
constexpr size_t kTextCacheLimit = 1024;

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SdlText& text) : _renderer(renderer), _text(text) {}

SdlCanvas::~SdlCanvas() {
    for (auto& [id, tex] : _atlases) SDL_DestroyTexture(tex);
    for (auto& [key, t] : _texts)
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
}

SDL_Texture* SdlCanvas::AtlasTexture(const media::Atlas& atlas) {
    auto it = _atlases.find(atlas.Id());
    if (it != _atlases.end()) return it->second;
    const media::Image& sheet = atlas.Sheet();
    SDL_Texture* tex = nullptr;
    if (!sheet.Empty()) {
        tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sheet.Width(),
                                sheet.Height());
    }
    if (tex == nullptr) {
        Log::Error(std::string("Draw: the atlas sheet could not be uploaded: ") + SDL_GetError());
    } else {
        SDL_UpdateTexture(tex, nullptr, sheet.Data(), sheet.Width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    _atlases.emplace(atlas.Id(), tex);
    return tex;
}

const SdlCanvas::CachedText* SdlCanvas::Text(const media::TextDraw& t) {
    const media::TextStyle& s = t.style;
    _key.assign(t.text);
    _key.push_back('\0');
    AppendBytes(_key, s.size);
    AppendBytes(_key, s.color.r);
    AppendBytes(_key, s.color.g);
    AppendBytes(_key, s.color.b);
    AppendBytes(_key, s.align);
    AppendBytes(_key, s.bold);
    AppendBytes(_key, s.rich);
    AppendBytes(_key, s.wrapWidth);
    auto it = _texts.find(_key);
    if (it == _texts.end()) {
        CachedText entry;
        if (SDL_Surface* surface = _text.Render(t.text, s)) {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        ++_rasterCount;
        it = _texts.emplace(_key, entry).first;
    }
    it->second.lastFrame = _frame;
    return &it->second;
}

void SdlCanvas::DropStaleTexts() {
    bool full = _texts.size() > kTextCacheLimit;
    for (auto it = _texts.begin(); it != _texts.end();) {
        uint64_t age = _frame - it->second.lastFrame;
        if (age > kTextKeepFrames || (full && age > 0)) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlCanvas::Draw(const media::DrawList& list, int x, int y, int width, int height) {
    ++_frame;
    SDL_Rect viewport{x, y, width, height};
    SDL_RenderSetViewport(_renderer, &viewport);
    float sx = list.Width() > 0 ? static_cast<float>(width) / list.Width() : 1.0f;
    float sy = list.Height() > 0 ? static_cast<float>(height) / list.Height() : 1.0f;
    SDL_RenderSetScale(_renderer, sx, sy);
    SDL_RenderSetClipRect(_renderer, nullptr);
    media::Color clear = list.ClearColor();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_Rect all{0, 0, list.Width(), list.Height()};
    SDL_RenderFillRect(_renderer, &all);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const int32_t* indices = list.Indices().data();
    bool clippedAway = false;
    for (const media::DrawCommand& cmd : list.Commands()) {
        switch (cmd.kind) {
            case media::DrawKind::Triangles: {
                if (clippedAway || cmd.count <= 0) break;
                SDL_Texture* tex = cmd.atlas != nullptr ? AtlasTexture(*cmd.atlas) : nullptr;
                if (cmd.atlas != nullptr && tex == nullptr) break;
                SDL_RenderGeometry(_renderer, tex, vertices, vertexCount, indices + cmd.first, cmd.count);
                break;
            }
            case media::DrawKind::Text: {
                if (clippedAway) break;
                const media::TextDraw& t = list.Texts()[static_cast<size_t>(cmd.first)];
                const CachedText* cached = Text(t);
                if (cached->texture == nullptr) break;
                float w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
                float left = t.anchor.x, top = t.anchor.y;
                if (t.style.align == media::HAlign::Center) left -= w / 2;
                if (t.style.align == media::HAlign::Right) left -= w;
                if (t.style.valign == media::VAlign::Middle) top -= h / 2;
                if (t.style.valign == media::VAlign::Bottom) top -= h;
                // Whole pixels keep the glyphs as sharp as they were rasterised.
                SDL_FRect dst{std::round(left), std::round(top), w, h};
                float alpha = std::clamp(t.style.alpha, 0.0f, 1.0f) * t.style.color.a;
                SDL_SetTextureAlphaMod(cached->texture, static_cast<uint8_t>(std::lround(alpha)));
                SDL_RenderCopyF(_renderer, cached->texture, nullptr, &dst);
                break;
            }
            case media::DrawKind::Clip: {
                if (cmd.first < 0) {
                    clippedAway = false;
                    SDL_RenderSetClipRect(_renderer, nullptr);
                } else {
                    const media::ClipRect& c = list.Clips()[static_cast<size_t>(cmd.first)];
                    clippedAway = c.width <= 0 || c.height <= 0;
                    SDL_Rect r{c.x, c.y, c.width, c.height};
                    if (!clippedAway) SDL_RenderSetClipRect(_renderer, &r);
                }
                break;
            }
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    if (_frame % 60 == 0 || _texts.size() > kTextCacheLimit) DropStaleTexts();
}

}  // namespace eng
