#include "engine/media/SpriteRaster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace media {
namespace {

// The sheet's pixels as words; a sprite rectangle reaching past the sheet reads transparent black
// there, as Image::At does.
class Sheet {
public:
    Sheet(const Image& image, SheetRect rect)
        : _pixels(image.Data()),
          _width(image.Width()),
          _checked(rect.x < 0 || rect.y < 0 || rect.x + rect.width > image.Width() ||
                   rect.y + rect.height > image.Height()),
          _height(image.Height()) {}
    uint32_t At(int x, int y) const {
        if (_checked && (x < 0 || y < 0 || x >= _width || y >= _height)) return 0;
        uint32_t word;
        std::memcpy(&word, _pixels + static_cast<size_t>(y) * _width + x, sizeof word);
        return word;
    }

private:
    const Color* _pixels;
    int _width;
    bool _checked;
    int _height;
};

// One bilinear sample's place along an axis: the two neighbouring sheet pixels and the weight of
// the second (`far`) and of the first (`near`, 1 - far).
struct Tap {
    int first = 0, second = 0;
    float far = 0, near = 1;
};

// The place of a sample at `s` sheet pixels from the rectangle's edge, clamped into it.
inline Tap TapAt(float s, int start, int length) {
    s = std::clamp(s - 0.5f, 0.0f, static_cast<float>(length - 1));
    const int i0 = static_cast<int>(s);
    const int i1 = std::min(i0 + 1, length - 1);
    const float f = s - static_cast<float>(i0);
    return {start + i0, start + i1, f, 1 - f};
}

// Sums of premultiplied colour (red, green, blue) and alpha over a pixel's samples.
struct Sums {
#if defined(__SSE2__)
    __m128 v = _mm_setzero_ps();
#else
    float v[4] = {0, 0, 0, 0};
#endif
};

// Adds one sheet pixel of weight w: each colour channel times (alpha times w), and alpha times w.
inline void AddTap(Sums& acc, uint32_t word, float w) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i p = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero), zero);
    const __m128 c = _mm_cvtepi32_ps(p);
    const __m128 a = _mm_mul_ps(_mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(w));
    // (red, green, blue, 1): the alpha lane adds alpha times w itself.
    const __m128 rgbOne = _mm_or_ps(_mm_and_ps(c, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))),
                                    _mm_set_ps(1.0f, 0.0f, 0.0f, 0.0f));
    acc.v = _mm_add_ps(acc.v, _mm_mul_ps(rgbOne, a));
#else
    const float a = static_cast<float>(word >> 24) * w;
    acc.v[0] += static_cast<float>(word & 0xFF) * a;
    acc.v[1] += static_cast<float>(word >> 8 & 0xFF) * a;
    acc.v[2] += static_cast<float>(word >> 16 & 0xFF) * a;
    acc.v[3] += a;
#endif
}

inline void Sample(const Sheet& sheet, const Tap& tx, const Tap& ty, Sums& acc) {
    AddTap(acc, sheet.At(tx.first, ty.first), tx.near * ty.near);
    AddTap(acc, sheet.At(tx.second, ty.first), tx.far * ty.near);
    AddTap(acc, sheet.At(tx.first, ty.second), tx.near * ty.far);
    AddTap(acc, sheet.At(tx.second, ty.second), tx.far * ty.far);
}

// A channel value rounded half away from zero and held to 0..255 (exact for every float: the sum
// in double loses nothing).
inline uint32_t Channel(float v) {
    if (!(v > 0)) return 0;
    const double r = static_cast<double>(v) + 0.5;
    return r >= 255 ? 255u : static_cast<uint32_t>(r);
}

// Turns a pixel's sums over a fixed number of samples into premultiplied ARGB, tinted.
class Resolver {
public:
    Resolver(uint32_t tint, int samples)
        : _tr((tint >> 24 & 0xFF) / 255.0f),
          _tg((tint >> 16 & 0xFF) / 255.0f),
          _tb((tint >> 8 & 0xFF) / 255.0f),
          _ta((tint & 0xFF) / 255.0f),
          _samples(static_cast<float>(samples)),
          // The sums hold colour times alpha (0..255 each), so sum / samples / 255 is the
          // premultiplied colour.
          _k(_ta / (255.0f * static_cast<float>(samples))) {}

    uint32_t operator()(const Sums& sums) const {
        float acc[4];
#if defined(__SSE2__)
        _mm_storeu_ps(acc, sums.v);
#else
        std::copy(sums.v, sums.v + 4, acc);
#endif
        if (acc[3] <= 0) return 0;
        const uint32_t a = Channel(acc[3] / _samples * _ta);
        const uint32_t r = std::min(Channel(acc[0] * _k * _tr), a);
        const uint32_t g = std::min(Channel(acc[1] * _k * _tg), a);
        const uint32_t b = std::min(Channel(acc[2] * _k * _tb), a);
        return a << 24 | r << 16 | g << 8 | b;
    }

private:
    float _tr, _tg, _tb, _ta, _samples, _k;
};

// The rectangle's pixels as floats, ready to be weighted: a turned copy takes many samples of each.
class FloatSprite {
public:
    FloatSprite(const Sheet& sheet, SheetRect rect) : _width(rect.width) {
        _pixels.resize(static_cast<size_t>(rect.width) * rect.height);
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const uint32_t word = sheet.At(rect.x + x, rect.y + y);
                Pixel& p = _pixels[static_cast<size_t>(y) * rect.width + x];
                p.colour[0] = static_cast<float>(word & 0xFF);
                p.colour[1] = static_cast<float>(word >> 8 & 0xFF);
                p.colour[2] = static_cast<float>(word >> 16 & 0xFF);
                p.colour[3] = 1;
                p.alpha = static_cast<float>(word >> 24);
            }
    }
    // As Sample over the sheet, with taps counted from the rectangle's corner.
    void Sample(const Tap& tx, const Tap& ty, Sums& acc) const {
        Add(At(tx.first, ty.first), tx.near * ty.near, acc);
        Add(At(tx.second, ty.first), tx.far * ty.near, acc);
        Add(At(tx.first, ty.second), tx.near * ty.far, acc);
        Add(At(tx.second, ty.second), tx.far * ty.far, acc);
    }

private:
    // Red, green, blue and 1, then alpha.
    struct alignas(16) Pixel {
        float colour[4];
        float alpha;
    };
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    static void Add(const Pixel& p, float w, Sums& acc) {
#if defined(__SSE2__)
        const __m128 a = _mm_set1_ps(p.alpha * w);
        acc.v = _mm_add_ps(acc.v, _mm_mul_ps(_mm_load_ps(p.colour), a));
#else
        const float a = p.alpha * w;
        for (int i = 0; i < 4; ++i) acc.v[i] += p.colour[i] * a;
#endif
    }
    int _width;
    std::vector<Pixel> _pixels;
};

// The taps of every target pixel along one axis, `n` per pixel.
std::vector<Tap> AxisTaps(int start, int length, int target, int n) {
    const float scale = static_cast<float>(length) / static_cast<float>(target);
    std::vector<Tap> taps;
    taps.reserve(static_cast<size_t>(target) * static_cast<size_t>(n));
    for (int p = 0; p < target; ++p)
        for (int k = 0; k < n; ++k)
            taps.push_back(TapAt((static_cast<float>(p) + (static_cast<float>(k) + 0.5f) / static_cast<float>(n)) * scale,
                                 start, length));
    return taps;
}

// Whether the rectangle is one colour whose channels are each 0 or 255 (white, say). Stretched, it
// then gives every row the same pixels: each sample's weights add up to 1 within a rounding error
// far below the half a unit that rounding to a channel value would need to change.
bool PlainExtremeColour(const Image& image, SheetRect rect) {
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > image.Width() || rect.y + rect.height > image.Height())
        return false;
    const Color first = image.At(rect.x, rect.y);
    for (uint8_t c : {first.r, first.g, first.b, first.a})
        if (c != 0 && c != 255) return false;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const Color* row = image.Data() + static_cast<size_t>(y) * image.Width() + rect.x;
        if (!std::all_of(row, row + rect.width, [first](Color c) { return c == first; })) return false;
    }
    return true;
}

}  // namespace

Raster RasterScaled(const Image& image, SheetRect rect, int drawWidth, int drawHeight, uint32_t tint) {
    const Sheet sheet(image, rect);
    const int nx = std::clamp(static_cast<int>(std::ceil(static_cast<float>(rect.width) / drawWidth)), 1, 8);
    const int ny = std::clamp(static_cast<int>(std::ceil(static_cast<float>(rect.height) / drawHeight)), 1, 8);
    // The sample places depend on the column alone or on the row alone: worked out once each.
    const std::vector<Tap> columns = AxisTaps(rect.x, rect.width, drawWidth, nx);
    const std::vector<Tap> rows = AxisTaps(rect.y, rect.height, drawHeight, ny);
    const Resolver resolve(tint, nx * ny);
    auto rasterRow = [&](int y, uint32_t* out) {
        const Tap* rowTaps = rows.data() + static_cast<size_t>(y) * ny;
        for (int x = 0; x < drawWidth; ++x) {
            const Tap* columnTaps = columns.data() + static_cast<size_t>(x) * nx;
            Sums acc;
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) Sample(sheet, columnTaps[i], rowTaps[j], acc);
            out[x] = resolve(acc);
        }
    };
    // Rows are kept whole only from the first that differs from the top one: a plain colour
    // stretched tall never holds more than two rows.
    const size_t rowLength = static_cast<size_t>(drawWidth);
    Raster raster{std::vector<uint32_t>(rowLength), drawWidth, drawHeight, true};
    rasterRow(0, raster.data.data());
    // A popup's dimming over the whole screen: one row made, not a screen of them.
    if (PlainExtremeColour(image, rect)) return raster;
    std::vector<uint32_t> row(rowLength);
    for (int y = 1; y < drawHeight; ++y) {
        uint32_t* out = row.data();
        if (!raster.oneRow) out = raster.data.data() + static_cast<size_t>(y) * rowLength;
        rasterRow(y, out);
        if (!raster.oneRow || std::equal(row.begin(), row.end(), raster.data.begin())) continue;
        std::vector<uint32_t>& data = raster.data;
        data.resize(rowLength * static_cast<size_t>(drawHeight));
        for (int above = 1; above < y; ++above)
            std::copy_n(data.begin(), rowLength, data.begin() + static_cast<long>(above * rowLength));
        std::copy(row.begin(), row.end(), data.begin() + static_cast<long>(y * rowLength));
        raster.oneRow = false;
    }
    return raster;
}

Raster RasterTurned(const Image& image, SheetRect rect, int qe1x, int qe1y, int qe2x, int qe2y, uint32_t tint) {
    const float e1x = qe1x / 4.0f, e1y = qe1y / 4.0f, e2x = qe2x / 4.0f, e2y = qe2y / 4.0f;
    const float det = e1x * e2y - e2x * e1y;
    const int w = static_cast<int>(std::ceil(std::fabs(e1x) + std::fabs(e2x))) + 2;
    const int h = static_cast<int>(std::ceil(std::fabs(e1y) + std::fabs(e2y))) + 2;
    Raster raster;
    if (!(std::fabs(det) > 1e-3f)) return raster;
    const FloatSprite sprite(Sheet(image, rect), rect);
    // Enough samples per pixel for the scale, at least 2 x 2 so the turned edges are smooth.
    const float scale = std::max(rect.width / std::hypot(e1x, e1y), rect.height / std::hypot(e2x, e2y));
    const int n = std::clamp(static_cast<int>(std::ceil(scale)), 2, 8);
    const Resolver resolve(tint, n * n);
    std::vector<float> offsets(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) offsets[static_cast<size_t>(i)] = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float halfW = static_cast<float>(w) / 2.0f, halfH = static_cast<float>(h) / 2.0f;
    const float midX = (e1x + e2x) / 2, midY = (e1y + e2y) / 2;
    const float sheetW = static_cast<float>(rect.width), sheetH = static_cast<float>(rect.height);
    raster = {std::vector<uint32_t>(static_cast<size_t>(w) * h), w, h, false};
    // The quad's own (s, t) at a point of the copy, in double: for telling pixels that lie wholly
    // outside the quad, whose samples would all be skipped.
    const double inverse = 1.0 / det;
    auto st = [&](double qx, double qy) {
        return std::pair{(qx * e2y - e2x * qy) * inverse, (e1x * qy - qx * e1y) * inverse};
    };
    // Far above the float rounding of the samples' own (s, t).
    constexpr double kMargin = 1e-3;
    auto outside = [&](int x, int y) {
        const double left = x - halfW + midX, bottom = y - halfH + midY;
        double sLow = 1e9, sHigh = -1e9, tLow = 1e9, tHigh = -1e9;
        for (const auto& [cx, cy] : {std::pair{left, bottom}, std::pair{left + 1, bottom}, std::pair{left, bottom + 1},
                                     std::pair{left + 1, bottom + 1}}) {
            const auto [cs, ct] = st(cx, cy);
            sLow = std::min(sLow, cs);
            sHigh = std::max(sHigh, cs);
            tLow = std::min(tLow, ct);
            tHigh = std::max(tHigh, ct);
        }
        return sHigh < -kMargin || sLow > 1 + kMargin || tHigh < -kMargin || tLow > 1 + kMargin;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (outside(x, y)) continue;
            Sums acc;
            bool any = false;
            for (int j = 0; j < n; ++j) {
                // Offset from the quad's first corner, solved for the quad's own (s, t).
                const float qy = static_cast<float>(y) + offsets[static_cast<size_t>(j)] - halfH + midY;
                for (int i = 0; i < n; ++i) {
                    const float qx = static_cast<float>(x) + offsets[static_cast<size_t>(i)] - halfW + midX;
                    const float s = (qx * e2y - e2x * qy) / det;
                    const float t = (e1x * qy - qx * e1y) / det;
                    if (s < 0 || s > 1 || t < 0 || t > 1) continue;
                    any = true;
                    sprite.Sample(TapAt(s * sheetW, 0, rect.width), TapAt((1 - t) * sheetH, 0, rect.height), acc);
                }
            }
            if (any) raster.data[static_cast<size_t>(y) * w + x] = resolve(acc);
        }
    }
    return raster;
}

}  // namespace media
