/*
 * Draws the game's sprites and application icon in code. Shapes are signed distance functions in
 * image pixels, and Paint turns such a function and a shading function into anti-aliased pixels
 * blended over an Image, so the order of the Paint calls is the layering from back to front. Bevel
 * is the shared shading for raised surfaces. BuildGameAtlas registers one drawing function per
 * sprite name and lets the builder run them with up to eight threads, so these functions must not
 * share state that changes. GameSpriteNames repeats the same names by hand, so a new sprite has to
 * be added in both places.
 */
#include "art/GameArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <thread>

namespace art {

using media::Atlas;
using media::Color;
using media::Image;
using media::SpriteBorder;

namespace {

struct V2 {
    float x = 0;
    float y = 0;
};
V2 operator-(V2 a, V2 b) {
    return {a.x - b.x, a.y - b.y};
}
V2 operator*(V2 a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(V2 a) {
    return std::sqrt(Dot(a, a));
}
V2 Abs(V2 a) {
    return {std::fabs(a.x), std::fabs(a.y)};
}
// Eases from 0 at e0 to 1 at e1, flat at both ends. The edges may be given in falling order to
// reverse the ramp: Smooth(4, -6, -1) has t = -5 / -10 = 0.5 and returns 0.5. They must differ,
// since their difference is the divisor.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

using Sdf = std::function<float(V2)>;
using Shader = std::function<Color(V2, float)>;

// Signed distances (negative inside) in image pixels, y down.
float SdHexFlat(V2 p, float apothem) {
    // By symmetry the point is folded until one flat edge is enough: Abs brings it into one
    // quadrant, and the reflection along (kx, ky) maps the slanted edge onto the edge at y =
    // apothem. kz is tan 30, which gives half the edge length. For apothem 10 the point (10, 0)
    // folds to (-5, 8.66) and yields -1.34, its distance to the slanted edge.
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    p = Abs(p);
    float m = 2.0f * std::min(kx * p.x + ky * p.y, 0.0f);
    p = {p.x - m * kx, p.y - m * ky};
    V2 q{p.x - std::clamp(p.x, -kz * apothem, kz * apothem), p.y - apothem};
    return Length(q) * (q.y < 0 ? -1.0f : 1.0f);
}
float SdRoundHex(V2 p, float apothem, float round) {
    // Shrinking the hexagon and then growing it by the same amount rounds the corners but leaves
    // the flat edges where they were. The rounding must stay below the apothem.
    return SdHexFlat(p, apothem - round) - round;
}
float SdRoundBox(V2 p, V2 half, float r) {
    // The half sizes include the rounding, so the straight edges lie exactly at half. The length
    // term measures points beyond a corner centre, the min term points deeper inside. The radius
    // should not exceed the smaller half size.
    V2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
    V2 o{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(o) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float SdCircle(V2 p, float r) {
    return Length(p) - r;
}
float SdSegment(V2 p, V2 a, V2 b) {
    V2 pa = p - a, ba = b - a;
    // The clamp keeps the nearest point between the two ends. The result is 0 on the line and not
    // negative anywhere, so callers subtract half a stroke width: 5 gives a stroke 10 wide with
    // round ends. The ends must differ, or the division is by zero.
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h);
}
// Five-point star, one point up; `inner` sets how deep the notches are.
float SdStar5(V2 p, float r, float inner) {
    // The formula has y pointing up while image rows run down, hence the flip. The reflections
    // that follow fold the five points onto half of one, so that a single edge has to be measured.
    p.y = -p.y;
    const V2 k1{0.809016994f, -0.587785252f};
    const V2 k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p = p - k1 * (2.0f * std::max(Dot(k1, p), 0.0f));
    p = p - k2 * (2.0f * std::max(Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    // The edge runs from the tip, moved to the origin by the line above, to the notch at radius r
    // * inner. For r 29 and inner 0.46 the notches are 13.3 from the centre.
    V2 ba = V2{-k1.y, k1.x} * inner - V2{0, 1};
    float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    return Length(p - ba * h) * ((p.y * ba.x - p.x * ba.y) < 0 ? -1.0f : 1.0f);
}
float Union(float a, float b) {
    // The sign is right everywhere, but where shapes overlap the depth can come out smaller than
    // the true one. Bevel reads that depth, so a seam inside a joined shape may be shaded like an
    // edge.
    return std::min(a, b);
}
float Subtract(float a, float b) {
    // Inside b the term -b is positive and wins, which puts those points outside the result.
    // Outside b the shape a is left in place.
    return std::max(a, -b);
}

// Outward normal of a distance field by central differences.
V2 Normal(const Sdf& sdf, V2 p) {
    // The samples are one pixel apart and cost four evaluations of the field. At a centre of
    // symmetry the differences cancel, and the zero vector returned then avoids a division by zero
    // and leaves Bevel's colour unlit.
    const float e = 0.5f;
    V2 n{sdf({p.x + e, p.y}) - sdf({p.x - e, p.y}), sdf({p.x, p.y + e}) - sdf({p.x, p.y - e})};
    float len = Length(n);
    return len > 1e-6f ? n * (1.0f / len) : V2{0, 0};
}

// Blends one shape over the image, anti-aliased by its distance at each pixel centre.
void Paint(Image& img, const Sdf& sdf, const Shader& shade) {
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            V2 p{x + 0.5f, y + 0.5f};
            float d = sdf(p);
            // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside: d = 0
            // gives 0.5 and d = 0.25 gives 0.25. A shape therefore needs half a pixel of room to
            // the image border, or its soft edge is cut off.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            Color c = shade(p, d);
            // Coverage scales the alpha the shader chose, so translucent shapes keep soft edges as
            // well: alpha 200 at half coverage becomes 100.
            c.a = static_cast<uint8_t>(std::lround(c.a * coverage));
            img.Blend(x, y, c);
        }
    }
}
void PaintFlat(Image& img, const Sdf& sdf, Color c) {
    Paint(img, sdf, [c](V2, float) { return c; });
}

Color Lighter(Color c, float t) {
    // The white carries the alpha of c, so the mix changes the brightness and not the
    // transparency. Darker does the same with black.
    return Mix(c, Color(255, 255, 255, c.a), t);
}
Color Darker(Color c, float t) {
    return Mix(c, Color(0, 0, 0, c.a), t);
}

// Light comes from above, a little from the left (image y points down).
const V2 kLight{-0.42f, -0.91f};

// Bevel shading: edges facing the light are lit, the others shaded, over a top-to-bottom gradient.
Color Bevel(const Sdf& sdf, V2 p, float d, Color base, float top, float bottom, float band, float lit,
            float shade) {
    // The divisor is held at 1 or more, so equal top and bottom values do not divide by zero.
    float t = std::clamp((p.y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f);
    Color c = Mix(Lighter(base, 0.16f), Darker(base, 0.10f), t);
    float depth = -d;
    // Edge light is full near the rim and fades out around the band width: with band 8 it starts
    // to fall at depth 6.5 and is gone at 8.5. Deeper pixels skip the costly Normal call below.
    float w = 1.0f - Smooth(band - 1.5f, band + 0.5f, depth);
    if (w > 0) {
        // The normal points outward and kLight towards the light, so f is positive on upper and
        // left-facing edges and near 1 where an edge faces the light directly.
        float f = Dot(Normal(sdf, p), kLight);
        c = f > 0 ? Lighter(c, lit * f * w) : Darker(c, shade * -f * w);
    }
    // A thin darker rim gives the shape a crisp edge on any background.
    if (depth < 1.6f) c = Mix(c, Darker(base, 0.35f), 0.55f * (1 - depth / 1.6f));
    return c;
}

constexpr float kHexCx = HexSpriteWidth / 2.0f;
constexpr float kHexCy = HexSpriteHeight / 2.0f;
// Largest flat-topped hexagon that fits the cell image, less half a pixel for the soft edge.
const float kHexApothem = std::min(HexSpriteHeight / 2.0f, HexSpriteWidth / 2.0f * 0.866025404f) - 0.5f;
constexpr float kHexRound = 6.0f;

// The inset moves the edges inward but keeps the corner rounding. It is captured by value because
// the returned function outlives this call.
Sdf HexShape(float inset = 0) {
    return [inset](V2 p) { return SdRoundHex(p - V2{kHexCx, kHexCy}, kHexApothem - inset, kHexRound); };
}

Image PieceCell(Color base) {
    Image img(HexSpriteWidth, HexSpriteHeight);
    Sdf hex = HexShape();
    // The shader may capture locals by reference because Paint calls it before returning. A shape
    // that is returned or stored needs copies instead.
    Paint(img, hex, [&](V2 p, float d) {
        return Bevel(hex, p, d, base, kHexCy - kHexApothem, kHexCy + kHexApothem, 8.0f, 0.55f, 0.38f);
    });
    // Soft gloss over the upper face.
    Paint(
        img,
        [](V2 p) {
            V2 q = p - V2{kHexCx - 4, kHexCy - 14};
            // An ellipse with half axes 26 and 11: dividing by them makes it a unit circle, and
            // the factor 11 brings the result back to about pixel scale. It is exact on the
            // outline but only approximate elsewhere, which is enough for a soft highlight.
            return Length(V2{q.x / 26.0f, q.y / 11.0f}) * 11.0f - 11.0f;
        },
        [](V2 p, float d) {
            // Alpha grows from 0 at the ellipse's edge to at most 70 at depth 9, then drops by up
            // to 60 percent towards the middle of the cell. It therefore fits a byte without
            // clamping.
            float a = 70 * Smooth(0, 9, -d) * (1 - Smooth(kHexCy - 22, kHexCy - 4, p.y) * 0.6f);
            return Color(255, 255, 255, static_cast<uint8_t>(a));
        });
    return img;
}

Image BoardCell() {
    Image img(HexSpriteWidth, HexSpriteHeight);
    Sdf hex = HexShape(1.0f);
    const Color base = Color::Hex(0x3E4878);
    // A socket: lit from inside, so the edge facing the light is the dark one.
    Paint(img, hex, [&](V2 p, float d) {
        float depth = -d;
        // The gradient runs the other way from Bevel's, dark at the top and light at the bottom,
        // which adds to the sunken look.
        Color c = Mix(Darker(base, 0.08f), Lighter(base, 0.04f), (p.y) / HexSpriteHeight);
        float w = 1.0f - Smooth(5.0f, 8.0f, depth);
        float f = Dot(Normal(hex, p), kLight);
        c = f > 0 ? Darker(c, 0.40f * f * w) : Lighter(c, 0.22f * -f * w);
        return c;
    });
    return img;
}

Image FixedCell() {
    Image img(HexSpriteWidth, HexSpriteHeight);
    Sdf hex = HexShape();
    const Color base = Color::Hex(0x252A45);
    Paint(img, hex, [&](V2 p, float d) {
        return Bevel(hex, p, d, base, kHexCy - kHexApothem, kHexCy + kHexApothem, 7.0f, 0.22f, 0.45f);
    });
    // An engraved small hexagon marks the cell as taken for good.
    Sdf mark = [](V2 p) { return SdRoundHex(p - V2{kHexCx, kHexCy}, 13.0f, 4.0f); };
    Paint(img, mark, [&](V2 p, float d) {
        float f = Dot(Normal(mark, p), kLight);
        Color c = Darker(base, 0.25f);
        // Just the outer 3 pixels of the mark act as walls. Those facing the light are dark and
        // the opposite ones light, the reverse of a raised edge; the floor keeps the flat darker
        // colour.
        if (-d < 3.0f) c = f > 0 ? Darker(c, 0.3f * f) : Lighter(base, 0.25f * -f);
        return c;
    });
    return img;
}

Image HexOutline() {
    Image img(HexSpriteWidth, HexSpriteHeight);
    Sdf hex = HexShape();
    // Taking the absolute value around a depth of 3 leaves a ring 6 pixels wide, from the edge to
    // depth 6. It lies wholly inside the hexagon, so the outline adds nothing to the size of the
    // cell.
    PaintFlat(
        img, [hex](V2 p) { return std::fabs(hex(p) + 3.0f) - 3.0f; }, Color::White());
    return img;
}

Image HexShadow() {
    Image img(HexSpriteWidth, HexSpriteHeight);
    // The hexagon is drawn 4 smaller and then grown by 4, so the fade ends at the normal cell
    // edge. Alpha is 0 at distance 4, 55 at -1 and the full 110 from -6 inward.
    Sdf hex = HexShape(4.0f);
    Paint(
        img, [hex](V2 p) { return hex(p) - 4.0f; },
        [hex](V2 p, float) {
            float a = 110 * Smooth(4.0f, -6.0f, hex(p));
            return Color(10, 12, 30, static_cast<uint8_t>(a));
        });
    return img;
}

// A chunky rounded button with a darker lip under its face; level buttons and popup buttons.
Image Button(Color face, Color lip, int width = 120, int height = 120) {
    Image img(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = 26.0f, lipHeight = 9.0f;
    // For height 120 the lip spans y 4 to 118 and the face y 2 to 109, so 9 pixels of lip show
    // below the face. The lip has to be painted first.
    Sdf lipShape = [=](V2 p) { return SdRoundBox(p - V2{w / 2, h / 2 + 1}, {w / 2 - 2, h / 2 - 3}, r); };
    PaintFlat(img, lipShape, lip);
    Sdf faceShape = [=](V2 p) {
        return SdRoundBox(p - V2{w / 2, h / 2 - lipHeight / 2}, {w / 2 - 3, h / 2 - 2 - lipHeight / 2},
                          r - 1);
    };
    Paint(img, faceShape,
          [&](V2 p, float d) { return Bevel(faceShape, p, d, face, 3, h - lipHeight, 5.0f, 0.35f, 0.18f); });
    // Shine stripe across the upper face.
    Sdf shine = [=](V2 p) { return SdRoundBox(p - V2{w / 2, 18}, {w / 2 - 18, 7}, 7); };
    PaintFlat(img, shine, Color(255, 255, 255, 70));
    return img;
}

Image Panel() {
    const int size = 128;
    Image img(size, size);
    const float s = static_cast<float>(size), r = 34.0f;
    PaintFlat(
        img,
        [=](V2 p) {
            return SdRoundBox(p - V2{s / 2, s / 2 + 2}, {s / 2 - 2, s / 2 - 4}, r);
        },
        Color::Hex(0xC9D0E3));
    // The white face lies 4 pixels higher than the grey shape under it, y 2 to 122 against 6 to
    // 126, which leaves a thin lip at the bottom.
    PaintFlat(
        img,
        [=](V2 p) {
            return SdRoundBox(p - V2{s / 2, s / 2 - 2}, {s / 2 - 2, s / 2 - 4}, r);
        },
        Color::White());
    return img;
}

// Plain rounded rectangle in white for tinted headers, bars and frames (9-slice).
Image RoundRect(int size, float radius) {
    Image img(size, size);
    const float s = static_cast<float>(size);
    PaintFlat(
        img,
        [=](V2 p) {
            return SdRoundBox(p - V2{s / 2, s / 2}, {s / 2 - 1, s / 2 - 1}, radius);
        },
        Color::White());
    return img;
}

Image Star(bool filled) {
    const int size = 64;
    Image img(size, size);
    // Subtracting 2 rounds the tips and grows the star. Its centre is set at y 34, below the
    // middle, because one tip points up and reaches further than the two lower ones.
    Sdf star = [](V2 p) { return SdStar5(p - V2{32, 34}, 29.0f, 0.46f) - 2.0f; };
    // The empty star is a faint filled body with a stronger ring 4 pixels wide just inside its
    // edge. Both are white, so a caller can tint them.
    if (!filled) {
        PaintFlat(img, star, Color(255, 255, 255, 90));
        PaintFlat(
            img, [star](V2 p) { return std::fabs(star(p) + 2.0f) - 2.0f; }, Color(255, 255, 255, 200));
        return img;
    }
    const Color gold = Color::Hex(0xFFC928);
    Paint(img, star, [&](V2 p, float d) {
        Color c = Bevel(star, p, d, gold, 4, 62, 5.0f, 0.55f, 0.30f);
        // This replaces the bevel on the outer 2.2 pixels with a flat dark gold, which serves as
        // an outline.
        if (-d < 2.2f) c = Color::Hex(0xD98A00);
        return c;
    });
    return img;
}

Image Lock() {
    const int w = 56, h = 64;
    Image img(w, h);
    const Color metal = Color::Hex(0xB7C0D6);
    Sdf shackle = [](V2 p) {
        V2 q = p - V2{28, 26};
        float ring = std::fabs(SdCircle(q, 14.0f)) - 4.5f;
        // Only the upper arch and the two legs down into the body.
        float arch = q.y <= 0 ? ring : std::fabs(std::fabs(q.x) - 14.0f) - 4.5f;
        // The legs are cut at y 36. The body is painted afterwards and starts at y 28, so it hides
        // the cut ends.
        return q.y > 10 ? std::max(arch, q.y - 10) : arch;
    };
    Paint(img, shackle, [&](V2 p, float d) { return Bevel(shackle, p, d, metal, 6, 36, 3.0f, 0.5f, 0.3f); });
    const Color body = Color::Hex(0xFFC63D);
    Sdf bodyShape = [](V2 p) { return SdRoundBox(p - V2{28, 45}, {24, 17}, 7); };
    Paint(img, bodyShape,
          [&](V2 p, float d) { return Bevel(bodyShape, p, d, body, 28, 62, 4.0f, 0.5f, 0.3f); });
    Sdf hole = [](V2 p) {
        return Union(SdCircle(p - V2{28, 42}, 5.0f), SdRoundBox(p - V2{28, 50}, {2.5f, 6}, 2));
    };
    PaintFlat(img, hole, Color::Hex(0x8A5A12));
    return img;
}

Image Check() {
    const int size = 64;
    Image img(size, size);
    Sdf disc = [](V2 p) { return SdCircle(p - V2{32, 32}, 29.5f); };
    Paint(img, disc,
          [&](V2 p, float d) { return Bevel(disc, p, d, Color::Hex(0x3FC46A), 2, 62, 4, 0.4f, 0.3f); });
    // The two strokes share the point (28, 43), and taking 5 off after the union gives them one
    // round joint and a width of 10.
    PaintFlat(
        img,
        [](V2 p) {
            return Union(SdSegment(p, {18, 33}, {28, 43}), SdSegment(p, {28, 43}, {46, 23})) - 5.0f;
        },
        Color::White());
    return img;
}

Image Gift() {
    const int size = 64;
    Image img(size, size);
    const Color red = Color::Hex(0xFF5470), ribbon = Color::Hex(0xFFD23F);
    Sdf bow = [](V2 p) {
        float left = std::fabs(SdCircle(p - V2{23, 14}, 7.5f)) - 3.0f;
        float right = std::fabs(SdCircle(p - V2{41, 14}, 7.5f)) - 3.0f;
        return Union(left, right);
    };
    Paint(img, bow, [&](V2 p, float d) { return Bevel(bow, p, d, ribbon, 4, 24, 2.5f, 0.4f, 0.3f); });
    Sdf box = [](V2 p) { return SdRoundBox(p - V2{32, 44}, {23, 17}, 5); };
    Paint(img, box, [&](V2 p, float d) { return Bevel(box, p, d, red, 27, 62, 3.5f, 0.35f, 0.3f); });
    Sdf lid = [](V2 p) { return SdRoundBox(p - V2{32, 27}, {27, 7}, 4); };
    Paint(img, lid,
          [&](V2 p, float d) { return Bevel(lid, p, d, Lighter(red, 0.1f), 20, 34, 3, 0.45f, 0.3f); });
    // The band is painted last because it has to cross both the lid and the box. The lid in turn
    // covers the lower parts of the two bow rings.
    Sdf band = [](V2 p) { return SdRoundBox(p - V2{32, 42}, {5, 21}, 1.5f); };
    Paint(img, band, [&](V2 p, float d) { return Bevel(band, p, d, ribbon, 20, 62, 2, 0.4f, 0.2f); });
    return img;
}

Image HintIcon() {
    const int size = 64;
    Image img(size, size);
    const Color glow = Color::Hex(0xFFE36A);
    // Soft halo behind the bulb.
    Paint(
        img,
        [](V2 p) {
            return SdCircle(p - V2{32, 25}, 31.0f);
        },
        [](V2 p, float) {
            // Full strength up to 17 pixels from the centre, then fading to nothing at 31: a
            // distance of 24 gives alpha 40.
            float a = 80 * Smooth(31, 17, Length(p - V2{32, 25}));
            return Color(255, 236, 140, static_cast<uint8_t>(a));
        });
    Sdf bulb = [](V2 p) {
        float head = SdCircle(p - V2{32, 24}, 19.0f);
        float neck = SdRoundBox(p - V2{32, 42}, {9, 6}, 3);
        return Union(head, neck);
    };
    Paint(img, bulb, [&](V2 p, float d) { return Bevel(bulb, p, d, glow, 5, 48, 4, 0.5f, 0.25f); });
    Sdf base = [](V2 p) { return SdRoundBox(p - V2{32, 54}, {10, 7}, 3.5f); };
    Paint(img, base,
          [&](V2 p, float d) { return Bevel(base, p, d, Color::Hex(0x8F9AB3), 47, 61, 2, 0.5f, 0.3f); });
    PaintFlat(
        img,
        [](V2 p) {
            return SdSegment(p, {23, 54}, {41, 54}) - 0.9f;
        },
        Color::Hex(0x6A7490));
    PaintFlat(
        img,
        [](V2 p) {
            return SdCircle(p - V2{25, 17}, 4.5f);
        },
        Color(255, 255, 255, 200));
    return img;
}

Image Particle() {
    const int size = 32;
    Image img(size, size);
    Paint(
        img,
        [](V2 p) {
            return SdCircle(p - V2{16, 16}, 15.5f);
        },
        [](V2 p, float) {
            // Squaring makes the glow fall off quickly: half way out t is 0.5 and alpha about 63.
            // The clamp covers edge pixels whose centres lie just outside the radius, where t
            // would turn negative.
            float t = std::clamp(1.0f - Length(p - V2{16, 16}) / 15.5f, 0.0f, 1.0f);
            return Color(255, 255, 255, static_cast<uint8_t>(255 * t * t));
        });
    return img;
}

Image Indicator(bool on) {
    const int size = 28;
    Image img(size, size);
    if (on) {
        PaintFlat(
            img,
            [](V2 p) {
                return SdCircle(p - V2{14, 14}, 12.5f);
            },
            Color::White());
    } else {
        PaintFlat(
            img,
            [](V2 p) {
                return std::fabs(SdCircle(p - V2{14, 14}, 11.0f)) - 1.8f;
            },
            Color::White());
    }
    return img;
}

// White icons, tinted by whoever draws them.
Image Icon(const Sdf& shape) {
    Image img(64, 64);
    PaintFlat(img, shape, Color::White());
    return img;
}

float PauseShape(V2 p) {
    return Union(SdRoundBox(p - V2{23, 32}, {6, 20}, 3), SdRoundBox(p - V2{41, 32}, {6, 20}, 3));
}
float BackShape(V2 p) {
    return Union(SdSegment(p, {20, 32}, {36, 16}),
                 Union(SdSegment(p, {20, 32}, {36, 48}), SdSegment(p, {20, 32}, {48, 32}))) -
           5.0f;
}
float CloseShape(V2 p) {
    return Union(SdSegment(p, {18, 18}, {46, 46}), SdSegment(p, {46, 18}, {18, 46})) - 5.5f;
}
// Triangle by its three edges; rounded when `round` is above 0.
float SdTriangle(V2 p, V2 a, V2 b, V2 c, float round = 0) {
    // The sign of the cross product tells which way round the corners are given and turns the edge
    // normals inward, so either order works. The corners must be distinct, because edge divides by
    // the length of each side.
    float orient = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
    auto edge = [orient](V2 q, V2 u, V2 v) {
        V2 e = v - u, n{-e.y * orient, e.x * orient};
        return -Dot(q - u, n) / Length(n);
    };
    return std::max(std::max(edge(p, a, b), edge(p, b, c)), edge(p, c, a)) - round;
}
float PlayShape(V2 p) {
    return SdTriangle(p, {24, 17}, {24, 47}, {48, 32}, 0) - 2.5f;
}
float HomeShape(V2 p) {
    float roof = SdTriangle(p, {32, 9}, {6, 31}, {58, 31}) - 1.5f;
    float body = SdRoundBox(p - V2{32, 42}, {16, 13}, 2);
    float door = SdRoundBox(p - V2{32, 48}, {5, 8}, 2);
    // The door is cut out last and reaches y 56, one pixel below the house body, so it is open at
    // the bottom.
    return Subtract(Union(roof, body), door);
}
float ReplayShape(V2 p) {
    V2 q = p - V2{32, 34};
    float ring = std::fabs(SdCircle(q, 17.0f)) - 4.5f;
    // The upper right quarter is left open for the arrow head.
    float arc = std::max(ring, -std::max(-q.x, q.y));
    // The base of the arrow head is centred on y 17, the height of the ring's top, so the arc
    // appears to run into it.
    float head = SdTriangle(p, {31, 6}, {31, 28}, {45, 17});
    return Union(arc, head);
}
float VideoShape(V2 p) {
    float body = SdRoundBox(p - V2{28, 32}, {18, 14}, 4);
    V2 q = p - V2{50, 32};
    // A wedge between x 46 and 58, bounded by its two sides and its slopes. Its half height grows
    // from 6 where it meets the camera body to 14.4 at the far end.
    float lens = std::max(std::fabs(q.y) - 6.0f - (q.x + 4) * 0.7f, std::max(-q.x - 4, q.x - 8));
    return Union(body, lens);
}
float MusicShape(V2 p) {
    // Stretching y by 1.25 before measuring flattens the circle to a note head 8 wide and 6.4 high
    // from the centre.
    float head1 = SdCircle(V2{(p.x - 20) * 1.0f, (p.y - 46) * 1.25f}, 8.0f);
    float head2 = SdCircle(V2{(p.x - 44) * 1.0f, (p.y - 40) * 1.25f}, 8.0f);
    float stem1 = SdRoundBox(p - V2{26.5f, 29}, {2.5f, 17}, 1);
    float stem2 = SdRoundBox(p - V2{50.5f, 23}, {2.5f, 17}, 1);
    float beam = SdSegment(p, {26.5f, 14}, {50.5f, 8}) - 4.0f;
    return Union(Union(head1, head2), Union(Union(stem1, stem2), beam));
}
float SoundShape(V2 p) {
    float box = SdRoundBox(p - V2{18, 32}, {7, 9}, 2);
    V2 q = p - V2{22, 32};
    float cone = std::max(std::fabs(q.y) - 6.0f - q.x * 0.9f, std::max(-q.x, q.x - 14));
    V2 w = p - V2{32, 32};
    // The second term keeps the part of the ring where x exceeds 0.9 times |y|, a wedge of about
    // 48 degrees above and below the axis. Both waves use the same centre and wedge, so they line
    // up.
    float wave1 = std::max(std::fabs(SdCircle(w, 11.0f)) - 2.5f, -(w.x - std::fabs(w.y) * 0.9f));
    float wave2 = std::max(std::fabs(SdCircle(w, 20.0f)) - 2.5f, -(w.x - std::fabs(w.y) * 0.9f));
    return Union(Union(box, cone), Union(wave1, wave2));
}

// Piece colours. Neighbouring numbers alternate between light and dark and jump round the colour
// wheel, so two adjacent colours differ in lightness as well as hue (readable without full colour vision).
// In order: red, sky, green, yellow, violet, orange, teal, pink, blue, lime, rust, aqua, plum, sand,
// olive, lilac, wine, mint.
constexpr std::array<uint32_t, PieceColorCount> kPieceColors = {
    0xF24C5A, 0x7ED3FF, 0x2E9E5B, 0xFFD84A, 0x6A4BC8, 0xFFA94D, 0x1D7F8C, 0xFF9FCF, 0x2D56C2,
    0xBDE85A, 0xA8432E, 0x6FF0DD, 0xB13A96, 0xFFE3A6, 0x566E1F, 0xC4B0FF, 0x8A2340, 0x9AF2B8,
};

// The colour-blind marks, one per piece colour, centred on the cell. Pieces turn in steps of 60
// degrees, so no two marks are the same shape at another angle (one triangle, one square, one
// bar): they differ in kind, in fill and in count.
float MarkShape(int colorNumber, V2 p) {
    // Shapes below are measured from the cell's centre, and negative y points up.
    V2 q = p - V2{kHexCx, kHexCy};
    const float r = 15.0f;
    const float line = 3.2f;
    // The stroke is centred on the outline, so it extends 3.2 pixels to each side and makes the
    // shape that much larger.
    auto hollow = [line](float d) { return std::fabs(d) - line; };
    auto triangle = [r](V2 v, float size) {
        float k = r * size;
        return SdTriangle(v, {0, -k * 1.05f}, {-k * 0.95f, k * 0.62f}, {k * 0.95f, k * 0.62f}, 1.0f);
    };
    auto dots = [](V2 v, std::initializer_list<V2> at) {
        // The start value is larger than the distances met inside a cell, so the first dot
        // replaces it.
        float d = 1e9f;
        for (V2 c : at) d = Union(d, SdCircle(v - c, 5.0f));
        return d;
    };
    switch (colorNumber) {
        case 0:
            return SdCircle(q, 8.5f);
        case 1:
            return hollow(SdCircle(q, r * 0.8f));
        case 2:
            return Union(hollow(SdCircle(q, r)), SdCircle(q, 4.5f));
        case 3:
            return triangle(q, 1.0f);
        case 4:
            // In contrast to hollow, this band of 4.4 pixels lies wholly inside the triangle's
            // edge, so the stroke does not spread outward.
            return std::fabs(triangle(q, 1.3f) + 2.2f) - 2.2f;
        case 5:
            return SdRoundBox(q, {r * 0.72f, r * 0.72f}, 2);
        case 6:
            return hollow(SdRoundBox(q, {r * 0.78f, r * 0.78f}, 2));
        case 7:
            return SdStar5(q, r * 1.1f, 0.5f);
        case 8:
            // The two offsets work out as |d + 1.6| - 2.4, a band 4.8 wide from 4 inside the
            // star's edge to 0.8 outside it. The full stroke would fill more of the narrow points.
            return hollow(SdStar5(q, r * 1.05f, 0.5f) + line * 0.5f) + 0.8f;
        case 9:
            return Union(SdRoundBox(q, {r, 3.6f}, 1.5f), SdRoundBox(q, {3.6f, r}, 1.5f));
        case 10:
            return SdRoundBox(q, {r, 3.8f}, 2);
        case 11:
            return dots(q, {{-8, 0}, {8, 0}});
        case 12:
            return dots(q, {{0, -8}, {-8, 6}, {8, 6}});
        case 13:
            // A disc of radius 13.5 with a smaller one of 11.25 taken out, shifted right and up,
            // leaves a crescent.
            return Subtract(SdCircle(q, r * 0.9f), SdCircle(q - V2{7, -4}, r * 0.75f));
        case 14:
            return Union(SdRoundBox(q - V2{0, -6}, {r, 3}, 1.5f), SdRoundBox(q - V2{0, 6}, {r, 3}, 1.5f));
        case 15:
            return Union(SdTriangle(q, {0, 0}, {-r, -r * 0.8f}, {r, -r * 0.8f}),
                         SdTriangle(q, {0, 0}, {r, r * 0.8f}, {-r, r * 0.8f}));
        case 16:
            return Union(SdTriangle(q, {r, 0}, {0, -r * 0.9f}, {0, r * 0.9f}),
                         SdRoundBox(q - V2{-7, 0}, {8, 3.5f}, 1));
        // Colour 17 arrives here, as would a number without a case of its own, so a further colour
        // needs a new case to get a distinct mark.
        default:
            return dots(q, {{-7, -7}, {7, -7}, {-7, 7}, {7, 7}});
    }
}

// A piece cell with its colour's mark, dark on light colours and light on dark ones.
Image MarkedCell(int colorNumber) {
    // The palette is indexed directly, so the number must lie between 0 and PieceColorCount - 1.
    Color base = Color::Hex(kPieceColors[static_cast<size_t>(colorNumber)]);
    Image img = PieceCell(base);
    // Weighted brightness from 0 to 1. Yellow 0xFFD84A comes to about 0.83 and gets dark ink with
    // a light halo; violet 0x6A4BC8 comes to about 0.39 and gets the reverse.
    float luma = (0.299f * base.r + 0.587f * base.g + 0.114f * base.b) / 255.0f;
    Color ink = luma > 0.6f ? Color(24, 28, 56, 220) : Color(255, 255, 255, 235);
    Color halo = luma > 0.6f ? Color(255, 255, 255, 90) : Color(10, 12, 30, 110);
    auto mark = [colorNumber](V2 p) { return MarkShape(colorNumber, p); };
    // A soft halo keeps the mark's outline readable over the bevel and the gloss.
    PaintFlat(
        img, [mark](V2 p) { return mark(p) - 1.6f; }, halo);
    // The ink goes over the halo, which then shows as a rim 1.6 pixels wide. In the other order
    // the halo would tint the mark itself.
    PaintFlat(img, mark, ink);
    return img;
}

}  // namespace

Color PieceColor(int colorNumber) {
    // Numbers outside the palette give a neutral grey, so a caller may pass an unchecked value.
    if (colorNumber < 0 || colorNumber >= PieceColorCount) return Color(150, 150, 150);
    return Color::Hex(kPieceColors[static_cast<size_t>(colorNumber)]);
}

std::string BlockSpriteName(int colorNumber) {
    return "block_" + std::to_string(colorNumber);
}

std::string MarkedBlockSpriteName(int colorNumber) {
    return BlockSpriteName(colorNumber) + "_mark";
}

const std::vector<std::string>& GameSpriteNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Initialising a local static is safe when several threads call at once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < PieceColorCount; ++i) n.push_back(BlockSpriteName(i));
        for (int i = 0; i < PieceColorCount; ++i) n.push_back(MarkedBlockSpriteName(i));
        for (const char* s :
             {"block_white", "block_outline", "block_shadow", "board_cell",  "fix_cell",    "gray_btn",
              "blue_btn",    "yellow_btn",    "green_btn",    "pink_btn",    "indicate_on", "indicate_off",
              "hint_icon",   "star",          "star_empty",   "lock",        "check",       "gift",
              "particle",    "panel",         "round_rect",   "white",       "icon_pause",  "icon_back",
              "icon_close",  "icon_play",     "icon_home",    "icon_replay", "icon_video",  "icon_music",
              "icon_sound",  "marks_icon"})
            n.emplace_back(s);
        return n;
    }();
    return names;
}

namespace {
// The sprites are drawn side by side on a first start (the first frame waits for the atlas); the
// browser build has no threads.
int AtlasThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    // hardware_concurrency may return 0 when the count is unknown, and the lower bound turns that
    // into one thread.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
#endif
}
}  // namespace

Atlas BuildGameAtlas() {
    Atlas::Builder b;
    // The index is captured by value, so a drawing function does not depend on the loop variable
    // still being there when it runs.
    for (int i = 0; i < PieceColorCount; ++i)
        b.AddDrawn(BlockSpriteName(i), [i] { return PieceCell(PieceColor(i)); });
    for (int i = 0; i < PieceColorCount; ++i)
        b.AddDrawn(MarkedBlockSpriteName(i), [i] { return MarkedCell(i); });
    // The same picture as the marked block 7, the star on pink, under a name of its own.
    b.AddDrawn("marks_icon", [] { return MarkedCell(7); });
    b.AddDrawn("block_white", [] { return PieceCell(Color(244, 244, 244)); });
    b.AddDrawn("block_outline", [] { return HexOutline(); });
    b.AddDrawn("block_shadow", [] { return HexShadow(); });
    b.AddDrawn("board_cell", [] { return BoardCell(); });
    b.AddDrawn("fix_cell", [] { return FixedCell(); });
    // The fixed borders have to contain the rounded corners. The button's corners end 28 pixels
    // from the sides, but at the bottom the lip raises the face, whose curve begins 36 pixels up,
    // so that side gets 38.
    const SpriteBorder buttonBorder{30, 30, 30, 38};
    b.AddDrawn(
        "gray_btn", [] { return Button(Color::Hex(0xA3ABBD), Color::Hex(0x6E768A)); }, buttonBorder);
    b.AddDrawn(
        "blue_btn", [] { return Button(Color::Hex(0x4DA6FF), Color::Hex(0x2F68C0)); }, buttonBorder);
    b.AddDrawn(
        "yellow_btn", [] { return Button(Color::Hex(0xFFC93C), Color::Hex(0xD28A1C)); }, buttonBorder);
    b.AddDrawn(
        "green_btn", [] { return Button(Color::Hex(0x5BD06E), Color::Hex(0x2E9445)); }, buttonBorder);
    b.AddDrawn(
        "pink_btn", [] { return Button(Color::Hex(0xFF7A9C), Color::Hex(0xC84466)); }, buttonBorder);
    b.AddDrawn("indicate_on", [] { return Indicator(true); });
    b.AddDrawn("indicate_off", [] { return Indicator(false); });
    b.AddDrawn("hint_icon", [] { return HintIcon(); });
    b.AddDrawn("star", [] { return Star(true); });
    b.AddDrawn("star_empty", [] { return Star(false); });
    b.AddDrawn("lock", [] { return Lock(); });
    b.AddDrawn("check", [] { return Check(); });
    b.AddDrawn("gift", [] { return Gift(); });
    b.AddDrawn("particle", [] { return Particle(); });
    // The panel follows the same rule: its corners end 36 pixels from the sides, and the face's
    // lower curve begins 40 pixels up, within the 44.
    b.AddDrawn(
        "panel", [] { return Panel(); }, SpriteBorder{40, 40, 40, 44});
    b.AddDrawn(
        "round_rect", [] { return RoundRect(64, 20); }, SpriteBorder{22, 22, 22, 22});
    b.AddDrawn(
        "white", [] { return Image(8, 8, Color::White()); }, SpriteBorder{2, 2, 2, 2});
    b.AddDrawn("icon_pause", [] { return Icon(PauseShape); });
    b.AddDrawn("icon_back", [] { return Icon(BackShape); });
    b.AddDrawn("icon_close", [] { return Icon(CloseShape); });
    b.AddDrawn("icon_play", [] { return Icon(PlayShape); });
    b.AddDrawn("icon_home", [] { return Icon(HomeShape); });
    b.AddDrawn("icon_replay", [] { return Icon(ReplayShape); });
    b.AddDrawn("icon_video", [] { return Icon(VideoShape); });
    b.AddDrawn("icon_music", [] { return Icon(MusicShape); });
    b.AddDrawn("icon_sound", [] { return Icon(SoundShape); });
    return b.Build(AtlasThreads());
}

Image AppIcon(int size) {
    Image img(size, size);
    // Measures are given for a 256 pixel icon and scaled: size 128 halves them, so the tile's
    // corner radius of 56 becomes 28.
    const float k = size / 256.0f;
    const float c = size / 2.0f;
    // A rounded tile in the colours of the game's backdrop.
    Sdf tile = [=](V2 p) { return SdRoundBox(p - V2{c, c}, {c - 0.5f, c - 0.5f}, 56 * k); };
    Paint(img, tile, [=](V2 p, float d) {
        Color base = Mix(Color::Hex(0x34448A), Color::Hex(0x161C3D), std::clamp(p.y / size, 0.0f, 1.0f));
        return -d < 3 * k ? Lighter(base, 0.18f) : base;
    });
    // Three cells of a piece around one corner, as they sit on the board: flat-topped, touching.
    const float apothem = 42 * k;
    // The distance between neighbouring cell centres: 84 for two apothems plus a gap of 5, or 89
    // in units of k.
    const float step = 2 * apothem + 5 * k;
    // Centres one circumradius of the spacing away from the shared corner, 120 degrees apart.
    const float radius = step / 2 / 0.866025404f;
    // The angles are 180, -60 and 60 degrees. With a radius of about 51.4 the centres lie 51.4 to
    // the left and 25.7 to the right of the corner; half the difference is the shift of about 13
    // used below.
    const float angles[3] = {3.14159265f, -1.04719755f, 1.04719755f};
    const int colours[3] = {0, 6, 12};
    for (int i = 0; i < 3; ++i) {
        // The cluster reaches further left than right: shifted so it sits in the middle.
        V2 at{c + 13 * k + radius * std::cos(angles[i]), c + radius * std::sin(angles[i])};
        Sdf hex = [=](V2 p) { return SdRoundHex(p - at, apothem, 8 * k); };
        Color base = PieceColor(colours[i]);
        Paint(img, hex, [=](V2 p, float d) {
            // The bevel band shrinks with the icon but not below 1.5 pixels, which takes effect
            // under size 48. At size 16 the scaled band would be just half a pixel, too thin to
            // show a lit edge.
            return Bevel(hex, p, d, base, at.y - apothem, at.y + apothem, std::max(8 * k, 1.5f), 0.55f,
                         0.38f);
        });
    }
    return img;
}

}  // namespace art
