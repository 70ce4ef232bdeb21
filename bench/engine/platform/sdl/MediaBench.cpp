// A full 720 x 1280 frame on the software renderer with the dummy video driver: 700 sprites (a tenth
// of them turned) and 40 text lines. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/Log.h"
#include "engine/media/DrawList.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// What the benchmarks share: the headless platform, the atlas and the text lines. It is built
// once, so whatever the platform keeps from one benchmark is still there for the next.
struct Scene {
    std::unique_ptr<eng::SdlPlatform> platform;
    media::Atlas atlas;
    std::vector<std::string> lines;

    Scene() {
        eng::Log::SetEcho(false);
        eng::SdlPlatformOptions options;
        options.headless = true;
        options.audio = false;
        options.width = kWidth;
        options.height = kHeight;
        // A failed start leaves platform null. The benchmarks that present must check for that,
        // while those that only build a list can run without it.
        platform = eng::SdlPlatform::Create(options).ValueOr(nullptr);
        atlas = art::BuildGameAtlas();
        // The numbers make every line a different string, from 0/120 to 273/120, and the colour
        // tag makes each one rich text.
        for (int i = 0; i < 40; ++i)
            lines.push_back("Level " + std::to_string(i + 1) + "  <color=#FFBB39>Fake</color> " +
                            std::to_string(i * 7) + "/120");
    }
};

// Built on the first call, which the benchmarks make before their timed loops, so the set-up is
// not measured.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BuildFrame(media::DrawList& dl, const Scene& s) {
    dl.Begin(kWidth, kHeight);
    // The height follows the sprite's own proportions, so the cells are not stretched.
    const float cw = 64, ch = cw * art::HexSpriteHeight / art::HexSpriteWidth;
    for (int i = 0; i < 700; ++i) {
        int col = i % 14, row = i / 14;
        media::SpriteDraw d;
        // 14 columns by 50 rows, with odd columns half a cell lower. The column step is 0.75 * 64
        // * 1.02 = 48.96, so the last column is at about 656; the row step is under half a cell,
        // so rows overlap.
        d.position = {20 + col * 0.75f * cw * 1.02f, 20 + row * ch * 0.45f + (col % 2 ? ch / 2 : 0)};
        d.size = {cw, ch};
        // Setting NOROT to anything keeps all sprites upright, to compare against the usual 70
        // turned ones. The variable is looked up only for every tenth sprite.
        d.rotation = i % 10 == 0 && std::getenv("NOROT") == nullptr ? 60.0f : 0.0f;
        d.alpha = i % 7 == 0 ? 0.6f : 1.0f;
        // Multiples of 3 are board cells, 234 of the 700. The rest never give a multiple of 3 for
        // i % 18, so 12 block sprites appear.
        const char* name = i % 3 == 0 ? "board_cell" : nullptr;
        media::SpriteId id = name ? s.atlas.Find(name) : s.atlas.Find(art::BlockSpriteName(i % 18));
        dl.Sprite(s.atlas, id, d);
    }
    media::TextStyle style;
    style.size = 26;
    for (int i = 0; i < 40; ++i) dl.Text(s.lines[static_cast<size_t>(i)], {360, 1260.0f - i * 31.0f}, style);
}

void BM_BuildDrawList(benchmark::State& state) {
    Scene& s = TheScene();
    media::DrawList dl;
    for (auto _ : state) {
        BuildFrame(dl, s);
        benchmark::DoNotOptimize(dl.Vertices().data());
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_PresentFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.platform) {
        state.SkipWithError("no headless window");
        return;
    }
    media::DrawList dl;
    // Built once outside the loop, so only presenting is timed.
    BuildFrame(dl, s);
    // The first frame uploads the atlas and rasterises the text; the goal is the steady frame.
    s.platform->Present(dl);
    for (auto _ : state) s.platform->Present(dl);
    eng::CanvasStats stats = s.platform->Stats();
    state.counters["text_rasters"] = static_cast<double>(stats.textRasters);
    state.counters["sprite_rasters"] = static_cast<double>(stats.spriteRasters);
    state.counters["cached_sprites"] = static_cast<double>(stats.cachedSprites);
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond);

// Has no untimed first present, so any first-time work still left to do counts in the result.
void BM_BuildAndPresentFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.platform) {
        state.SkipWithError("no headless window");
        return;
    }
    media::DrawList dl;
    for (auto _ : state) {
        BuildFrame(dl, s);
        s.platform->Present(dl);
    }
}
BENCHMARK(BM_BuildAndPresentFrame)->Unit(benchmark::kMillisecond);

// A frame where everything is drawn at a size or angle not drawn before, so every sprite is made
// anew: 140 sparks turning and shrinking (a package's last clear) over a popup growing through its
// opening, with the whole-screen dimming under it. Goal: under 8 ms a frame.
void BM_PresentFrameOfNewSizes(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.platform) {
        state.SkipWithError("no headless window");
        return;
    }
    const media::SpriteId spark = s.atlas.Find("particle");
    const media::SpriteId white = s.atlas.Find("white");
    const media::SpriteId panel = s.atlas.Find("panel");
    const media::SpriteId star = s.atlas.Find("star");
    media::DrawList dl;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        dl.Begin(kWidth, kHeight);
        media::SpriteDraw dim;
        dim.position = {kWidth / 2.0f, kHeight / 2.0f};
        // The width runs from 720 to 769 and starts over every 50 frames. It never drops below the
        // screen's, so the dimming always covers it.
        dim.size = {kWidth + static_cast<float>(frame % 50), static_cast<float>(kHeight)};
        dim.tint = media::Color(5, 8, 26);
        dim.alpha = 0.7f;
        dl.Sprite(s.atlas, white, dim);
        // Runs from 0.5 to about 1.49 and repeats after 97 frames, out of step with the dimming's
        // 50.
        const float grow = 0.5f + static_cast<float>(frame % 97) / 97.0f;
        media::SpriteDraw form;
        form.position = {360, 640};
        form.size = {420 * grow, 460 * grow};
        dl.Sprite(s.atlas, panel, form);
        for (int i = 0; i < 3; ++i) {
            media::SpriteDraw d;
            d.position = {260.0f + i * 100, 560};
            d.size = {90 * grow, 90 * grow};
            dl.Sprite(s.atlas, star, d);
        }
        for (int i = 0; i < 140; ++i) {
            media::SpriteDraw d;
            d.position = {40.0f + (i % 14) * 48, 200.0f + (i / 14) * 80};
            // Sides go from 4 to 40: in frame 1 spark 0 has 5 and spark 1 has 12. Each spark gains
            // 1 a frame, then drops back to 4.
            const float side = 4.0f + static_cast<float>((i * 7 + frame) % 37);
            d.size = {side, side};
            // Not wrapped, so when a spark's side returns after 37 frames its angle is 259 larger,
            // and the same size does not come back at the same angle.
            d.rotation = static_cast<float>(i * 13 + frame * 7);
            d.tint = media::Color(255, 216, 74);
            dl.Sprite(s.atlas, spark, d);
        }
        s.platform->Present(dl);
    }
    state.counters["sprite_rasters"] = static_cast<double>(s.platform->Stats().spriteRasters);
}
BENCHMARK(BM_PresentFrameOfNewSizes)->Unit(benchmark::kMillisecond);

void BM_BuildAtlas(benchmark::State& state) {
    // The atlas is a temporary, so each iteration also pays for freeing it.
    for (auto _ : state) benchmark::DoNotOptimize(art::BuildGameAtlas().Sheet().Data());
}
BENCHMARK(BM_BuildAtlas)->Unit(benchmark::kMillisecond);

void BM_SynthesizeSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::SynthesizeGameSounds().size());
}
// The count is fixed at two, so the library does not choose its own and the time is an average of
// just two runs.
BENCHMARK(BM_SynthesizeSounds)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
