#include "engine/platform/sdl/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlText.h"

namespace eng {

// The list's vertices go to SDL as they are; this holds only while both layouts agree.
static_assert(sizeof(media::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(media::Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(media::Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(media::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Text and scaled sprites not drawn for this many frames are freed.
constexpr uint64_t kTextKeepFrames = 120;
constexpr size_t kTextCacheLimit = 1024;

// Bilinear sample of a sprite rectangle, clamped to it so neighbours never bleed in; adds the
// premultiplied colour and the alpha to acc.
void SampleSprite(const media::Image& sheet, int rx, int ry, int rw, int rh, float sx, float sy, float acc[4]) {
    sx = std::clamp(sx - 0.5f, 0.0f, static_cast<float>(rw - 1));
    sy = std::clamp(sy - 0.5f, 0.0f, static_cast<float>(rh - 1));
    int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
    int x1 = std::min(x0 + 1, rw - 1), y1 = std::min(y0 + 1, rh - 1);
    float ax = sx - x0, ay = sy - y0;
    const media::Color c[4] = {sheet.At(rx + x0, ry + y0), sheet.At(rx + x1, ry + y0), sheet.At(rx + x0, ry + y1),
                               sheet.At(rx + x1, ry + y1)};
    const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    for (int i = 0; i < 4; ++i) {
        float a = c[i].a * w[i];
        acc[0] += c[i].r * a;
        acc[1] += c[i].g * a;
        acc[2] += c[i].b * a;
        acc[3] += a;
    }
}

// Straight-alpha ARGB from premultiplied sums over `samples` samples, with the tint applied.
uint32_t ResolvePixel(const float acc[4], int samples, uint32_t tint) {
    float a = acc[3] / samples;
    if (a <= 0) return 0;
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    const float tr = (tint >> 24 & 0xFF) / 255.0f, tg = (tint >> 16 & 0xFF) / 255.0f;
    const float tb = (tint >> 8 & 0xFF) / 255.0f, ta = (tint & 0xFF) / 255.0f;
    return ch(a * ta) << 24 | ch(acc[0] / acc[3] * tr) << 16 | ch(acc[1] / acc[3] * tg) << 8 | ch(acc[2] / acc[3] * tb);
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SdlText& text) : _renderer(renderer), _text(text) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

size_t SdlCanvas::SpriteKeyHash::operator()(const SpriteKey& k) const {
    size_t h = k.atlas;
    for (int v : {k.x, k.y, k.width, k.height, k.drawWidth, k.drawHeight, k.e1x, k.e1y, k.e2x, k.e2y})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<uint32_t>(v));
    return h * 1000003u ^ k.tint;
}

SdlCanvas::~SdlCanvas() {
    for (auto& [id, tex] : _atlases) SDL_DestroyTexture(tex);
    for (auto& [key, t] : _texts)
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    for (auto& [key, s] : _sprites)
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SdlCanvas::ScaledSprite(const media::Atlas& atlas, const SpriteKey& key) {
    auto it = _sprites.find(key);
    if (it != _sprites.end()) {
        it->second.lastFrame = _frame;
        return it->second.texture;
    }
    ++_spriteRasterCount;
    // Each target pixel averages a grid of bilinear samples over its footprint on the sheet, in
    // premultiplied alpha, so downscaled edges stay smooth and no dark fringe appears.
    const media::Image& sheet = atlas.Sheet();
    const int dw = key.drawWidth, dh = key.drawHeight;
    const float fx = static_cast<float>(key.width) / dw, fy = static_cast<float>(key.height) / dh;
    const int nx = std::max(1, static_cast<int>(std::ceil(fx))), ny = std::max(1, static_cast<int>(std::ceil(fy)));
    std::vector<uint32_t> pixels(static_cast<size_t>(dw) * dh);
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    SampleSprite(sheet, key.x, key.y, key.width, key.height, (x + (i + 0.5f) / nx) * fx,
                                 (y + (j + 0.5f) / ny) * fy, acc);
            pixels[static_cast<size_t>(y) * dw + x] = ResolvePixel(acc, nx * ny, key.tint);
        }
    }
    // The window surface's own channel order keeps the blit on its fast path.
    SDL_Texture* tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, dw, dh);
    if (tex != nullptr) {
        SDL_UpdateTexture(tex, nullptr, pixels.data(), dw * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    _sprites.emplace(key, CachedSprite{tex, _frame});
    return tex;
}

SDL_Texture* SdlCanvas::TurnedSprite(const media::Atlas& atlas, SpriteKey& key) {
    auto it = _sprites.find(key);
    if (it != _sprites.end()) {
        it->second.lastFrame = _frame;
        key.drawWidth = it->second.width;
        key.drawHeight = it->second.height;
        return it->second.texture;
    }
    ++_spriteRasterCount;
    const float e1x = key.e1x / 4.0f, e1y = key.e1y / 4.0f, e2x = key.e2x / 4.0f, e2y = key.e2y / 4.0f;
    const float det = e1x * e2y - e2x * e1y;
    const int w = static_cast<int>(std::ceil(std::fabs(e1x) + std::fabs(e2x))) + 2;
    const int h = static_cast<int>(std::ceil(std::fabs(e1y) + std::fabs(e2y))) + 2;
    CachedSprite entry{nullptr, _frame, w, h};
    if (std::fabs(det) > 1e-3f && w <= 4096 && h <= 4096) {
        const media::Image& sheet = atlas.Sheet();
        // Enough samples per pixel for the scale, at least 2 x 2 so the turned edges are smooth.
        const float scale = std::max(key.width / std::hypot(e1x, e1y), key.height / std::hypot(e2x, e2y));
        const int n = std::clamp(static_cast<int>(std::ceil(scale)), 2, 8);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float acc[4] = {0, 0, 0, 0};
                for (int j = 0; j < n; ++j) {
                    for (int i = 0; i < n; ++i) {
                        // Offset from the lower-left corner, solved for the quad's own (s, t).
                        float qx = x + (i + 0.5f) / n - w / 2.0f + (e1x + e2x) / 2;
                        float qy = y + (j + 0.5f) / n - h / 2.0f + (e1y + e2y) / 2;
                        float s = (qx * e2y - e2x * qy) / det;
                        float t = (e1x * qy - qx * e1y) / det;
                        if (s < 0 || s > 1 || t < 0 || t > 1) continue;
                        SampleSprite(sheet, key.x, key.y, key.width, key.height, s * key.width, (1 - t) * key.height,
                                     acc);
                    }
                }
                pixels[static_cast<size_t>(y) * w + x] = ResolvePixel(acc, n * n, key.tint);
            }
        }
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (entry.texture != nullptr) {
            SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), w * 4);
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    _sprites.emplace(key, entry);
    key.drawWidth = w;
    key.drawHeight = h;
    return entry.texture;
}

void SdlCanvas::DrawBatchSoftware(const media::DrawList& list, const media::DrawCommand& cmd, SDL_Texture* sheet) {
    const media::Vertex* v = list.Vertices().data();
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(v);
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const int32_t* idx = list.Indices().data();
    const float sheetW = static_cast<float>(cmd.atlas->Sheet().Width());
    const float sheetH = static_cast<float>(cmd.atlas->Sheet().Height());
    int runStart = cmd.first;
    const int end = cmd.first + cmd.count;
    auto flush = [&](int upTo) {
        if (upTo > runStart) SDL_RenderGeometry(_renderer, sheet, sdlVertices, vertexCount, idx + runStart, upTo - runStart);
    };
    int i = cmd.first;
    while (i < end) {
        // An upright quad as the list writes it: corners lower-left, lower-right, upper-right, upper-left.
        if (i + 6 <= end) {
            const int32_t b = idx[i];
            const bool pattern = idx[i + 1] == b + 1 && idx[i + 2] == b + 2 && idx[i + 3] == b &&
                                 idx[i + 4] == b + 2 && idx[i + 5] == b + 3;
            if (pattern) {
                const media::Vertex& ll = v[b];
                const media::Vertex& lr = v[b + 1];
                const media::Vertex& ur = v[b + 2];
                const media::Vertex& ul = v[b + 3];
                const bool upright = ll.position.y == lr.position.y && lr.position.x == ur.position.x &&
                                     ur.position.y == ul.position.y && ul.position.x == ll.position.x &&
                                     ll.position.x < lr.position.x && ul.position.y < ll.position.y &&
                                     ll.uv.x < lr.uv.x && ul.uv.y < ll.uv.y && ll.uv.x == ul.uv.x &&
                                     lr.uv.x == ur.uv.x && ll.uv.y == lr.uv.y && ul.uv.y == ur.uv.y;
                const bool oneColor = ll.color == lr.color && ll.color == ur.color && ll.color == ul.color;
                if (upright && oneColor) {
                    flush(i);
                    runStart = i + 6;
                    i += 6;
                    if (ll.color.a == 0) continue;
                    const int x0 = static_cast<int>(std::lround(ul.position.x));
                    const int y0 = static_cast<int>(std::lround(ul.position.y));
                    const int x1 = static_cast<int>(std::lround(lr.position.x));
                    const int y1 = static_cast<int>(std::lround(lr.position.y));
                    if (x1 <= x0 || y1 <= y0) continue;
                    SpriteKey key;
                    key.atlas = cmd.atlas->Id();
                    key.x = static_cast<int>(std::lround(ul.uv.x * sheetW));
                    key.y = static_cast<int>(std::lround(ul.uv.y * sheetH));
                    key.width = static_cast<int>(std::lround(lr.uv.x * sheetW)) - key.x;
                    key.height = static_cast<int>(std::lround(lr.uv.y * sheetH)) - key.y;
                    key.drawWidth = x1 - x0;
                    key.drawHeight = y1 - y0;
                    key.tint = static_cast<uint32_t>(ll.color.r) << 24 | static_cast<uint32_t>(ll.color.g) << 16 |
                               static_cast<uint32_t>(ll.color.b) << 8 | ll.color.a;
                    if (key.width <= 0 || key.height <= 0) continue;
                    if (SDL_Texture* tex = ScaledSprite(*cmd.atlas, key)) {
                        SDL_Rect dst{x0, y0, key.drawWidth, key.drawHeight};
                        SDL_RenderCopy(_renderer, tex, nullptr, &dst);
                    }
                    continue;
                }
                const float ex = (lr.position.x - ll.position.x) - (ur.position.x - ul.position.x);
                const float ey = (lr.position.y - ll.position.y) - (ur.position.y - ul.position.y);
                const bool parallelogram = std::fabs(ex) < 0.01f && std::fabs(ey) < 0.01f;
                const bool uvRect = ll.uv.x == ul.uv.x && lr.uv.x == ur.uv.x && ll.uv.y == lr.uv.y &&
                                    ul.uv.y == ur.uv.y && ll.uv.x < lr.uv.x && ul.uv.y < ll.uv.y;
                if (parallelogram && uvRect && oneColor) {
                    flush(i);
                    runStart = i + 6;
                    i += 6;
                    if (ll.color.a == 0) continue;
                    SpriteKey key;
                    key.atlas = cmd.atlas->Id();
                    key.x = static_cast<int>(std::lround(ul.uv.x * sheetW));
                    key.y = static_cast<int>(std::lround(ul.uv.y * sheetH));
                    key.width = static_cast<int>(std::lround(lr.uv.x * sheetW)) - key.x;
                    key.height = static_cast<int>(std::lround(lr.uv.y * sheetH)) - key.y;
                    key.tint = static_cast<uint32_t>(ll.color.r) << 24 | static_cast<uint32_t>(ll.color.g) << 16 |
                               static_cast<uint32_t>(ll.color.b) << 8 | ll.color.a;
                    key.e1x = static_cast<int>(std::lround((lr.position.x - ll.position.x) * 4));
                    key.e1y = static_cast<int>(std::lround((lr.position.y - ll.position.y) * 4));
                    key.e2x = static_cast<int>(std::lround((ul.position.x - ll.position.x) * 4));
                    key.e2y = static_cast<int>(std::lround((ul.position.y - ll.position.y) * 4));
                    if (key.width <= 0 || key.height <= 0) continue;
                    if (SDL_Texture* tex = TurnedSprite(*cmd.atlas, key)) {
                        const float cx = (ll.position.x + ur.position.x) / 2, cy = (ll.position.y + ur.position.y) / 2;
                        SDL_Rect dst{static_cast<int>(std::lround(cx - key.drawWidth / 2.0f)),
                                     static_cast<int>(std::lround(cy - key.drawHeight / 2.0f)), key.drawWidth,
                                     key.drawHeight};
                        SDL_RenderCopy(_renderer, tex, nullptr, &dst);
                    }
                    continue;
                }
            }
        }
        i += 3;
    }
    flush(end);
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
            // The window surface's own channel order keeps the blit on its fast path.
            SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            entry.texture = SDL_CreateTextureFromSurface(_renderer, native != nullptr ? native : surface);
            if (native != nullptr) SDL_FreeSurface(native);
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

void SdlCanvas::DropStale() {
    auto drop = [this](auto& cache) {
        bool full = cache.size() > kTextCacheLimit;
        for (auto it = cache.begin(); it != cache.end();) {
            uint64_t age = _frame - it->second.lastFrame;
            if (age > kTextKeepFrames || (full && age > 0)) {
                if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(_texts);
    drop(_sprites);
}

void SdlCanvas::Draw(const media::DrawList& list, int x, int y, int width, int height) {
    ++_frame;
    SDL_Rect viewport{x, y, width, height};
    SDL_RenderSetViewport(_renderer, &viewport);
    float sx = list.Width() > 0 ? static_cast<float>(width) / list.Width() : 1.0f;
    float sy = list.Height() > 0 ? static_cast<float>(height) / list.Height() : 1.0f;
    SDL_RenderSetScale(_renderer, sx, sy);
    _unscaled = sx == 1.0f && sy == 1.0f;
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
                if (_software && _unscaled && tex != nullptr) {
                    DrawBatchSoftware(list, cmd, tex);
                    break;
                }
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
                // Only a real change of alpha is passed on: the software renderer re-plans its blit on each.
                uint8_t alphaMod = static_cast<uint8_t>(std::lround(alpha));
                uint8_t current = 255;
                SDL_GetTextureAlphaMod(cached->texture, &current);
                if (current != alphaMod) SDL_SetTextureAlphaMod(cached->texture, alphaMod);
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
    if (_frame % 60 == 0 || _texts.size() > kTextCacheLimit || _sprites.size() > kTextCacheLimit) DropStale();
}

}  // namespace eng
