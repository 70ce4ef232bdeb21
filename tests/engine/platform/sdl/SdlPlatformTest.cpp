#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/Log.h"
#include "engine/driver/InjectedPlatform.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlText.h"

using media::Color;

namespace {

constexpr int kW = 540;
constexpr int kH = 960;
const Color kClear(10, 20, 30);

class SdlPlatformTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::SdlPlatformOptions options;
        options.headless = true;
        options.audio = false;
        // If no window can be made this leaves a null pointer. SetUp then fails each test before
        // its body runs, so the bodies can use the platform without checking it.
        platform = eng::SdlPlatform::Create(options).ValueOr(nullptr).release();
        atlas = new media::Atlas(art::BuildGameAtlas());
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds after a failed set-up.
        delete platform;
        delete atlas;
        platform = nullptr;
        atlas = nullptr;
    }
    void SetUp() override { ASSERT_NE(platform, nullptr) << "no headless window"; }

    static void Sprite(media::DrawList& dl, const char* name, media::SpriteDraw d) {
        dl.Sprite(*atlas, atlas->Find(name), d);
    }
    // Pixel at a screen point given with the origin bottom-left.
    static Color At(const media::Image& img, int x, int y) { return img.At(x, kH - 1 - y); }

    static eng::SdlPlatform* platform;
    static media::Atlas* atlas;
};
eng::SdlPlatform* SdlPlatformTest::platform = nullptr;
media::Atlas* SdlPlatformTest::atlas = nullptr;

// Compares red, green and blue, each within the tolerance, to allow for rounding in blending;
// alpha is not compared.
bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(SdlPlatformTest, HeadlessScreenIsTheRequestedPortraitSize) {
    eng::ScreenInfo s = platform->Screen();
    EXPECT_EQ(s.width, kW);
    EXPECT_EQ(s.height, kH);
    EXPECT_EQ(s.safeArea.width, kW);
    EXPECT_GT(s.dpi, 0);
}

TEST_F(SdlPlatformTest, TextCopiedIsPastedBackHeadlessToo) {
    // Lines and letters beyond ASCII come back whole, through the desktop's clipboard or the
    // program's own where the video driver has none.
    const std::string board = "-..#\n....\nÄrger\n";
    platform->SetClipboardText(board);
    EXPECT_EQ(platform->ClipboardText(), board);
    eng::InjectedPlatform injected(platform);
    injected.SetClipboardText("A");
    EXPECT_EQ(platform->ClipboardText(), "A");
    eng::InjectedPlatform alone;
    alone.SetClipboardText("B");
    EXPECT_EQ(alone.ClipboardText(), "B");
}

TEST_F(SdlPlatformTest, DrawsShapesSpritesAndClipsWhereTheListSays) {
    media::DrawList dl;
    dl.Begin(kW, kH, kClear);
    dl.FillRect({0, 0, 100, 50}, Color(255, 0, 0));
    media::SpriteDraw cell;
    cell.position = {270, 480};
    cell.size = {96, 84};
    Sprite(dl, "block_3", cell);
    // A 200 x 20 bar turned upright.
    media::SpriteDraw bar;
    // Unturned, the bar would cover x 0 to 200 at y 700. Turned, it covers x 90 to 110 and y 600
    // to 800, so the sample at (100, 780) must be white and the one at (180, 700) clear.
    bar.position = {100, 700};
    bar.size = {200, 20};
    bar.rotation = 90;
    Sprite(dl, "white", bar);
    media::SpriteDraw half;
    half.position = {450, 100};
    half.size = {40, 40};
    // Half of white over the clear colour gives (255 + 10) / 2 = 132.5 for red, and likewise 137.5
    // and 142.5, hence the expected (133, 138, 143).
    half.alpha = 0.5f;
    Sprite(dl, "white", half);
    // A see-through fill, blended the way a faded sprite is.
    dl.FillRect({0, 100, 50, 50}, Color(255, 255, 255, 128));
    // The clip leaves x 300 to 350 and y 600 to 650 of a rectangle covering 250 to 450 by 550 to
    // 750. The samples at (270, 575) and (400, 700) lie in the rectangle but outside the clip.
    dl.PushClip({300, 600, 50, 50});
    dl.FillRect({250, 550, 200, 200}, Color(0, 0, 255));
    dl.PopClip();
    const media::Vertex tri[3] = {{{400, 800}, Color(255, 0, 0), {}},
                                  {{500, 800}, Color(0, 255, 0), {}},
                                  {{450, 900}, Color(0, 0, 255), {}}};
    const int32_t idx[3] = {0, 1, 2};
    dl.Triangles(tri, idx);
    media::Image img = platform->Render(dl);
    ASSERT_EQ(img.Width(), kW);
    ASSERT_EQ(img.Height(), kH);

    // The origin is at the bottom left.
    EXPECT_TRUE(Near(At(img, 50, 25), Color(255, 0, 0)));
    EXPECT_TRUE(Near(At(img, 50, kH - 25), kClear));
    EXPECT_TRUE(Near(At(img, 150, 25), kClear));
    // The yellow cell, opaque in the middle and clear outside its hexagon.
    Color c = At(img, 270, 475);
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.g, 160);
    EXPECT_LT(c.b, 130);
    // The point (223, 520) is just inside the corner of the cell's 96 x 84 box, where the hexagon
    // does not reach.
    EXPECT_TRUE(Near(At(img, 270 - 47, 480 + 40), kClear, 12));
    // The turned bar stands upright: long along y, thin along x.
    EXPECT_TRUE(Near(At(img, 100, 780), Color(255, 255, 255), 8));
    EXPECT_TRUE(Near(At(img, 180, 700), kClear));
    // Half alpha blends over the clear colour.
    EXPECT_TRUE(Near(At(img, 450, 100), Color(133, 138, 143), 4));
    EXPECT_TRUE(Near(At(img, 25, 125), Color(133, 138, 143), 4));
    EXPECT_TRUE(Near(At(img, 25, 155), kClear));
    // Only the clipped square of the blue rectangle shows.
    EXPECT_TRUE(Near(At(img, 325, 625), Color(0, 0, 255)));
    EXPECT_TRUE(Near(At(img, 270, 575), kClear));
    EXPECT_TRUE(Near(At(img, 400, 700), kClear));
    // Per-vertex colours blend across the triangle.
    Color mid = At(img, 450, 833);
    // The point is close to the triangle's centroid, where each corner's colour counts for about a
    // third, near 85.
    EXPECT_GT(mid.r, 40);
    EXPECT_GT(mid.g, 40);
    EXPECT_GT(mid.b, 40);
}

TEST_F(SdlPlatformTest, AScreenTallPlainStretchAndARoundedPanelDrawEveryRow) {
    media::DrawList dl;
    dl.Begin(kW, kH, kClear);
    // A popup's dimming: one colour over the whole screen, half see-through.
    media::SpriteDraw dim;
    dim.position = {kW / 2.0f, kH / 2.0f};
    dim.size = {kW, kH};
    dim.tint = Color(0, 0, 40);
    // Half of (0, 0, 40) over half of the clear colour (10, 20, 30) gives (5, 10, 35).
    dim.alpha = 0.5f;
    Sprite(dl, "white", dim);
    // A tall panel, whose rounded corners make its top and bottom rows unlike the middle ones.
    media::SpriteDraw panel;
    panel.position = {270, 480};
    panel.size = {200, 700};
    Sprite(dl, "round_rect", panel);
    media::Image img = platform->Render(dl);
    const Color dimmed = At(img, 5, kH / 2);
    EXPECT_TRUE(Near(dimmed, Color(5, 10, 35), 4));
    // The first and last rows are sampled as well as one between them, and compared exactly, so a
    // row that is missing or blended twice shows up.
    for (int y : {0, 1, kH / 3, kH - 2, kH - 1}) {
        EXPECT_EQ(At(img, 5, y), dimmed) << y;
        EXPECT_EQ(At(img, kW - 1, y), dimmed) << y;
    }
    const Color middle = At(img, 270, 480);
    // The panel spans y 130 to 830. These points, at 180 and 780, are past the rounding, so they
    // must match the middle exactly.
    EXPECT_EQ(At(img, 270, 480 - 300), middle);
    EXPECT_EQ(At(img, 270, 480 + 300), middle);
    // The very corners stay the dimmed background.
    EXPECT_EQ(At(img, 171, 131), dimmed);
    EXPECT_EQ(At(img, 369, 829), dimmed);
    // Seconds later the dimming comes back without being made again; the panel is made again.
    const uint64_t rasters = platform->Stats().spriteRasters;
    media::DrawList other;
    // These 200 frames use neither sprite, which is long enough for the panel's copy to be dropped
    // but not the dimming's.
    for (int i = 0; i < 200; ++i) {
        other.Begin(kW, kH, kClear);
        other.FillRect({0, 0, 10, 10}, Color(static_cast<uint8_t>(i), 0, 0));
        platform->Present(other);
    }
    dl.Begin(kW, kH, kClear);
    Sprite(dl, "white", dim);
    platform->Present(dl);
    EXPECT_EQ(platform->Stats().spriteRasters, rasters);
    // The panel is added to the same list without a new Begin, so the frame differs from the last
    // one by the panel alone and a higher counter can only come from it.
    Sprite(dl, "round_rect", panel);
    platform->Present(dl);
    EXPECT_GT(platform->Stats().spriteRasters, rasters);
}

TEST_F(SdlPlatformTest, TextShowsItsColourRunsAndIsRasterisedOnce) {
    media::DrawList dl;
    dl.Begin(kW, kH, kClear);
    media::TextStyle style;
    style.size = 48;
    style.bold = true;
    style.align = media::HAlign::Left;
    dl.Text("<color=#FF0000>MMM</color>MMM", {20, 300}, style);
    eng::CanvasStats before = platform->Stats();
    media::Image img = platform->Render(dl);
    eng::CanvasStats first = platform->Stats();
    platform->Render(dl);
    eng::CanvasStats second = platform->Stats();
    // Both colour runs go into a single raster, so the counter rises by one and not by two.
    EXPECT_EQ(first.textRasters, before.textRasters + 1);
    EXPECT_EQ(second.textRasters, first.textRasters);
    EXPECT_EQ(second.spriteRasters, first.spriteRasters);

    // The two halves have the same letters and style, so this width marks where red must end and
    // white begin: at 20 + width.
    media::TextSize size = platform->Text().Measure("MMM", style);
    int red = 0, white = 0, elsewhere = 0;
    for (int y = 240; y < 360; ++y) {
        for (int x = 0; x < kW; ++x) {
            Color c = At(img, x, y);
            // Strict limits leave out the blended pixels at the letters' edges, which are neither
            // clearly red nor clearly white.
            bool isRed = c.r > 200 && c.g < 60 && c.b < 60;
            bool isWhite = c.r > 230 && c.g > 230 && c.b > 230;
            if (isRed && x < 20 + size.width) ++red;
            if (isWhite && x > 20 + size.width) ++white;
            // Twice the width plus 10 pixels is past the end of the whole text, so solid colour
            // there would be a stray drawing.
            if ((isRed || isWhite) && x > 20 + 2 * size.width + 10) ++elsewhere;
        }
    }
    EXPECT_GT(red, 300);
    EXPECT_GT(white, 300);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(SdlPlatformTest, FadedTextAndSpritesBlendByTheirAlpha) {
    media::TextStyle style;
    style.size = 80;
    style.bold = true;
    style.color = Color(255, 255, 255);
    media::SpriteDraw block;
    block.position = {400, 600};
    block.size = {100, 100};
    auto brightest = [&](float alpha) {
        media::DrawList dl;
        // Over black, a white pixel's green value is its opacity directly: half alpha gives 255 *
        // 0.5, about 128.
        dl.Begin(kW, kH, Color(0, 0, 0));
        style.alpha = alpha;
        dl.Text("\xE2\x96\xA0", {150, 600}, style);
        block.alpha = alpha;
        Sprite(dl, "white", block);
        media::Image img = platform->Render(dl);
        // The glyph's exact place depends on the font, so its brightest pixel is searched for in
        // an 80 x 80 area. The sprite's place is known and one sample at its centre is enough.
        int text = 0;
        for (int y = 560; y < 640; ++y)
            for (int x = 110; x < 190; ++x) text = std::max(text, static_cast<int>(At(img, x, y).g));
        return std::pair{text, static_cast<int>(At(img, 400, 600).g)};
    };
    auto [textFull, spriteFull] = brightest(1.0f);
    auto [textHalf, spriteHalf] = brightest(0.5f);
    auto [textNone, spriteNone] = brightest(0.0f);
    EXPECT_GT(textFull, 250);
    EXPECT_NEAR(textHalf, 128, 3);
    EXPECT_EQ(textNone, 0);
    EXPECT_GT(spriteFull, 250);
    EXPECT_NEAR(spriteHalf, 128, 3);
    EXPECT_EQ(spriteNone, 0);
}

TEST_F(SdlPlatformTest, SteadySpriteFrameRasterisesNothingNew) {
    media::DrawList dl;
    // The frame lambda captures this by reference, so the fading loop below changes the next
    // frame's sprites just by changing it.
    float alpha = 1;
    auto frame = [&] {
        dl.Begin(kW, kH, kClear);
        for (int i = 0; i < 40; ++i) {
            media::SpriteDraw d;
            d.position = {30.0f + (i % 10) * 50, 100.0f + (i / 10) * 50};
            d.size = {48, 42};
            // Every fourth sprite is turned, so the check covers copies of rotated sprites as well
            // as upright ones.
            d.rotation = i % 4 == 0 ? 60.0f : 0.0f;
            d.alpha = alpha;
            Sprite(dl, art::BlockSpriteName(i % 18).c_str(), d);
        }
    };
    frame();
    platform->Present(dl);
    // The first frame may make copies, so the counter is read after it; from here on it must not
    // move.
    eng::CanvasStats first = platform->Stats();
    frame();
    platform->Present(dl);
    EXPECT_EQ(platform->Stats().spriteRasters, first.spriteRasters);
    // A fade changes only the blending, not the copies.
    for (alpha = 0.9f; alpha > 0.2f; alpha -= 0.1f) {
        frame();
        platform->Present(dl);
    }
    EXPECT_EQ(platform->Stats().spriteRasters, first.spriteRasters);
}

// A frame that needs many new copies at once (a page's first frame, a burst of sparks turned anew)
// must show the same pixels as copies made one a frame and dropped and made again, and make each
// copy once however often the frame draws it.
TEST_F(SdlPlatformTest, ManyNewCopiesInOneFrameDrawAsCopiesMadeOneAtATime) {
    auto list = [](media::DrawList& dl, int count) {
        dl.Begin(kW, kH, kClear);
        for (int i = 0; i < count; ++i) {
            media::SpriteDraw d;
            d.position = {40.0f + (i % 8) * 62, 120.0f + (i / 8) * 150};
            // Sizes no other test draws, upright and turned, tinted and faded; every fifth the same
            // copy as the one before it.
            const int k = i % 5 == 4 ? i - 1 : i;
            d.size = {31.0f + k, 27.0f + k * 2};
            d.rotation = k % 3 == 0 ? 17.0f * k : 0.0f;
            d.tint = k % 2 == 0 ? Color::White() : Color(200, 120, 255);
            d.alpha = k % 7 == 0 ? 0.5f : 1.0f;
            Sprite(dl, art::BlockSpriteName(k % 18).c_str(), d);
        }
        // Nothing of a clipped-away part is made.
        dl.PushClip({0, 0, 0, 0});
        media::SpriteDraw hidden;
        hidden.position = {270, 480};
        hidden.size = {333, 222};
        Sprite(dl, "panel", hidden);
        dl.PopClip();
    };
    constexpr int kSprites = 30;
    media::DrawList dl;
    list(dl, kSprites);
    const uint64_t before = platform->Stats().spriteRasters;
    const media::Image together = platform->Render(dl);
    // 30 quads, 6 of them the copy of the one before.
    EXPECT_EQ(platform->Stats().spriteRasters - before, 24u);

    // Frames without them until their copies are dropped, then the copies come back one a frame.
    media::DrawList empty;
    for (int f = 0; f < 200; ++f) {
        empty.Begin(kW, kH, kClear);
        // A frame like the last is not drawn again: each moves a dot.
        empty.FillRect({static_cast<float>(f % 100), 0, 1, 1}, Color(255, 0, 0));
        platform->Present(empty);
    }
    const uint64_t dropped = platform->Stats().spriteRasters;
    for (int count = 1; count <= kSprites; ++count) {
        list(dl, count);
        platform->Present(dl);
    }
    EXPECT_EQ(platform->Stats().spriteRasters - dropped, 24u);
    list(dl, kSprites);
    const media::Image oneAtATime = platform->Render(dl);
    ASSERT_EQ(together.Width(), oneAtATime.Width());
    ASSERT_EQ(together.Height(), oneAtATime.Height());
    int differ = 0;
    for (int y = 0; y < together.Height(); ++y)
        for (int x = 0; x < together.Width(); ++x) differ += together.At(x, y) == oneAtATime.At(x, y) ? 0 : 1;
    EXPECT_EQ(differ, 0);
}

TEST_F(SdlPlatformTest, ScreenshotIsSavedAsPng) {
    const std::string path = ::testing::TempDir() + "zellora_shot_" + std::to_string(::getpid()) + ".png";
    std::remove(path.c_str());
    media::DrawList dl;
    dl.Begin(kW, kH, kClear);
    dl.Hexagon({270, 480}, 100, Color::Hex(0xF24C5A));
    platform->RequestScreenshot(path);
    platform->Present(dl);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path;
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_TRUE(platform->ScreenshotSaved());

    eng::LogCapture log;
    eng::Log::SetEcho(false);
    // A screenshot that cannot be written says so to whoever asked for it.
    platform->RequestScreenshot("/no/such/folder/shot.png");
    EXPECT_FALSE(platform->ScreenshotSaved()) << "not taken before a frame is shown";
    platform->Present(dl);
    eng::Status saved = platform->ScreenshotSaved();
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error().find("could not write /no/such/folder/shot.png"), std::string::npos)
        << saved.Error();
    EXPECT_FALSE(eng::SdlPlatform::SavePng(platform->Render(dl), "/no/such/folder/shot.png"));
    EXPECT_FALSE(eng::SdlPlatform::SavePng(media::Image(), path));
    // A pipe is refused at once instead of blocking the write, a device instead of being replaced.
    // One name per process: the sanitizer build runs this test at the same time.
    const std::string pipe =
        ::testing::TempDir() + "zellora_shot_pipe_" + std::to_string(::getpid()) + ".png";
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& target : {pipe, std::string("/dev/full")}) {
        eng::Status refused = eng::SdlPlatform::SavePng(platform->Render(dl), target);
        EXPECT_NE(refused.Error().find("could not write " + target + ": not a regular file"),
                  std::string::npos)
            << refused.Error();
    }
    struct stat st {};
    EXPECT_TRUE(::stat(pipe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode));
    std::filesystem::remove(pipe);
    eng::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "could not write /no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nothing to save"));
}

TEST_F(SdlPlatformTest, MeasuresTextWithTheRealFont) {
    const media::TextMetrics& m = platform->Text();
    media::TextStyle style;
    style.size = 30;
    media::TextSize wide = m.Measure("WWWW", style), narrow = m.Measure("iiii", style);
    EXPECT_GT(wide.width, narrow.width * 2);
    EXPECT_NEAR(wide.height, media::LineHeight(30), 3);
    EXPECT_FLOAT_EQ(m.Measure("WWWW\nii", style).height, 2 * wide.height);
    // Tags take no room.
    EXPECT_FLOAT_EQ(m.Measure("<color=#FF0000>WWWW</color>", style).width, wide.width);
    media::TextStyle bold = style;
    bold.bold = true;
    EXPECT_GT(m.Measure("WWWW", bold).width, wide.width);
    media::TextStyle wrapped = style;
    wrapped.wrapWidth = 200;
    media::TextSize w = m.Measure("Tap a level to play its puzzle", wrapped);
    EXPECT_LE(w.width, 200);
    EXPECT_GE(w.height, 2 * wide.height);
    // A word longer than the width breaks where its lines are full, nothing of it lost: it takes as
    // many lines as its width asks for (a line more at most, for the kerning at the breaks), and a
    // word before it keeps a line of its own.
    struct Case {
        std::string text;
        std::string word;
        int linesBefore;
    };
    const Case longWords[] = {
        {"Extraordinarily", "Extraordinarily", 0},
        {"Donaudampfschifffahrtsgesellschaft", "Donaudampfschifffahrtsgesellschaft", 0},
        {"Überraschungsbilderrätselschachtel", "Überraschungsbilderrätselschachtel", 0},
        {"Play Donaudampfschifffahrtsgesellschaft", "Donaudampfschifffahrtsgesellschaft", 1}};
    for (const Case& c : longWords) {
        SCOPED_TRACE(c.text);
        float whole = m.Measure(c.word, style).width;
        ASSERT_GT(whole, 200);
        float lines = std::ceil(whole / 200) + static_cast<float>(c.linesBefore);
        media::TextSize broken = m.Measure(c.text, wrapped);
        EXPECT_LE(broken.width, 200);
        EXPECT_GE(broken.height, lines * wide.height - 1);
        EXPECT_LE(broken.height, (lines + 1) * wide.height + 1);
    }
    // A line that has room keeps words whole.
    EXPECT_FLOAT_EQ(m.Measure("Tap a level", wrapped).height, wide.height);
}

TEST_F(SdlPlatformTest, OpenUrlRefusesWhatIsNotALink) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    EXPECT_FALSE(platform->OpenURL(""));
    EXPECT_FALSE(platform->OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(platform->OpenURL("https://example.org/\n--x"));
    // A store link on a desktop that has no program for it fails instead of starting the opener for
    // nothing (the test's own empty settings folders hold no handler).
    auto settings =
        std::filesystem::temp_directory_path() / ("zellora-no-handlers-" + std::to_string(getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(settings);
    const char* saved[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};
    // An unset variable is kept as no value, apart from one set to an empty string, so that it can
    // be unset again. The text is copied because setenv may invalidate the pointer that getenv
    // returned.
    std::vector<std::optional<std::string>> before;
    for (const char* name : saved) {
        const char* value = std::getenv(name);
        before.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        setenv(name, settings.c_str(), 1);
    }
    // EXPECT lets the test go on after a failure, so the variables are put back and the folder
    // removed either way.
    EXPECT_FALSE(platform->OpenURL("market://details?id=zellora.test"));
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i])
            setenv(saved[i], before[i]->c_str(), 1);
        else
            unsetenv(saved[i]);
    }
    std::filesystem::remove_all(settings);
    eng::Log::SetEcho(true);
    // One warning for each of the four refused addresses.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 4);
}

TEST(Letterbox, KeepsThePortraitAspectCentred) {
    struct Case {
        int outW, outH;
        eng::Letterbox want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {1080, 960, {270, 0, 540, 960}},
        {540, 1200, {0, 120, 540, 960}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // For 1080 x 960 the height decides: 960 * 9 / 16 = 540 wide, leaving (1080 - 540) / 2 =
        // 270 on the left. For 540 x 1200 the width decides: 960 high with 120 above. An output of
        // zero size still gives a box of 1 x 1.
        eng::Letterbox box = eng::Letterbox::Fit(c.outW, c.outH, 9, 16);
        EXPECT_EQ(box.x, c.want.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(box.y, c.want.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(box.width, c.want.width) << c.outW << "x" << c.outH;
        EXPECT_EQ(box.height, c.want.height) << c.outW << "x" << c.outH;
    }
    // The pointer maps into the box with the origin at its bottom left.
    float x = 0, y = 0;
    // The box starts at x 270, so 280 becomes 10; y is flipped within the height of 960, so 5 from
    // the top becomes 955.
    eng::Letterbox::Fit(1080, 960, 9, 16).ToScreen(280, 5, x, y);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 955);
}

TEST(SdlText, TextPassingThroughManySizesDrawsTheSameWhenASizeComesBack) {
    eng::SdlText text;
    ASSERT_TRUE(text.Ready());
    auto pixels = [&](float size, bool bold) {
        media::TextStyle style;
        style.size = size;
        style.bold = bold;
        SDL_Surface* s = text.Render("Level 12", style);
        EXPECT_NE(s, nullptr) << size;
        // EXPECT does not end the lambda, so a missing surface has to return here before it is
        // read.
        if (s == nullptr) return std::vector<uint8_t>{};
        std::vector<uint8_t> bytes;
        for (int y = 0; y < s->h; ++y) {
            // Rows start a pitch apart, which can be more than the width's 4 bytes per pixel.
            // Copying only w * 4 bytes keeps padding out of the comparison.
            const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
            bytes.insert(bytes.end(), row, row + s->w * 4);
        }
        // The caller owns the surface that Render returns, so it is freed once its pixels are
        // copied.
        SDL_FreeSurface(s);
        return bytes;
    };
    const std::vector<uint8_t> first = pixels(24, true), regular = pixels(24, false);
    // More sizes than stay open, as a growing title passes through them.
    for (int size = 10; size < 60; ++size)
        EXPECT_FALSE(pixels(static_cast<float>(size), size % 2 == 0).empty());
    EXPECT_EQ(pixels(24, true), first);
    EXPECT_EQ(pixels(24, false), regular);
    // Without this, a renderer that ignored the bold flag would pass the two checks above.
    EXPECT_NE(first, regular);
}

TEST(SdlText, MissingFontsAreLoggedAndTextIsEstimated) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    eng::SdlText text("/no/such/fonts");
    eng::Log::SetEcho(true);
    EXPECT_FALSE(text.Ready());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no font in /no/such/fonts/"));
    media::TextStyle style;
    style.size = 10;
    // Without a font, measuring falls back to the same estimate as ApproxTextMetrics, so layout
    // still gets a size, while Render returns null and callers must check for it.
    EXPECT_FLOAT_EQ(text.Measure("abc", style).width, media::ApproxTextMetrics().Measure("abc", style).width);
    EXPECT_EQ(text.Render("abc", style), nullptr);
}

TEST(SdlAudio, DummyDriverMixesEffectsAndKeepsOneMusicSource) {
    // This has to come before SdlAudio is made, because SDL reads the variable when the audio is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    eng::SdlAudio audio;
    eng::Log::SetEcho(true);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "dummy driver"));
    media::AudioClip click = art::SynthesizeSound("block_click");
    media::AudioClip chime = art::SynthesizeSound("clear");
    media::AudioClip bgm = art::SynthesizeSound("mainbgm");
    audio.PlayEffect(click, 1);
    audio.PlayEffect(chime, 0.5f);
    EXPECT_EQ(audio.PlayingEffects(), 2);
    EXPECT_FALSE(audio.MusicPlaying());
    audio.PlayMusic(bgm, 0.6f, true);
    EXPECT_TRUE(audio.MusicPlaying());
    // Many effects at once: all start, none stops the music.
    for (int i = 0; i < 40; ++i) audio.PlayEffect(click, 1);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    // A clip whose storage now holds other samples is converted anew, even while the old one plays.
    media::AudioClip reused = art::SynthesizeSound("popup_in");
    audio.PlayEffect(reused, 1);
    // Assigning the same number of samples keeps the vector's storage, so address and length stay
    // as they were and only the content tells the two sounds apart.
    reused.samples.assign(reused.samples.size(), 0);
    reused.samples[reused.samples.size() / 2] = 1000;
    audio.PlayEffect(reused, 1);
    EXPECT_GE(audio.PlayingEffects(), 1);
    // An empty clip is skipped quietly.
    audio.PlayEffect(media::AudioClip{}, 1);
    // Music was stopped above, so this shows that an empty clip does not count as playing, even
    // when asked to loop.
    audio.PlayMusic(media::AudioClip{}, 1, true);
    EXPECT_FALSE(audio.MusicPlaying());
}

// The mixer's finished output, as the device gets it, from the first frame with sound on.
class DeviceRecording {
public:
    // SDL_mixer has one post-mix hook, so only one recording can be active at a time.
    DeviceRecording() { Mix_SetPostMix(Record, this); }
    // Unhooks before the members are destroyed, so the audio thread cannot call Record on an
    // object that is gone.
    ~DeviceRecording() { Mix_SetPostMix(nullptr, nullptr); }
    // Waits (a few seconds at most) for `bytes` of sound and returns them.
    std::vector<uint8_t> Sound(size_t bytes) {
        for (int tries = 0; tries < 500; ++tries) {
            {
                // The lock is held only for the check and the copy. It is released before the
                // sleep, or Record would wait for it and no sound could arrive.
                std::lock_guard<std::mutex> lock(_mutex);
                if (_sound.size() >= bytes)
                    return {_sound.begin(), _sound.begin() + static_cast<long>(bytes)};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the device got too little sound";
        return {};
    }

private:
    // The mixer takes a plain function pointer, so this is static and gets its object back through
    // the first argument. It runs on the audio thread, hence the lock.
    static void SDLCALL Record(void* self, Uint8* stream, int len) {
        auto* r = static_cast<DeviceRecording*>(self);
        std::lock_guard<std::mutex> lock(r->_mutex);
        int from = 0;
        // Whole stereo 16-bit frames from the first that is not silent.
        if (r->_sound.empty()) {
            while (from < len && stream[from] == 0) ++from;
            // Steps back to the start of the frame, 4 bytes for two 16-bit samples: a first
            // non-zero byte at 6 gives 4. Once sound has been stored, later blocks are taken
            // whole, including any silence in them.
            from -= from % 4;
        }
        r->_sound.insert(r->_sound.end(), stream + from, stream + len);
    }
    std::mutex _mutex;
    std::vector<uint8_t> _sound;
};

TEST(SdlAudio, StreamedMusicReachesTheDeviceAsTheWholeTrackOnAChannelDid) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Log::SetEcho(false);
    eng::SdlAudio audio;
    eng::Log::SetEcho(true);
    ASSERT_TRUE(audio.IsOpen());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // With equal rates the conversion below does no resampling, which is what makes a
    // byte-for-byte comparison possible.
    ASSERT_EQ(rate, media::AudioSampleRate);
    // Sound from the first sample on, so the two recordings line up; three times round the loop.
    media::AudioClip clip = art::SynthesizeSound("popup_in");
    clip.samples.resize(5003);
    // Recording starts at the first frame that is not silent, so a silent first sample would shift
    // where the track begins.
    clip.samples[0] = 12000;
    const float volume = 0.6f;
    // 0.6 * 128 = 76.8, rounded to 77. The channel is set to this by hand, while SdlAudio gets the
    // 0.6 and has to reach the same level.
    const int mixVolume = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    SDL_AudioCVT cvt;
    ASSERT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels), rate), 0);
    // SDL converts in place, so the buffer needs room for the input times len_mult from the start;
    // len_cvt then tells how much of it is the result.
    std::vector<uint8_t> whole(clip.samples.size() * sizeof(int16_t) *
                               static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(whole.data(), clip.samples.data(), clip.samples.size() * sizeof(int16_t));
    cvt.buf = whole.data();
    cvt.len = static_cast<int>(clip.samples.size() * sizeof(int16_t));
    ASSERT_EQ(SDL_ConvertAudio(&cvt), 0);
    const size_t trackBytes = static_cast<size_t>(cvt.len_cvt);
    const size_t bytes = trackBytes * 3;

    std::vector<uint8_t> before;
    {
        DeviceRecording recording;
        // The chunk points into this buffer without copying it, so the buffer must outlive the
        // chunk.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(whole.data(), static_cast<Uint32>(trackBytes));
        ASSERT_NE(chunk, nullptr);
        Mix_Volume(0, mixVolume);
        Mix_PlayChannel(0, chunk, -1);
        before = recording.Sound(bytes);
        // The channel loops without end, so it is halted before its chunk is freed.
        Mix_HaltChannel(0);
        Mix_FreeChunk(chunk);
    }
    std::vector<uint8_t> now;
    {
        DeviceRecording recording;
        audio.PlayMusic(clip, volume, true);
        now = recording.Sound(bytes);
        audio.StopMusic();
    }
    ASSERT_EQ(now.size(), bytes);
    // Counting the matching bytes makes a failure report where the two recordings part.
    size_t same = 0;
    while (same < bytes && now[same] == before[same]) ++same;
    EXPECT_EQ(same, bytes) << "the first byte that differs";
}

TEST(SdlAudio, NoDeviceMeansSilenceWithOneLineAndTheMusicStateKept) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    eng::SdlAudio audio;
    eng::Log::SetEcho(true);
    // The environment belongs to the whole process, so a later test that opens audio must not find
    // the driver that does not exist.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the game runs silent"));
    media::AudioClip bgm = art::SynthesizeSound("playbgm");
    audio.PlayEffect(bgm, 1);
    audio.PlayMusic(bgm, 1, true);
    // The music state is kept even though nothing can be heard, so callers get the same answers
    // with and without a device. Effects are not tracked that way and their count stays 0.
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.PlayingEffects(), 0);
}
