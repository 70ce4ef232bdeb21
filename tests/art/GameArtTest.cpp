#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <string>

#include "art/GameArt.h"
#include "engine/Log.h"

namespace {

// Built on the first call and kept for the whole run, so the tests must only read it.
const media::Atlas& GameAtlas() {
    static const media::Atlas atlas = art::BuildGameAtlas();
    return atlas;
}

// An unknown name leads to an empty image, since Extract(NoSprite) gives one, so pixel probes need
// a name that exists.
media::Image SpriteImage(const char* name) {
    const media::Atlas& atlas = GameAtlas();
    return atlas.Extract(atlas.Find(name));
}

// CIE L*a*b* of an sRGB colour (D65).
struct Lab {
    double l, a, b;
};
// Undoes the sRGB curve, converts to XYZ scaled by the white point, then applies the Lab curve.
// White gives y = 1 and so l = 116 - 16 = 100; black gives f = 16/116 and so l = 0. The linear
// branches handle values near black.
Lab ToLab(media::Color c) {
    auto lin = [](double u) { return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4); };
    double r = lin(c.r / 255.0), g = lin(c.g / 255.0), b = lin(c.b / 255.0);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// Plain Euclidean distance in Lab (CIE76): 0 for equal colours, and 100 between black and white.
double DeltaE(Lab p, Lab q) {
    return std::sqrt(std::pow(p.l - q.l, 2) + std::pow(p.a - q.a, 2) + std::pow(p.b - q.b, 2));
}

}  // namespace

TEST(GameArt, EveryNameTheGameAsksForIsInTheAtlas) {
    std::vector<std::string> required;
    for (int i = 0; i < art::PieceColorCount; ++i) required.push_back("block_" + std::to_string(i));
    for (const char* n :
         {"block_white", "gray_btn", "blue_btn", "yellow_btn", "indicate_on", "indicate_off", "hint_icon",
          "star", "lock", "check", "gift", "particle", "panel", "board_cell", "fix_cell"})
        required.emplace_back(n);
    const media::Atlas& atlas = GameAtlas();
    for (const std::string& name : required) EXPECT_NE(atlas.Find(name), media::NoSprite) << name;
    for (const std::string& name : art::GameSpriteNames())
        EXPECT_NE(atlas.Find(name), media::NoSprite) << name;
    // The loop above found every listed name, so an equal count also rules out sprites that the
    // list does not mention.
    EXPECT_EQ(atlas.Sprites().size(), art::GameSpriteNames().size());
    // Block numbers start at 0, so the eighteenth is block_17 and block_18 must be missing. Find
    // reports a missing name as NoSprite, Get as a null pointer.
    EXPECT_EQ(atlas.Find("block_18"), media::NoSprite);
    EXPECT_EQ(atlas.Get("nothing"), nullptr);
}

TEST(GameArt, SpritesHaveSaneSizesAndDoNotOverlapOnTheSheet) {
    const media::Atlas& atlas = GameAtlas();
    const auto& sprites = atlas.Sprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const media::SpriteRect& r = sprites[i].rect;
        EXPECT_GE(r.width, 8) << sprites[i].name;
        EXPECT_GE(r.height, 8) << sprites[i].name;
        EXPECT_LE(r.x + r.width, atlas.Sheet().Width()) << sprites[i].name;
        EXPECT_LE(r.y + r.height, atlas.Sheet().Height()) << sprites[i].name;
        const media::SpriteBorder& b = sprites[i].border;
        // Opposite borders together may not exceed the sprite, or the corner slices would overlap.
        EXPECT_LE(b.left + b.right, r.width) << sprites[i].name;
        EXPECT_LE(b.top + b.bottom, r.height) << sprites[i].name;
        // Starting at i + 1 checks each pair once and never a sprite against itself. Two
        // rectangles are apart when one ends before the other begins on either axis; touching is
        // allowed, as with x 0 to 8 beside one that starts at 8.
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const media::SpriteRect& o = sprites[j].rect;
            bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                         o.y + o.height <= r.y;
            EXPECT_TRUE(apart) << sprites[i].name << " overlaps " << sprites[j].name;
        }
    }
    // Popups and buttons stretch: they carry 9-slice borders.
    for (const char* name : {"panel", "gray_btn", "blue_btn", "yellow_btn"}) {
        const media::SpriteBorder& b = atlas.Get(name)->border;
        EXPECT_GT(std::min({b.left, b.right, b.top, b.bottom}), 0) << name;
    }
}

TEST(GameArt, HexCellsFillAFlatToppedHexagon) {
    // Flat-topped: as wide as the image, height sqrt(3)/2 of the width.
    EXPECT_NEAR(static_cast<double>(art::HexSpriteHeight) / art::HexSpriteWidth, std::sqrt(3.0) / 2, 0.02);
    const int w = art::HexSpriteWidth, h = art::HexSpriteHeight;
    for (const char* name : {"block_0", "block_9", "block_17", "block_white", "board_cell", "fix_cell"}) {
        media::Image img = SpriteImage(name);
        // The sizes are asserted, not just expected, because the probes below are computed from w
        // and h and would mean nothing on an image of another size.
        ASSERT_EQ(img.Width(), w) << name;
        ASSERT_EQ(img.Height(), h) << name;
        // Centre, the middle of the flat top and bottom edges, and the left and right corners are inside.
        for (auto [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 3}, {w / 2, h - 4}, {4, h / 2}, {w - 5, h / 2}})
            EXPECT_EQ(img.At(x, y).a, 255) << name << " at " << x << "," << y;
        // The four image corners lie outside a hexagon.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {8, 4}})
            EXPECT_EQ(img.At(x, y).a, 0) << name << " at " << x << "," << y;
    }
    // The outline is a ring: solid at the edge, open in the middle.
    media::Image outline = SpriteImage("block_outline");
    EXPECT_EQ(outline.At(w / 2, h / 2).a, 0);
    EXPECT_GT(outline.At(w / 2, 3).a, 200);
}

TEST(GameArt, PieceCellsShowTheirColourWithALitTopEdge) {
    for (int i = 0; i < art::PieceColorCount; ++i) {
        media::Image img = SpriteImage(art::BlockSpriteName(i).c_str());
        // Probes the face 8 pixels below the centre. The limit of 15 leaves room for shading while
        // still tying the cell to its own colour.
        media::Color face = img.At(art::HexSpriteWidth / 2, art::HexSpriteHeight / 2 + 8);
        media::Color want = art::PieceColor(i);
        EXPECT_LT(DeltaE(ToLab(face), ToLab(want)), 15) << "block_" << i;
        // The bevel catches the light on top and is shaded below.
        media::Color top = img.At(art::HexSpriteWidth / 2, 5);
        // Row h - 6 mirrors row 5, with five rows beyond each, so both samples sit equally deep in
        // the bevel.
        media::Color bottom = img.At(art::HexSpriteWidth / 2, art::HexSpriteHeight - 6);
        EXPECT_GT(ToLab(top).l, ToLab(bottom).l + 10) << "block_" << i;
    }
    // The tray silhouette is "block_white" tinted, so it must be close to white.
    media::Color white = SpriteImage("block_white").At(art::HexSpriteWidth / 2, art::HexSpriteHeight / 2);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 220);
}

TEST(GameArt, NeighbouringColourNumbersDifferInLightnessAndHue) {
    for (int i = 0; i + 1 < art::PieceColorCount; ++i) {
        Lab a = ToLab(art::PieceColor(i)), b = ToLab(art::PieceColor(i + 1));
        // Lightness alone tells neighbours apart, for players who do not see every hue.
        EXPECT_GE(std::fabs(a.l - b.l), 20) << i << " and " << i + 1;
        EXPECT_GE(DeltaE(a, b), 40) << i << " and " << i + 1;
    }
    // Colours that are not neighbours need only the weaker distance of 15, but every pair must
    // meet it.
    for (int i = 0; i < art::PieceColorCount; ++i)
        for (int j = i + 1; j < art::PieceColorCount; ++j)
            EXPECT_GE(DeltaE(ToLab(art::PieceColor(i)), ToLab(art::PieceColor(j))), 15) << i << " and " << j;
    // Numbers on both sides of the valid range must give the same colour.
    EXPECT_EQ(art::PieceColor(-1), art::PieceColor(18));
}

TEST(GameArt, MarksAreOpaqueInTheMiddleAndClearAtTheCorners) {
    for (const char* name : {"star", "lock", "check", "gift", "hint_icon", "indicate_on", "gray_btn",
                             "blue_btn", "yellow_btn", "panel", "particle"}) {
        media::Image img = SpriteImage(name);
        EXPECT_GT(img.At(img.Width() / 2, img.Height() / 2).a, 200) << name;
        EXPECT_EQ(img.At(0, 0).a, 0) << name;
        EXPECT_EQ(img.At(img.Width() - 1, img.Height() - 1).a, 0) << name;
    }
    // Level buttons read by colour: the cleared, open and locked looks.
    auto face = [](const char* name) {
        media::Image img = SpriteImage(name);
        return img.At(img.Width() / 2, img.Height() / 2);
    };
    media::Color blue = face("blue_btn"), yellow = face("yellow_btn"), gray = face("gray_btn");
    EXPECT_GT(blue.b, blue.r + 60);
    EXPECT_GT(yellow.r, yellow.b + 100);
    // The spread between the strongest and weakest channel measures how gray a colour is: 150,
    // 160, 170 has a spread of 20 and passes.
    EXPECT_LT(std::max({gray.r, gray.g, gray.b}) - std::min({gray.r, gray.g, gray.b}), 40);
    // The "off" indicator is a ring, the "on" one a dot.
    media::Image off = SpriteImage("indicate_off");
    EXPECT_EQ(off.At(off.Width() / 2, off.Height() / 2).a, 0);
}

TEST(Atlas, BuilderRefusesADuplicateNameAndPacksTheRest) {
    // The capture has to exist before the second Add, whose warning it must catch. Echo is off
    // meanwhile, so the expected warning does not clutter the test output.
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    media::Atlas::Builder b;
    b.Add("a", media::Image(10, 20, media::Color(255, 0, 0)));
    b.Add("a", media::Image(30, 30, media::Color(0, 255, 0)));
    b.Add("b", media::Image(2000, 4, media::Color(0, 0, 255)));
    media::Atlas atlas = b.Build();
    // Turned on again before the checks, because a failing ASSERT leaves the test at once and
    // would leave echo off for later tests.
    eng::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"a\" added twice"));
    ASSERT_EQ(atlas.Sprites().size(), 2u);
    // Red shows that the first "a" was kept; the refused one was green.
    EXPECT_EQ(atlas.Extract(atlas.Find("a")).At(5, 5), media::Color(255, 0, 0));
    // A sprite wider than the usual sheet widens the sheet instead of being cut.
    EXPECT_EQ(atlas.Extract(atlas.Find("b")).At(1999, 3), media::Color(0, 0, 255));
    EXPECT_NE(atlas.Id(), GameAtlas().Id());
    EXPECT_TRUE(atlas.Extract(media::NoSprite).Empty());
}

// Images drawn while the atlas is built, on any number of threads, land where added images would:
// the same sheet byte for byte, each drawing made once, a duplicate name refused either way.
TEST(Atlas, DrawnImagesPackAsAddedOnesOnAnyNumberOfThreads) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    auto image = [](int i) {
        return media::Image(8 + i * 7 % 23, 5 + i * 11 % 31,
                            media::Color(static_cast<uint8_t>(i * 9), 40, 200));
    };
    media::Atlas::Builder plain;
    for (int i = 0; i < 40; ++i) plain.Add("s" + std::to_string(i), image(i));
    plain.Add("s3", image(99));
    const media::Atlas expected = plain.Build();
    for (int threads : {1, 3, 8, 64}) {
        SCOPED_TRACE(threads);
        std::atomic<int> drawings{0};
        media::Atlas::Builder b;
        for (int i = 0; i < 40; ++i) {
            auto draw = [&drawings, &image, i] {
                ++drawings;
                return image(i);
            };
            // Plain and drawn images mixed, so a duplicate of either kind is met.
            if (i % 4 == 0)
                b.Add("s" + std::to_string(i), image(i));
            else
                b.AddDrawn("s" + std::to_string(i), draw);
        }
        b.AddDrawn("s3", [&image] { return image(99); });
        b.AddDrawn("s4", [&image] { return image(98); });
        const media::Atlas atlas = b.Build(threads);
        // The 30 drawn ones, the refused duplicates never.
        EXPECT_EQ(drawings.load(), 30);
        ASSERT_EQ(atlas.Sprites().size(), expected.Sprites().size());
        for (size_t k = 0; k < atlas.Sprites().size(); ++k) {
            EXPECT_EQ(atlas.Sprites()[k].name, expected.Sprites()[k].name);
            EXPECT_EQ(atlas.Sprites()[k].rect.x, expected.Sprites()[k].rect.x);
            EXPECT_EQ(atlas.Sprites()[k].rect.y, expected.Sprites()[k].rect.y);
        }
        ASSERT_EQ(atlas.Sheet().Width(), expected.Sheet().Width());
        ASSERT_EQ(atlas.Sheet().Height(), expected.Sheet().Height());
        EXPECT_TRUE(std::equal(atlas.Sheet().Data(),
                               atlas.Sheet().Data() + atlas.Sheet().Width() * atlas.Sheet().Height(),
                               expected.Sheet().Data()));
    }
    eng::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"s4\" added twice"));
}

// The colour-blind marks must tell the 18 colours apart without colour, also on a turned piece:
// each mark's shape, at any of the six turns, must differ clearly from every other mark's.
TEST(GameArt, TheEighteenMarksDifferInShapeAtEveryTurn) {
    const int w = art::HexSpriteWidth, h = art::HexSpriteHeight;
    // Where a marked cell differs from its plain twin: the mark.
    auto maskOf = [&](int colour) {
        media::Image plain = SpriteImage(art::BlockSpriteName(colour).c_str());
        media::Image marked = SpriteImage(art::MarkedBlockSpriteName(colour).c_str());
        std::vector<bool> mask(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                media::Color a = plain.At(x, y), b = marked.At(x, y);
                int diff = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                // The three channel differences are summed, so 31 in each gives 93 and counts as
                // mark, while 30 in each gives 90 and does not. Small differences are thus
                // ignored.
                mask[static_cast<size_t>(y * w + x)] = diff > 90;
            }
        return mask;
    };
    auto turned = [&](const std::vector<bool>& mask, int turn) {
        // Turns in steps of 60 degrees, the angles that map a hexagon onto itself. Each output
        // pixel looks up its source, so rotation leaves no holes; sources outside the image stay
        // false.
        double angle = turn * M_PI / 3, c = std::cos(angle), s = std::sin(angle);
        std::vector<bool> out(mask.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
                // The 0.5 offsets turn about the image centre using pixel centres; at turn 0, sx
                // is floor(x + 0.5) = x. floor matters left of the edge: -0.3 becomes -1 and is
                // rejected, where a plain cast would give column 0.
                int sx = static_cast<int>(std::floor(c * dx - s * dy + w / 2.0));
                int sy = static_cast<int>(std::floor(s * dx + c * dy + h / 2.0));
                if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                    out[static_cast<size_t>(y * w + x)] = mask[static_cast<size_t>(sy * w + sx)];
            }
        return out;
    };
    // Shared pixels divided by pixels in either mask. Two marks of 200 pixels sharing 100 give
    // 100/300, about 0.33; sharing 165 gives 165/235, about 0.70, just over the limit below. Two
    // empty masks count as identical, so missing marks cannot pass as different.
    auto overlap = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int both = 0, either = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            both += a[i] && b[i];
            either += a[i] || b[i];
        }
        return either ? static_cast<double>(both) / either : 1.0;
    };
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < art::PieceColorCount; ++i) {
        masks.push_back(maskOf(i));
        int area = static_cast<int>(std::count(masks.back().begin(), masks.back().end(), true));
        // Big enough to see on a cell, small enough to leave the colour showing.
        EXPECT_GT(area, 150) << "mark " << i;
        EXPECT_LT(area, w * h / 4) << "mark " << i;
    }
    // Only the second mark is turned, since the turn between the two is what matters. With 18
    // marks this makes 153 pairs at six turns each.
    for (int i = 0; i < art::PieceColorCount; ++i)
        for (int j = i + 1; j < art::PieceColorCount; ++j)
            for (int turn = 0; turn < 6; ++turn)
                EXPECT_LT(overlap(masks[static_cast<size_t>(i)], turned(masks[static_cast<size_t>(j)], turn)),
                          0.7)
                    << "marks " << i << " and " << j << " at turn " << turn;
}
