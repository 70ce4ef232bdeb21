/*
 * Does the pixel work on RGBA images and the colour arithmetic around it. Pixels lie row by row in
 * one vector, with (x, y) at y * width + x, and each method that takes coordinates checks them
 * before it computes that index.
 */
#include "engine/media/Image.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Color Multiply(Color a, Color b) {
    // Adding 127 rounds to the nearest value: 100 * 130 / 255 gives 51, where plain division would
    // give 50.
    auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return Color(mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a));
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](uint8_t x, uint8_t y) { return ToByte(x + (y - x) * t); };
    return Color(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a));
}

// The pixel vector is sized from the clamped members, which are declared before it and so are set
// first; a negative size gives an empty image.
Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = c;
}

void Image::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || c.a == 0) return;
    Color& d = _pixels[static_cast<size_t>(y) * _width + x];
    float sa = c.a / 255.0f;
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) {
        d = Color::Clear();
        return;
    }
    // Dividing by the resulting alpha keeps colours straight: half-transparent white over a clear
    // pixel stays 255, not a grey.
    auto ch = [&](uint8_t s, uint8_t dd) { return ToByte((s * sa + dd * da * (1 - sa)) / oa); };
    d = Color(ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), ToByte(oa * 255));
}

// Replaces pixels, alpha included, and does not blend.
void Image::Blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= _height) continue;
        for (int sx = 0; sx < src.Width(); ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= _width) continue;
            _pixels[static_cast<size_t>(dy) * _width + dx] = src.At(sx, sy);
        }
    }
}

}  // namespace media
