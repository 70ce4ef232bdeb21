/*
 * Compares the sprite rasteriser with a slow, plain reference, pixel for pixel. The reference
 * averages a grid of bilinear samples for each output pixel: one function adds a sample to four
 * running sums, another turns the sums into a tinted, packed pixel, and the scaled and turned
 * versions differ in where they place the samples. Both sides read the same generated sheet.
 * Because equality is exact, a change to the order of the float arithmetic here can break the
 * match.
 */
#include "engine/media/SpriteRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using media::Color;
using media::Image;
using media::SheetRect;

// The rasteriser as first written, a sample at a time through Image::At and std::lround: the fast
// one must give exactly its pixels, or screenshots of the same screen would change.
void ReferenceSample(const Image& sheet, int rx, int ry, int rw, int rh, float sx, float sy, float acc[4]) {
    // Pixel centres lie at halves, so 0.5 maps to column 0 exactly. Clamping to the rectangle
    // keeps neighbouring sprites on the sheet from bleeding in.
    sx = std::clamp(sx - 0.5f, 0.0f, static_cast<float>(rw - 1));
    sy = std::clamp(sy - 0.5f, 0.0f, static_cast<float>(rh - 1));
    int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
    // In the last column or row both neighbours are the same pixel, so nothing past the rectangle
    // is read.
    int x1 = std::min(x0 + 1, rw - 1), y1 = std::min(y0 + 1, rh - 1);
    float ax = sx - x0, ay = sy - y0;
    const Color c[4] = {sheet.At(rx + x0, ry + y0), sheet.At(rx + x1, ry + y0), sheet.At(rx + x0, ry + y1),
                        sheet.At(rx + x1, ry + y1)};
    const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    for (int i = 0; i < 4; ++i) {
        // Colours are weighted by alpha, so a fully transparent pixel adds none of its colour to a
        // soft edge. The colour sums thus run up to 255 * 255 a sample, the alpha sum up to 255.
        float a = c[i].a * w[i];
        acc[0] += c[i].r * a;
        acc[1] += c[i].g * a;
        acc[2] += c[i].b * a;
        acc[3] += a;
    }
}

// Turns the sums of all samples into one pixel with alpha in the top byte and colours already
// multiplied by it. The tint has another order: red in the top byte, alpha in the lowest.
uint32_t ReferenceResolve(const float acc[4], int samples, uint32_t tint) {
    if (acc[3] <= 0) return 0;
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    const float tr = (tint >> 24 & 0xFF) / 255.0f, tg = (tint >> 16 & 0xFF) / 255.0f;
    const float tb = (tint >> 8 & 0xFF) / 255.0f, ta = (tint & 0xFF) / 255.0f;
    // Takes out the extra 255 in the colour sums: one opaque white sample sums to 65025, and with
    // a white tint comes back as 255.
    const float k = ta / (255.0f * samples);
    uint32_t a = ch(acc[3] / samples * ta);
    // A premultiplied colour may not exceed its alpha, which separate rounding could otherwise let
    // happen.
    uint32_t r = std::min(ch(acc[0] * k * tr), a), g = std::min(ch(acc[1] * k * tg), a);
    uint32_t b = std::min(ch(acc[2] * k * tb), a);
    return a << 24 | r << 16 | g << 8 | b;
}

// Every row in full, whether or not they repeat.
std::vector<uint32_t> ReferenceScaled(const Image& sheet, SheetRect r, int dw, int dh, uint32_t tint) {
    const float fx = static_cast<float>(r.width) / dw, fy = static_cast<float>(r.height) / dh;
    // One sample for each source pixel covered, at most 8 each way: 48 pixels drawn 16 wide take
    // 3, drawn 5 wide would need 10 and take 8, and an enlargement takes 1.
    const int nx = std::clamp(static_cast<int>(std::ceil(fx)), 1, 8);
    const int ny = std::clamp(static_cast<int>(std::ceil(fy)), 1, 8);
    std::vector<uint32_t> out(static_cast<size_t>(dw) * dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    ReferenceSample(sheet, r.x, r.y, r.width, r.height, (x + (i + 0.5f) / nx) * fx,
                                    (y + (j + 0.5f) / ny) * fy, acc);
            out[static_cast<size_t>(y) * dw + x] = ReferenceResolve(acc, nx * ny, tint);
        }
    return out;
}

// Draws the rectangle as a parallelogram spanned by two edges given in quarter pixels, the first
// along the sprite's width, the second along its height. The size of the box around it is returned
// through w and h.
std::vector<uint32_t> ReferenceTurned(const Image& sheet, SheetRect r, int q1x, int q1y, int q2x, int q2y,
                                      uint32_t tint, int& w, int& h) {
    const float e1x = q1x / 4.0f, e1y = q1y / 4.0f, e2x = q2x / 4.0f, e2y = q2y / 4.0f;
    // Zero when the edges are parallel; the divisions below need edges that are not.
    const float det = e1x * e2y - e2x * e1y;
    // The extents of both edges plus a margin of at least one pixel on each side. Edges (0, -64)
    // and (30, 0) give a box of 32 by 66.
    w = static_cast<int>(std::ceil(std::fabs(e1x) + std::fabs(e2x))) + 2;
    h = static_cast<int>(std::ceil(std::fabs(e1y) + std::fabs(e2y))) + 2;
    const float scale = std::max(r.width / std::hypot(e1x, e1y), r.height / std::hypot(e2x, e2y));
    // The edge that shrinks more decides. At least 2 samples each way are taken, even when
    // enlarging, so slanted borders come out smooth.
    const int n = std::clamp(static_cast<int>(std::ceil(scale)), 2, 8);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // The sprite's centre sits at the box's centre; adding half of both edges
                    // measures from the corner where they start.
                    float qx = x + (i + 0.5f) / n - w / 2.0f + (e1x + e2x) / 2;
                    float qy = y + (j + 0.5f) / n - h / 2.0f + (e1y + e2y) / 2;
                    // Solves q = s * e1 + t * e2, so s and t run from 0 to 1 inside the sprite.
                    float s = (qx * e2y - e2x * qy) / det;
                    float t = (e1x * qy - qx * e1y) / det;
                    // Skipped samples still count in the n * n divisor, so a partly covered pixel
                    // gets a lower alpha.
                    if (s < 0 || s > 1 || t < 0 || t > 1) continue;
                    // t grows from the sprite's bottom edge, sheet rows from the top, hence 1 - t.
                    ReferenceSample(sheet, r.x, r.y, r.width, r.height, s * r.width, (1 - t) * r.height, acc);
                }
            out[static_cast<size_t>(y) * w + x] = ReferenceResolve(acc, n * n, tint);
        }
    return out;
}

// A sheet with what sprites have: soft transparent edges, gradients, noise, and a plain white
// square and a plain half-transparent square for stretched fills.
Image TestSheet() {
    Image sheet(96, 64, Color::Clear());
    // A fixed start gives the same noise on every run; the unsigned product wraps by definition.
    uint32_t seed = 12345;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const float d = std::hypot(x - 23.5f, y - 23.5f);
            // Opaque up to 20 pixels from the centre, then fading to nothing at 24; at 22 alpha is
            // 127.
            const auto a = static_cast<uint8_t>(std::clamp(255.0f * (24 - d) / 4, 0.0f, 255.0f));
            sheet.Set(x, y, Color(static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 5),
                                  static_cast<uint8_t>(seed >> 24), a));
        }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            sheet.Set(60 + x, y, Color::White());
            sheet.Set(72 + x, y, Color(40, 200, 90, 128));
        }
    return sheet;
}

// A one-row raster stores a single row that stands for all of them; repeating it makes it
// comparable with the reference.
std::vector<uint32_t> Whole(const media::Raster& r) {
    if (!r.oneRow) return r.data;
    std::vector<uint32_t> all;
    for (int y = 0; y < r.height; ++y) all.insert(all.end(), r.data.begin(), r.data.begin() + r.width);
    return all;
}

TEST(SpriteRasterTest, ScaledSpritesHaveTheReferencePixels) {
    const Image sheet = TestSheet();
    struct Case {
        const char* what;
        SheetRect rect;
        int width, height;
        uint32_t tint;
        bool oneRow;
    };
    const Case cases[] = {
        {"as large", {0, 0, 48, 48}, 48, 48, 0xFFFFFFFF, false},
        {"enlarged by a fraction", {0, 0, 48, 48}, 77, 61, 0xFFFFFFFF, false},
        {"reduced to a third", {0, 0, 48, 48}, 16, 16, 0xFFD84AFF, false},
        {"reduced past eight samples", {0, 0, 48, 48}, 5, 3, 0x80C0FFFF, false},
        {"one pixel", {0, 0, 48, 48}, 1, 1, 0xFFFFFFFF, true},
        {"a part of the sprite", {10, 6, 21, 30}, 40, 9, 0x101429FF, false},
        {"reaching past the sheet", {40, 40, 30, 30}, 45, 45, 0xFFFFFFFF, false},
        {"plain white stretched over a screen", {60, 0, 8, 8}, 536, 956, 0x05081AFF, true},
        {"plain white with a faded tint", {62, 2, 4, 4}, 300, 500, 0x262D5080, true},
        {"plain half-transparent colour", {72, 0, 8, 8}, 200, 300, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases) {
        const media::Raster r = media::RasterScaled(sheet, c.rect, c.width, c.height, c.tint);
        EXPECT_EQ(r.width, c.width) << c.what;
        EXPECT_EQ(r.height, c.height) << c.what;
        // Checked by itself, since Whole hides whether the rows were stored or repeated.
        EXPECT_EQ(r.oneRow, c.oneRow) << c.what;
        EXPECT_TRUE(Whole(r) == ReferenceScaled(sheet, c.rect, c.width, c.height, c.tint)) << c.what;
    }
}

TEST(SpriteRasterTest, TurnedSpritesHaveTheReferencePixels) {
    const Image sheet = TestSheet();
    struct Case {
        float degrees;
        float width, height;
        bool mirrored;
        uint32_t tint;
    };
    const Case cases[] = {
        {60, 48, 42, false, 0xFFFFFFFF},   {120, 48, 42, false, 0xFFFFFFFF}, {33.3f, 20, 20, false, 0xFFD84AFF},
        {200, 7.5f, 7.5f, false, 0xFFFFFFFF}, {300, 2, 2, false, 0xFFFFFFFF},  {90, 64, 30, true, 0x4DA6FFFF},
        {15, 120, 100, false, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        const float a = c.degrees * 3.14159265f / 180;
        // Mirroring turns only the width edge round; the height edge stays as it is.
        const float mirror = c.mirrored ? -1.0f : 1.0f;
        // Quarter pixels, as the canvas keys them.
        const int e1x = static_cast<int>(std::lround(std::cos(a) * c.width * mirror * 4));
        // At 60 degrees and a width of 48 the edge is 166.28 quarter pixels down, rounded to 166.
        // Reference and rasteriser both get the rounded value.
        const int e1y = static_cast<int>(std::lround(std::sin(a) * c.width * mirror * 4));
        const int e2x = static_cast<int>(std::lround(std::sin(a) * c.height * 4));
        const int e2y = static_cast<int>(std::lround(-std::cos(a) * c.height * 4));
        const SheetRect rect{0, 0, 48, 48};
        int w = 0, h = 0;
        const std::vector<uint32_t> expected = ReferenceTurned(sheet, rect, e1x, e1y, e2x, e2y, c.tint, w, h);
        const media::Raster r = media::RasterTurned(sheet, rect, e1x, e1y, e2x, e2y, c.tint);
        const std::string what = std::to_string(c.degrees) + " degrees at " + std::to_string(c.width);
        EXPECT_EQ(r.width, w) << what;
        EXPECT_EQ(r.height, h) << what;
        EXPECT_TRUE(r.data == expected) << what;
    }
    // Edges along one line span nothing: no pixels.
    EXPECT_TRUE(media::RasterTurned(sheet, {0, 0, 48, 48}, 40, 40, 80, 80, 0xFFFFFFFF).data.empty());
}

}  // namespace
