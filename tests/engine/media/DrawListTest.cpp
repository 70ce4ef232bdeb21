/*
 * Checks what a DrawList records, without rendering it: draws go in with the origin at the bottom
 * left, and vertices and clips are stored with it at the top left. Begin empties the list and sets
 * its size, so a test that calls it again looks only at the draws made since. Triangle commands
 * name ranges of indices by first and count, text is kept in a list of its own, and clip commands
 * refer to entries in the list of clips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/media/DrawList.h"

using media::DrawKind;
using media::DrawList;
using media::Vec2;

namespace {

// A 100 x 50 sheet holding a 20 x 10 sprite at (40, 20) with a 4-pixel border.
struct Fixture {
    // Commands hold this atlas's address, so the fixture has to stay alive and in place while they
    // are read.
    media::Atlas atlas;
    media::SpriteId sprite;
    Fixture() {
        media::Atlas::Builder b;
        b.Add("cell", media::Image(20, 10, media::Color::White()), {4, 4, 4, 4});
        atlas = b.Build();
        sprite = atlas.Find("cell");
    }
};

// Screen point (bottom-left origin) of a stored vertex, for a list of height h.
Vec2 Up(const media::Vertex& v, float h) {
    // With h = 100, a stored y of 55 comes back as 45, the value the caller would have used.
    return {v.position.x, h - v.position.y};
}

}  // namespace

TEST(DrawList, SpriteCornersFollowPivotScaleAndRotation) {
    Fixture f;
    DrawList dl;
    dl.Begin(200, 100);
    // The expected points follow the sprite's own corners, vertices 0 and 2, through the
    // transform. In a turned or mirrored case lowerLeft may therefore lie to the right of
    // upperRight.
    struct Case {
        const char* name;
        media::SpriteDraw draw;
        Vec2 lowerLeft, upperRight;
    };
    // The default pivot is the middle and the default size the sprite's own, so 20 x 10 at (50,
    // 50) covers 40 to 60 by 45 to 55.
    media::SpriteDraw centred;
    centred.position = {50, 50};
    media::SpriteDraw cornerPivot = centred;
    cornerPivot.pivot = {0, 0};
    cornerPivot.size = {40, 20};
    media::SpriteDraw turned = centred;
    // The lower-left offset (-10, -5) turned a quarter becomes (5, -10), which puts that corner at
    // (55, 40).
    turned.rotation = 90;
    media::SpriteDraw mirrored = centred;
    // The offset (-10, -5) scaled by (-1, 2) becomes (10, -10), so the corner lands at (60, 40).
    mirrored.scale = {-1, 2};
    const std::vector<Case> cases = {
        {"own size, centred", centred, {40, 45}, {60, 55}},
        {"given size, pivot at the corner", cornerPivot, {50, 50}, {90, 70}},
        // Counter-clockwise: the lower-left corner swings to the lower right.
        {"turned a quarter", turned, {55, 40}, {45, 60}},
        {"mirrored and stretched", mirrored, {60, 40}, {40, 60}},
    };
    for (const Case& c : cases) {
        dl.Begin(200, 100);
        dl.Sprite(f.atlas, f.sprite, c.draw);
        ASSERT_EQ(dl.Vertices().size(), 4u) << c.name;
        Vec2 ll = Up(dl.Vertices()[0], 100), ur = Up(dl.Vertices()[2], 100);
        EXPECT_NEAR(ll.x, c.lowerLeft.x, 1e-3) << c.name;
        EXPECT_NEAR(ll.y, c.lowerLeft.y, 1e-3) << c.name;
        EXPECT_NEAR(ur.x, c.upperRight.x, 1e-3) << c.name;
        EXPECT_NEAR(ur.y, c.upperRight.y, 1e-3) << c.name;
    }
    // Texture coordinates cover exactly the sprite's rectangle; the lower-left corner maps to the
    // sprite's bottom row.
    const media::SpriteRect& r = f.atlas.Sprite(f.sprite).rect;
    // The place and sheet size are read from the atlas, so the check holds wherever the builder
    // packs the sprite. The vertices are still those of the mirrored case: mirroring moves
    // positions, while texture coordinates stay with their corners.
    float sw = static_cast<float>(f.atlas.Sheet().Width()), sh = static_cast<float>(f.atlas.Sheet().Height());
    EXPECT_FLOAT_EQ(dl.Vertices()[0].uv.x, r.x / sw);
    EXPECT_FLOAT_EQ(dl.Vertices()[0].uv.y, (r.y + r.height) / sh);
    EXPECT_FLOAT_EQ(dl.Vertices()[2].uv.x, (r.x + r.width) / sw);
    EXPECT_FLOAT_EQ(dl.Vertices()[2].uv.y, r.y / sh);
}

TEST(DrawList, TintAndAlphaMultiplyIntoTheVertexColour) {
    Fixture f;
    DrawList dl;
    dl.Begin(100, 100);
    media::SpriteDraw d;
    d.tint = media::Color(58, 65, 104, 200);
    d.alpha = 0.5f;
    dl.Sprite(f.atlas, f.sprite, d);
    // Only alpha is scaled, 200 * 0.5 = 100; the tint's red, green and blue stay as given.
    EXPECT_EQ(dl.Vertices()[0].color, media::Color(58, 65, 104, 100));
}

TEST(DrawList, ConsecutiveDrawsOnOneAtlasShareABatchAndOrderIsKept) {
    Fixture f;
    DrawList dl;
    dl.Begin(100, 100);
    media::SpriteDraw d;
    dl.Sprite(f.atlas, f.sprite, d);
    dl.Sprite(f.atlas, f.sprite, d);
    dl.Hexagon({50, 50}, 10, media::Color(255, 0, 0));
    dl.FillRect({0, 0, 10, 10}, media::Color(0, 255, 0));
    dl.Text("Level 1", {50, 50}, {});
    // This sprite uses the first batch's atlas but must not join it, or it would be drawn beneath
    // the shapes and the text.
    dl.Sprite(f.atlas, f.sprite, d);
    auto cmds = dl.Commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].atlas, &f.atlas);
    // Two sprites of 2 triangles each make 12 indices.
    EXPECT_EQ(cmds[0].count, 12);
    EXPECT_EQ(cmds[1].atlas, nullptr);
    // A hexagon is a fan of 4 triangles, a rectangle 2.
    EXPECT_EQ(cmds[1].count, 18);
    EXPECT_EQ(cmds[2].kind, DrawKind::Text);
    EXPECT_EQ(dl.Texts()[0].text, "Level 1");
    EXPECT_EQ(cmds[3].kind, DrawKind::Triangles);
    // The ranges before it take 12 + 18 = 30 indices; the text command uses none.
    EXPECT_EQ(cmds[3].first, 30);
}

TEST(DrawList, NineSliceKeepsBordersAndShrinksThemWhenTooSmall) {
    Fixture f;
    DrawList dl;
    dl.Begin(300, 300);
    dl.NineSlice(f.atlas, f.sprite, {10, 10, 200, 100});
    // Nine patches of 4 vertices each, so patch n starts at vertex 4 * n, counting from 0.
    ASSERT_EQ(dl.Vertices().size(), 36u);
    // Lower-left patch: 4 x 4 pixels on screen.
    Vec2 ll = Up(dl.Vertices()[0], 300), ur = Up(dl.Vertices()[2], 300);
    EXPECT_FLOAT_EQ(ll.x, 10);
    EXPECT_FLOAT_EQ(ur.x, 14);
    EXPECT_FLOAT_EQ(ur.y, 14);
    // Centre patch (the fifth) stretches over the rest.
    Vec2 cll = Up(dl.Vertices()[16], 300), cur = Up(dl.Vertices()[18], 300);
    // The borders take 4 pixels on each side: 200 - 8 = 192 wide and 100 - 8 = 92 high.
    EXPECT_FLOAT_EQ(cur.x - cll.x, 192);
    EXPECT_FLOAT_EQ(cur.y - cll.y, 92);

    // Narrower than both borders: the middle column vanishes and the borders share the width.
    dl.Begin(300, 300);
    // The borders need 4 + 4 = 8 pixels but have 6, so each gets 3. Two columns of three rows
    // leave 6 patches, or 24 vertices.
    dl.NineSlice(f.atlas, f.sprite, {0, 0, 6, 100});
    EXPECT_EQ(dl.Vertices().size(), 24u);
    EXPECT_FLOAT_EQ(Up(dl.Vertices()[2], 300).x, 3);
    dl.Begin(300, 300);
    dl.NineSlice(f.atlas, f.sprite, {0, 0, 0, 100});
    EXPECT_TRUE(dl.Vertices().empty());
}

TEST(DrawList, ClipsNestByIntersectionAndPopRestoresTheOuterOne) {
    DrawList dl;
    dl.Begin(100, 200);
    dl.PushClip({10, 20, 50, 100});
    dl.PushClip({40, 0, 100, 60});
    dl.PopClip();
    dl.PopClip();
    auto cmds = dl.Commands();
    ASSERT_EQ(cmds.size(), 4u);
    // Two pushes and two pops store three clips: the outer one, the intersection, and the outer
    // one again when the first pop restores it. The last pop stores nothing and its command
    // carries -1, meaning no clip.
    ASSERT_EQ(dl.Clips().size(), 3u);
    // Top-left space: y from 200 - 120 = 80 to 200 - 20 = 180.
    EXPECT_EQ(dl.Clips()[0].x, 10);
    EXPECT_EQ(dl.Clips()[0].y, 80);
    EXPECT_EQ(dl.Clips()[0].width, 50);
    EXPECT_EQ(dl.Clips()[0].height, 100);
    // The inner one is cut to x 40..60 and y (top-left) 140..180.
    EXPECT_EQ(dl.Clips()[1].x, 40);
    EXPECT_EQ(dl.Clips()[1].y, 140);
    EXPECT_EQ(dl.Clips()[1].width, 20);
    EXPECT_EQ(dl.Clips()[1].height, 40);
    EXPECT_EQ(cmds[2].first, 2);
    EXPECT_EQ(cmds[3].first, -1);
}

TEST(DrawList, BadInputIsRefusedWithAWarning) {
    Fixture f;
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    // All the bad calls go into one list, so a single one that got through would leave a command
    // or vertex behind and fail the two emptiness checks.
    DrawList dl;
    dl.Begin(100, 100);
    media::Vertex v[3] = {};
    const int32_t outside[3] = {0, 1, 3};
    // Both indices are in range; the call is refused because two of them do not make a triangle.
    const int32_t partial[2] = {0, 1};
    dl.Triangles(v, outside);
    dl.Triangles(v, partial);
    dl.Sprite(f.atlas, 99, {});
    dl.NineSlice(f.atlas, media::NoSprite, {0, 0, 10, 10});
    dl.PopClip();
    const Vec2 two[2] = {{0, 0}, {1, 1}};
    dl.Polygon(two, media::Color::White());
    dl.Text("", {0, 0}, {});
    const float nan = std::nanf("");
    media::SpriteDraw lost;
    lost.position = {nan, 0};
    dl.Sprite(f.atlas, f.sprite, lost);
    lost.position = {0, 0};
    lost.rotation = std::numeric_limits<float>::infinity();
    dl.Sprite(f.atlas, f.sprite, lost);
    // 1e9 is finite, yet so far out that the polygon is refused as well.
    const Vec2 far[3] = {{0, 0}, {1e9f, 0}, {0, 1}};
    dl.Polygon(far, media::Color::White());
    media::TextStyle huge;
    huge.size = nan;
    dl.Text("x", {0, 0}, huge);
    dl.Text("x", {nan, 0}, {});
    eng::Log::SetEcho(true);
    EXPECT_TRUE(dl.Commands().empty());
    EXPECT_TRUE(dl.Vertices().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "index 3 outside 3 vertices"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "not a multiple of 3"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "sprite 99 is not in the atlas"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "PopClip without PushClip"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "sprite with a coordinate that is not finite"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "polygon with a coordinate"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "text with a coordinate"));
}

TEST(DrawList, ABadClipHidesItsContentUntilPopped) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    DrawList dl;
    dl.Begin(100, 100);
    // The bad clip is still pushed, as one of zero width. That keeps pushes and pops paired, so
    // the PopClip below matches this push and not an outer one.
    dl.PushClip({std::nanf(""), 0, 10, 10});
    dl.PopClip();
    eng::Log::SetEcho(true);
    ASSERT_EQ(dl.Clips().size(), 1u);
    EXPECT_EQ(dl.Clips()[0].width, 0);
    EXPECT_EQ(dl.Commands().back().first, -1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "clip with a coordinate"));
}

TEST(DrawList, ASteadyFrameReusesItsStorage) {
    Fixture f;
    DrawList dl;
    auto frame = [&] {
        dl.Begin(100, 100);
        for (int i = 0; i < 50; ++i) dl.Sprite(f.atlas, f.sprite, {});
        dl.Text("a text long enough to live outside the small-string buffer", {0, 0}, {});
    };
    // The first run grows the storage. The second is identical and must find the same addresses,
    // which fails if Begin releases the vertices or destroys the strings.
    frame();
    const void* vertices = dl.Vertices().data();
    const void* text = dl.Texts()[0].text.data();
    frame();
    EXPECT_EQ(dl.Vertices().data(), vertices);
    EXPECT_EQ(dl.Texts()[0].text.data(), text);
}
