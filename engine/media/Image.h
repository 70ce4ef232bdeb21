#pragma once
// RGBA images the start-up art is drawn into, and the colour type every draw command carries.
#include <cstdint>
#include <vector>

namespace media {

// 8-bit straight (not premultiplied) RGBA; memory order r, g, b, a.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, uint8_t alpha = 255) {
        return Color(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                     static_cast<uint8_t>(rgb), alpha);
    }
    static constexpr Color White() { return Color(255, 255, 255, 255); }
    static constexpr Color Black() { return Color(0, 0, 0, 255); }
    static constexpr Color Clear() { return Color(0, 0, 0, 0); }
    constexpr Color WithAlpha(uint8_t alpha) const { return Color(r, g, b, alpha); }
    friend constexpr bool operator==(Color, Color) = default;
};

// Component-wise product, the way a tint colours a sprite.
Color Multiply(Color a, Color b);
// Linear mix: t = 0 gives a, t = 1 gives b (alpha mixed too).
Color Mix(Color a, Color b, float t);

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    // Row 0 is the top row. Reads outside the image give transparent black.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    // Source-over blend of a straight-alpha colour; outside the image it does nothing.
    void Blend(int x, int y, Color c);
    // Copies `src` with its top-left corner at (x, y), clipped to this image.
    void Blit(const Image& src, int x, int y);
    const Color* Data() const { return _pixels.data(); }
    Color* Data() { return _pixels.data(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

}  // namespace media
