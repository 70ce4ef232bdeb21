/*
 * Draws a media::DrawList through an SDL renderer, or writes straight into the window surface when
 * the software renderer is in use and the list needs no scaling. Draw sets the viewport and scale,
 * asks BeginDirect whether the direct route is possible, clears, then walks the commands in order.
 * On the direct route, quads become blits of cached premultiplied copies or plain fills, and other
 * triangles go to the renderer with a flush, so both kinds of writing land in submission order.
 * The text and sprite caches are stamped with _frame as they are used, and DropStale trims them
 * after drawing, so references into them hold during a frame.
 */
#include "engine/platform/sdl/SdlCanvas.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlText.h"

namespace eng {

// The list's vertices go to SDL as they are; this holds only while both layouts agree.
static_assert(sizeof(media::Vertex) == sizeof(SDL_Vertex));
// Equal sizes would not notice two members that had changed places, so each offset is checked as
// well.
static_assert(offsetof(media::Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(media::Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(media::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Text and sprite copies not drawn for this many frames are freed.
constexpr uint64_t kKeepFrames = 120;
// Counts entries, separately for texts and for sprites. Passing it also makes Draw run DropStale
// at once instead of waiting for the next 60th frame.
constexpr size_t kCacheLimit = 1024;
// Turned sprites are many and large; past this many bytes only what the last frame drew is kept.
constexpr size_t kSpriteBytesLimit = size_t{4} << 20;
// A quad whose copy would be wider or taller than this is cached with empty pixels, which Blit
// skips.
constexpr int kMaxCopySide = 4096;

// Appends the raw bytes of the value, so T must have no padding: padding bytes could differ
// between equal values and miss the cache. Text passes style fields one at a time for this reason.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Red ends up in the top byte and alpha in the lowest, unlike the ARGB pixel words: (255, 128, 0,
// 255) gives 0xFF8000FF.
uint32_t PackTint(media::Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

// dst = src + dst * (1 - src alpha), two channels per multiply; the window stays opaque.
inline uint32_t BlendPremultiplied(uint32_t dst, uint32_t src) {
    // Adding 128 and then the value's own high byte before the shift gives a rounded division by
    // 255. With dst 200 and ia 127: 25400 + 128 = 25528, plus 99 is 25627, and >> 8 gives 100. The
    // largest lane sum, 65025 + 128 + 254, stays below 65536, so red and blue cannot carry into
    // each other.
    uint32_t ia = 255 - (src >> 24);
    uint32_t rb = (dst & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = (dst & 0x0000FF00u) * ia + 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    // The plain sum relies on src being premultiplied: a channel is at most alpha and the scaled
    // dst at most 255 - alpha, so no channel passes 255. Straight-alpha input would carry into its
    // neighbour.
    return ((src & 0x00FFFFFFu) + rb + g) | 0xFF000000u;
}

// Straight-alpha channels to one premultiplied ARGB word.
inline uint32_t Premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Adding 127 rounds to nearest, so 200 at alpha 128 gives 25727 / 255 = 100. The result never
    // exceeds a, which BlendPremultiplied depends on.
    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | pm(r) << 16 | pm(g) << 8 | pm(b);
}

// Scales alpha along with the colours, so the pixel stays premultiplied: 0xFF804020 faded by 128
// becomes 0x80402010. Alpha and green are shifted down first so their products fit in 32 bits.
inline uint32_t Fade(uint32_t p, uint32_t alpha) {
    uint32_t rb = (p & 0x00FF00FFu) * alpha + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * alpha + 0x00800080u;
    ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return ag << 8 | rb;
}
#if defined(__SSE2__)
// x * y / 255, rounded, on eight 16-bit lanes.
inline __m128i MulDiv255(__m128i x, __m128i y) {
    // The same rounding as the scalar code, so pixels match whichever loop blends them. With
    // inputs up to 255 the sum fits an unsigned 16-bit lane, hence the logical shifts.
    __m128i p = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), 8);
}
// Each pixel's alpha copied into its four channel lanes (two pixels per register).
inline __m128i SpreadAlpha(__m128i px16) {
    // An ARGB word lies in memory as B, G, R, A, so after widening alpha is lane 3 of each group
    // of four. One shuffle serves the low pixel, the other the high one.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

// Blends n premultiplied pixels over the row, faded by alpha (255: as they are).
void BlendRow(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    // Shared by both loops: the vector loop takes groups of four and the scalar one finishes. For
    // n = 10 that is eight pixels and then two; without SSE2 the scalar loop does the whole row.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255),
                  fade = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        // Unaligned loads, because a span may start at any pixel.
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i slo = _mm_unpacklo_epi8(src, zero), shi = _mm_unpackhi_epi8(src, zero);
        // The fade must come before SpreadAlpha below, so that the destination is weighted by the
        // faded alpha and not by the original one.
        if (alpha != 255) {
            slo = MulDiv255(slo, fade);
            shi = MulDiv255(shi, fade);
        }
        __m128i dlo = _mm_unpacklo_epi8(dst, zero), dhi = _mm_unpackhi_epi8(dst, zero);
        dlo = _mm_add_epi16(slo, MulDiv255(dlo, _mm_sub_epi16(full, SpreadAlpha(slo))));
        dhi = _mm_add_epi16(shi, MulDiv255(dhi, _mm_sub_epi16(full, SpreadAlpha(shi))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(dlo, dhi), opaque));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPremultiplied(d[i], alpha == 255 ? s[i] : Fade(s[i], alpha));
}
}  // namespace

// FindSpans reads the pixels, the size and oneRow, so it has to run after they are all set.
void SdlCanvas::Pixels::Take(media::Raster raster) {
    data = std::move(raster.data);
    width = raster.width;
    height = raster.height;
    oneRow = raster.oneRow;
    FindSpans();
}

// Splits each stored row into runs of opaque and of partly transparent pixels. Alphas 0, 0, 255,
// 255, 128, 0 give the spans {2, 2, opaque} and {4, 1, not opaque}. It must run again whenever
// data changes, since Blit draws nothing outside the spans.
void SdlCanvas::Pixels::FindSpans() {
    spans.clear();
    const int rows = oneRow ? std::min(height, 1) : height;
    rowStart.assign(static_cast<size_t>(rows) + 1, 0);
    for (int y = 0; y < rows; ++y) {
        rowStart[static_cast<size_t>(y)] = static_cast<uint32_t>(spans.size());
        const uint32_t* row = data.data() + static_cast<size_t>(y) * width;
        int x = 0;
        while (x < width) {
            uint32_t a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            bool opaque = a == 255;
            int start = x;
            // A span's length is 16 bits wide, so a longer run is split into several spans of the
            // same kind.
            while (x < width && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == opaque && x - start < 65535)
                ++x;
            spans.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start), opaque});
        }
    }
    // The closing entry lets Blit read rowStart[row + 1] for the last row too.
    rowStart[static_cast<size_t>(rows)] = static_cast<uint32_t>(spans.size());
}

// Neither the renderer nor the text object is owned, and both are used for as long as the canvas
// draws. If the info query fails, _software stays false and drawing goes through the renderer.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SdlText& text) : _renderer(renderer), _text(text) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The textures belong to the renderer, so the canvas must be destroyed before it. A null atlas
// entry marks a failed upload.
SdlCanvas::~SdlCanvas() {
    for (auto& [id, tex] : _atlases)
        if (tex != nullptr) SDL_DestroyTexture(tex);
    for (auto& [key, t] : _texts) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
        if (t.surface != nullptr) SDL_FreeSurface(t.surface);
    }
}

// Multiplying between fields makes their order count, so 10 by 20 and 20 by 10 hash differently.
// Equality compares the whole key, so a field missing here would cost collisions, not wrong
// sprites.
size_t SdlCanvas::SpriteKeyHash::operator()(const SpriteKey& k) const {
    size_t h = k.atlas;
    for (int v : {k.x, k.y, k.width, k.height, k.drawWidth, k.drawHeight, k.e1x, k.e1y, k.e2x, k.e2y})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<uint32_t>(v));
    return h * 1000003u ^ k.tint;
}

// Uploads a sheet once per atlas id and keeps it until the canvas goes. A failure is stored as
// null, so it is logged once and not tried again each frame; callers must check for null.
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

// Builds the key from the text, a zero byte and the style fields listed below. The style's alpha,
// the colour's alpha and valign are left out because DrawTextCommand applies them when placing the
// block, so a fading text keeps one entry. A null surface is cached too, which spares a new
// attempt each frame.
SdlCanvas::CachedText* SdlCanvas::Text(const media::TextDraw& t) {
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
        entry.surface = _text.Render(t.text, s);
        ++_textRasters;
        it = _texts.emplace(_key, std::move(entry)).first;
    }
    // This stamp protects the entry from DropStale at the end of the frame. The returned pointer
    // survives later insertions, because unordered_map does not move its elements.
    it->second.lastFrame = _frame;
    return &it->second;
}

// The key must hold everything that shapes the pixels, since a hit returns the copy without
// looking at the sheet. The reference stays good until DropStale erases the entry.
const SdlCanvas::Pixels& SdlCanvas::ScaledSprite(const media::Atlas& atlas, const SpriteKey& key) {
    auto it = _sprites.find(key);
    if (it != _sprites.end()) {
        it->second.Use(_frame);
        return it->second.pixels;
    }
    ++_spriteRasters;
    CachedSprite entry;
    entry.lastFrame = _frame;
    if (key.drawWidth <= kMaxCopySide && key.drawHeight <= kMaxCopySide) {
        entry.pixels.Take(media::RasterScaled(atlas.Sheet(), {key.x, key.y, key.width, key.height}, key.drawWidth,
                                              key.drawHeight, key.tint));
    }
    // The same Bytes() is subtracted on eviction, so cached pixels must not change after this
    // point or the total drifts.
    _spriteBytes += entry.pixels.Bytes();
    return _sprites.emplace(key, std::move(entry)).first->second.pixels;
}

// Shares _sprites with ScaledSprite without clashes: upright keys have a positive drawWidth, while
// turned keys leave it at zero and fill in the edge vectors.
const SdlCanvas::Pixels& SdlCanvas::TurnedSprite(const media::Atlas& atlas, const SpriteKey& key) {
    auto it = _sprites.find(key);
    if (it != _sprites.end()) {
        it->second.Use(_frame);
        return it->second.pixels;
    }
    ++_spriteRasters;
    CachedSprite entry;
    entry.lastFrame = _frame;
    // The copy is two pixels wider and taller than the turned quad.
    const int w = static_cast<int>(std::ceil((std::abs(key.e1x) + std::abs(key.e2x)) / 4.0f)) + 2;
    // The box around a parallelogram is the sum of its edges' absolute components, here in quarter
    // pixels. A 40 by 20 sprite given a quarter turn has edges (0, 160) and (80, 0), so w is 22
    // and h is 42.
    const int h = static_cast<int>(std::ceil((std::abs(key.e1y) + std::abs(key.e2y)) / 4.0f)) + 2;
    if (w <= kMaxCopySide && h <= kMaxCopySide) {
        entry.pixels.Take(media::RasterTurned(atlas.Sheet(), {key.x, key.y, key.width, key.height}, key.e1x,
                                              key.e1y, key.e2x, key.e2y, key.tint));
    }
    _spriteBytes += entry.pixels.Bytes();
    return _sprites.emplace(key, std::move(entry)).first->second.pixels;
}

// Fills _direct and returns true when the canvas may write the window's pixels itself; on false
// Draw uses the renderer. It is asked again for each Draw because the window surface can be
// replaced, for example on a resize.
bool SdlCanvas::BeginDirect(int x, int y, int width, int height) {
    if (!_software || SDL_GetRenderTarget(_renderer) != nullptr) return false;
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || SDL_MUSTLOCK(surface)) return false;
    Uint32 format = surface->format->format;
    // Both formats keep red, green and blue in the low 24 bits of the word, in the order the blend
    // functions write them.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    // The rectangle must lie wholly on the surface: Draw's clear writes its rows without clipping,
    // and SetDirectClip limits later drawing to this rectangle only.
    if (x < 0 || y < 0 || x + width > surface->w || y + height > surface->h) return false;
    // Whatever the renderer still holds must land before the canvas writes pixels itself.
    SDL_RenderFlush(_renderer);
    _direct.pixels = static_cast<uint32_t*>(surface->pixels);
    // SDL gives the pitch in bytes; the canvas steps in 32-bit pixels.
    _direct.pitch = surface->pitch / 4;
    _direct.originX = x;
    _direct.originY = y;
    SetDirectClip(nullptr, width, height);
    return true;
}

// Intersects the clip with the view and moves it to surface coordinates; null means the whole
// view. In an 800 wide view a clip at x 700, 200 wide, becomes 700 to 800.
void SdlCanvas::SetDirectClip(const media::ClipRect* clip, int viewWidth, int viewHeight) {
    int x0 = 0, y0 = 0, x1 = viewWidth, y1 = viewHeight;
    if (clip != nullptr) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->width);
        y1 = std::min(y1, clip->y + clip->height);
    }
    _direct.clipX0 = _direct.originX + x0;
    _direct.clipY0 = _direct.originY + y0;
    // A clip beyond the view would end before it starts: x 900 in an 800 wide view gives x0 900
    // and x1 800. Raising the end to the start makes it plainly empty.
    _direct.clipX1 = _direct.originX + std::max(x0, x1);
    _direct.clipY1 = _direct.originY + std::max(y0, y1);
}

void SdlCanvas::Blit(const Pixels& src, int x, int y, uint8_t alpha) {
    if (src.data.empty() || alpha == 0) return;
    const int left = _direct.originX + x, top = _direct.originY + y;
    const int x0 = std::max(left, _direct.clipX0), x1 = std::min(left + src.width, _direct.clipX1);
    const int y0 = std::max(top, _direct.clipY0), y1 = std::min(top + src.height, _direct.clipY1);
    if (x0 >= x1 || y0 >= y1) return;
    // The visible columns counted from the source's left edge. A 32 wide copy at left -10 with the
    // clip starting at 0 shows columns 10 to 32, so a span covering 4 to 24 is cut to 10 to 24.
    const int spanX0 = x0 - left, spanX1 = x1 - left;
    for (int yy = y0; yy < y1; ++yy) {
        const size_t row = src.Row(yy - top);
        uint32_t* d = _direct.pixels + static_cast<size_t>(yy) * _direct.pitch + left;
        const uint32_t* s = src.data.data() + row * src.width;
        for (uint32_t k = src.rowStart[row]; k < src.rowStart[row + 1]; ++k) {
            const Span& span = src.spans[k];
            const int from = std::max<int>(span.x, spanX0), to = std::min<int>(span.x + span.length, spanX1);
            if (from >= to) continue;
            // Copying is right only when nothing shows through: a fade makes even opaque pixels
            // translucent, so those spans are blended.
            if (span.opaque && alpha == 255) {
                std::memcpy(d + from, s + from, static_cast<size_t>(to - from) * sizeof(uint32_t));
            } else {
                BlendRow(d + from, s + from, to - from, alpha);
            }
        }
    }
}

// Scans the batch's indices for quads it can draw itself. Indices from runStart up to i have been
// passed over but not drawn; flush sends them to the renderer before a recognised quad is handled,
// which keeps the overlap order of the list.
void SdlCanvas::DrawBatchDirect(const media::DrawList& list, const media::DrawCommand& cmd) {
    const media::Vertex* v = list.Vertices().data();
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(v);
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const int32_t* idx = list.Indices().data();
    const float sheetW = cmd.atlas != nullptr ? static_cast<float>(cmd.atlas->Sheet().Width()) : 1.0f;
    const float sheetH = cmd.atlas != nullptr ? static_cast<float>(cmd.atlas->Sheet().Height()) : 1.0f;
    int runStart = cmd.first;
    const int end = cmd.first + cmd.count;
    auto flush = [&](int upTo) {
        if (upTo <= runStart) return;
        // The sheet goes to the renderer only for what is not copied from cached sprites: a run of
        // sprites alone never needs the renderer's copy of it (megabytes).
        SDL_Texture* sheet = cmd.atlas != nullptr ? AtlasTexture(*cmd.atlas) : nullptr;
        if (cmd.atlas != nullptr && sheet == nullptr) return;
        SDL_RenderGeometry(_renderer, sheet, sdlVertices, vertexCount, idx + runStart, upTo - runStart);
        // SDL may queue geometry. Without this flush it could land after, and so on top of, the
        // pixels written directly next.
        SDL_RenderFlush(_renderer);
    };
    int i = cmd.first;
    while (i < end) {
        // A sprite quad as the list writes it: corners lower-left, lower-right, upper-right, upper-left.
        const int32_t b = idx[i];
        // Two triangles sharing a diagonal, such as 8, 9, 10, 8, 10, 11. The bounds test comes
        // first so that no index past the batch is read.
        const bool pattern = i + 6 <= end && idx[i + 1] == b + 1 && idx[i + 2] == b + 2 && idx[i + 3] == b &&
                             idx[i + 4] == b + 2 && idx[i + 5] == b + 3;
        if (!pattern) {
            // Steps over one triangle and leaves runStart alone, so it joins the pending run for
            // the renderer.
            i += 3;
            continue;
        }
        const media::Vertex& ll = v[b];
        const media::Vertex& lr = v[b + 1];
        const media::Vertex& ur = v[b + 2];
        const media::Vertex& ul = v[b + 3];
        const bool oneColor = ll.color == lr.color && ll.color == ur.color && ll.color == ul.color;
        // The bottom edge minus the top edge; both parts are zero when the corners form a
        // parallelogram. The test below allows a hundredth of a pixel for float error.
        const float ex = (lr.position.x - ll.position.x) - (ur.position.x - ul.position.x);
        const float ey = (lr.position.y - ll.position.y) - (ur.position.y - ul.position.y);
        const bool parallelogram = std::fabs(ex) < 0.01f && std::fabs(ey) < 0.01f;
        // Y grows downwards, so the upper corners have the smaller y. Mirrored quads fail the
        // order tests and, when textured, take the turned path.
        const bool upright = ll.position.y == lr.position.y && ul.position.x == ll.position.x &&
                             ll.position.x < lr.position.x && ul.position.y < ll.position.y;
        if (cmd.atlas == nullptr) {
            if (!oneColor || !parallelogram || !upright) {
                i += 6;
                continue;
            }
            flush(i);
            i += 6;
            runStart = i;
            FillDirect(static_cast<int>(std::lround(ul.position.x)),
                       static_cast<int>(std::lround(ul.position.y)),
                       static_cast<int>(std::lround(lr.position.x)),
                       static_cast<int>(std::lround(lr.position.y)), ll.color);
            continue;
        }
        // The cached copies come from an unflipped, axis-aligned rectangle of the sheet, so other
        // texture mappings are left to the renderer.
        const bool uvRect = ll.uv.x == ul.uv.x && lr.uv.x == ur.uv.x && ll.uv.y == lr.uv.y &&
                            ul.uv.y == ur.uv.y && ll.uv.x < lr.uv.x && ul.uv.y < ll.uv.y;
        if (!oneColor || !uvRect || !parallelogram) {
            i += 6;
            continue;
        }
        flush(i);
        i += 6;
        // Moving runStart past the quad marks it as handled, so the early exits below drop it
        // instead of passing it to the renderer.
        runStart = i;
        if (ll.color.a == 0) continue;
        SpriteKey key;
        key.atlas = cmd.atlas->Id();
        // Texture coordinates run from 0 to 1: 0.25 on a 512 wide sheet is texel 128.
        key.x = static_cast<int>(std::lround(ul.uv.x * sheetW));
        key.y = static_cast<int>(std::lround(ul.uv.y * sheetH));
        key.width = static_cast<int>(std::lround(lr.uv.x * sheetW)) - key.x;
        key.height = static_cast<int>(std::lround(lr.uv.y * sheetH)) - key.y;
        // Alpha is applied while blending, so fades and pulses reuse one copy.
        key.tint = PackTint(ll.color.WithAlpha(255));
        const uint8_t alpha = ll.color.a;
        if (key.width <= 0 || key.height <= 0) continue;
        if (upright) {
            // Edges are rounded rather than sizes, so neighbours stay joined: 10.4 to 20.6 and
            // 20.6 to 30.8 become 10 to 21 and 21 to 31.
            const int x0 = static_cast<int>(std::lround(ul.position.x));
            const int y0 = static_cast<int>(std::lround(ul.position.y));
            key.drawWidth = static_cast<int>(std::lround(lr.position.x)) - x0;
            key.drawHeight = static_cast<int>(std::lround(lr.position.y)) - y0;
            if (key.drawWidth <= 0 || key.drawHeight <= 0) continue;
            Blit(ScaledSprite(*cmd.atlas, key), x0, y0, alpha);
            continue;
        }
        // Quarter-pixel steps let nearly equal turns share a copy: an edge of 12.3 pixels is
        // stored as 49, that is 12.25.
        key.e1x = static_cast<int>(std::lround((lr.position.x - ll.position.x) * 4));
        key.e1y = static_cast<int>(std::lround((lr.position.y - ll.position.y) * 4));
        key.e2x = static_cast<int>(std::lround((ul.position.x - ll.position.x) * 4));
        key.e2y = static_cast<int>(std::lround((ul.position.y - ll.position.y) * 4));
        const Pixels& turned = TurnedSprite(*cmd.atlas, key);
        // The midpoint of a diagonal is the quad's centre. Placing the copy by its own size around
        // that point accounts for its extra border.
        const float cx = (ll.position.x + ur.position.x) / 2, cy = (ll.position.y + ur.position.y) / 2;
        Blit(turned, static_cast<int>(std::lround(cx - turned.width / 2.0f)),
             static_cast<int>(std::lround(cy - turned.height / 2.0f)), alpha);
    }
    // Sends whatever is still pending; a batch with no recognised quads goes out here as one call.
    flush(end);
}

// The corners are in viewport pixels, with x1 and y1 exclusive. Clipping happens before the row
// buffer is sized, so n never exceeds the clip's width.
void SdlCanvas::FillDirect(int x0, int y0, int x1, int y1, media::Color color) {
    if (color.a == 0) return;
    x0 = std::max(x0 + _direct.originX, _direct.clipX0);
    x1 = std::min(x1 + _direct.originX, _direct.clipX1);
    y0 = std::max(y0 + _direct.originY, _direct.clipY0);
    y1 = std::min(y1 + _direct.originY, _direct.clipY1);
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t px = Premultiplied(color.r, color.g, color.b, color.a);
    const int n = x1 - x0;
    if (color.a == 255) {
        for (int y = y0; y < y1; ++y)
            std::fill_n(_direct.pixels + static_cast<size_t>(y) * _direct.pitch + x0, n, px);
        return;
    }
    // The buffer only grows, so later fills up to this width allocate nothing.
    if (_fillRow.size() < static_cast<size_t>(n)) _fillRow.resize(static_cast<size_t>(n));
    std::fill_n(_fillRow.begin(), n, px);
    for (int y = y0; y < y1; ++y)
        BlendRow(_direct.pixels + static_cast<size_t>(y) * _direct.pitch + x0, _fillRow.data(), n, 255);
}

// Places the cached block around its anchor and draws it by one of two routes. The converted
// pixels and the texture are each made on first need and kept with the entry.
void SdlCanvas::DrawTextCommand(const media::TextDraw& t, bool direct) {
    CachedText* cached = Text(t);
    if (cached->surface == nullptr) return;
    const int w = cached->surface->w, h = cached->surface->h;
    float left = t.anchor.x, top = t.anchor.y;
    if (t.style.align == media::HAlign::Center) left -= w / 2.0f;
    if (t.style.align == media::HAlign::Right) left -= static_cast<float>(w);
    if (t.style.valign == media::VAlign::Middle) top -= h / 2.0f;
    if (t.style.valign == media::VAlign::Bottom) top -= static_cast<float>(h);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
    // The style's and the colour's alpha are combined here: 0.5 of 255 is 127.5, which rounds to
    // 128.
    const auto alpha = static_cast<uint8_t>(
        std::lround(std::clamp(t.style.alpha, 0.0f, 1.0f) * static_cast<float>(t.style.color.a)));
    if (direct) {
        if (cached->pixels.data.empty()) {
            // Straight RGBA bytes to premultiplied ARGB words.
            cached->pixels = {std::vector<uint32_t>(static_cast<size_t>(w) * h), w, h, {}, {}};
            // Rows are found through the surface's pitch, which may be larger than w * 4.
            for (int row = 0; row < h; ++row) {
                const auto* p =
                    static_cast<const uint8_t*>(cached->surface->pixels) + row * cached->surface->pitch;
                for (int col = 0; col < w; ++col, p += 4) {
                    cached->pixels.data[static_cast<size_t>(row) * w + col] =
                        Premultiplied(p[0], p[1], p[2], p[3]);
                }
            }
            cached->pixels.FindSpans();
        }
        Blit(cached->pixels, x, y, alpha);
        return;
    }
    if (cached->texture == nullptr) {
        cached->texture = SDL_CreateTextureFromSurface(_renderer, cached->surface);
        if (cached->texture == nullptr) return;
        SDL_SetTextureBlendMode(cached->texture, SDL_BLENDMODE_BLEND);
    }
    // Set on each draw, because texts that differ only in alpha share this texture.
    SDL_SetTextureAlphaMod(cached->texture, alpha);
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(_renderer, cached->texture, nullptr, &dst);
}

// Must run after drawing, when entries used in this frame have age 0 and are kept. With too many
// texts, those not drawn in this frame go whatever their age.
void SdlCanvas::DropStale() {
    const bool textsFull = _texts.size() > kCacheLimit;
    for (auto it = _texts.begin(); it != _texts.end();) {
        uint64_t age = _frame - it->second.lastFrame;
        if (age > kKeepFrames || (textsFull && age > 0)) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            if (it->second.surface != nullptr) SDL_FreeSurface(it->second.surface);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        // A one-row copy costs a row to keep but a whole raster to make again: a popup's dimming
        // comes back without a slow frame.
        if (_frame - it->second.lastFrame > kKeepFrames && !it->second.pixels.oneRow) {
            _spriteBytes -= it->second.pixels.Bytes();
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
    if (_sprites.size() <= kCacheLimit && _spriteBytes <= kSpriteBytesLimit) return;
    // Past a limit, copies go until three quarters of it is left: first those drawn in one frame
    // only (sparks turned a new way every frame), then those drawn longest ago, never what this frame
    // draws. The popup's and the board's copies, drawn again and again, outlive a burst of sparks.
    std::vector<std::unordered_map<SpriteKey, CachedSprite, SpriteKeyHash>::iterator> old;
    for (auto it = _sprites.begin(); it != _sprites.end(); ++it)
        if (it->second.lastFrame != _frame) old.push_back(it);
    // With A drawn in one frame, last in 50, B in five frames, last in 10, and C in one frame,
    // last in 40, the order is C, A, B.
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) {
        const bool onceA = a->second.frames == 1, onceB = b->second.frames == 1;
        if (onceA != onceB) return onceA;
        return a->second.lastFrame < b->second.lastFrame;
    });
    for (const auto& it : old) {
        // Both limits must be met: at most 768 entries and 3 MiB. Stopping well below the trigger
        // keeps a busy scene from trimming again each frame. Erasing one entry leaves the other
        // stored iterators valid.
        if (_sprites.size() <= kCacheLimit * 3 / 4 && _spriteBytes <= kSpriteBytesLimit / 4 * 3) break;
        _spriteBytes -= it->second.pixels.Bytes();
        _sprites.erase(it);
    }
}

void SdlCanvas::Draw(const media::DrawList& list, int x, int y, int width, int height) {
    // Advanced before anything is drawn, because the caches stamp their entries with it and
    // DropStale measures age from it.
    ++_frame;
    SDL_Rect viewport{x, y, width, height};
    SDL_RenderSetViewport(_renderer, &viewport);
    float sx = list.Width() > 0 ? static_cast<float>(width) / list.Width() : 1.0f;
    float sy = list.Height() > 0 ? static_cast<float>(height) / list.Height() : 1.0f;
    SDL_RenderSetScale(_renderer, sx, sy);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The direct route takes list coordinates as pixels, so it needs a scale of exactly 1.
    // BeginDirect comes last because it flushes the renderer and sets up _direct.
    const bool direct = sx == 1.0f && sy == 1.0f && BeginDirect(x, y, width, height);

    const media::Color clear = list.ClearColor();
    if (direct) {
        const uint32_t fill = 0xFF000000u | static_cast<uint32_t>(clear.r) << 16 |
                              static_cast<uint32_t>(clear.g) << 8 | clear.b;
        for (int row = 0; row < height; ++row)
            std::fill_n(_direct.pixels + static_cast<size_t>(y + row) * _direct.pitch + x, width, fill);
    } else {
        // The clear replaces what was there, so blending is off for it. It is turned back on
        // below, because geometry without a texture uses the renderer's own blend mode.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_Rect all{0, 0, list.Width(), list.Height()};
        SDL_RenderFillRect(_renderer, &all);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const int32_t* indices = list.Indices().data();
    // Set while the current clip is empty: triangles and texts are skipped until the next clip
    // command, and the empty rectangle is not passed to SDL.
    bool clippedAway = false;
    for (const media::DrawCommand& cmd : list.Commands()) {
        switch (cmd.kind) {
            case media::DrawKind::Triangles: {
                if (clippedAway || cmd.count <= 0) break;
                if (direct) {
                    DrawBatchDirect(list, cmd);
                    break;
                }
                SDL_Texture* tex = cmd.atlas != nullptr ? AtlasTexture(*cmd.atlas) : nullptr;
                if (cmd.atlas != nullptr && tex == nullptr) break;
                SDL_RenderGeometry(_renderer, tex, vertices, vertexCount, indices + cmd.first, cmd.count);
                if (direct) SDL_RenderFlush(_renderer);
                break;
            }
            case media::DrawKind::Text:
                if (!clippedAway) DrawTextCommand(list.Texts()[static_cast<size_t>(cmd.first)], direct);
                break;
            case media::DrawKind::Clip: {
                // A negative index means no clip, which opens the whole view again.
                const media::ClipRect* c =
                    cmd.first < 0 ? nullptr : &list.Clips()[static_cast<size_t>(cmd.first)];
                clippedAway = c != nullptr && (c->width <= 0 || c->height <= 0);
                if (c == nullptr) {
                    SDL_RenderSetClipRect(_renderer, nullptr);
                } else if (!clippedAway) {
                    SDL_Rect r{c->x, c->y, c->width, c->height};
                    SDL_RenderSetClipRect(_renderer, &r);
                }
                // Both clips are kept in step, because a direct batch may still send some
                // triangles through the renderer.
                if (direct) SetDirectClip(c, width, height);
                break;
            }
        }
    }
    // Leaves the renderer without clip, scale or viewport, so later drawing by others starts from
    // the defaults.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    // The regular scan runs every 60 frames, so an unused text goes 121 to 180 frames after its
    // last draw if no limit is passed.
    if (_frame % 60 == 0 || _texts.size() > kCacheLimit || _sprites.size() > kCacheLimit ||
        _spriteBytes > kSpriteBytesLimit)
        DropStale();
}

}  // namespace eng
