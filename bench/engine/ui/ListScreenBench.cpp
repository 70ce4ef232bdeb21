// One frame of a typical list screen without a window: the frame loop's updates (event system,
// scroll view, layouts) and the drawing pass into a draw list. The screen is a 720 x 1280 canvas
// scaled from 1080 x 1920 with a scroll view of 60 entries (a button image, an icon and a text
// each) over 700 world sprites. Also counts heap allocations per steady frame (goal: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "art/GameArt.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRenderPass.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting every allocation of the program; GCC cannot see that malloc and free pair up here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct ListScreen {
    eng::NullPlatform platform;
    std::unique_ptr<eng::Engine> engine;
    eng::ScreenRenderer renderer;
    media::Atlas atlas;
    eng::ScrollRect* scroll = nullptr;

    ListScreen() {
        eng::Log::SetEcho(false);
        eng::ScreenInfo screen;
        screen.width = 720;
        screen.height = 1280;
        screen.safeArea = {0, 0, 720, 1280};
        platform.SetScreen(screen);
        engine = std::make_unique<eng::Engine>(platform);
        engine->SetRenderer(&renderer);
        engine->Frame();
        atlas = art::BuildGameAtlas();
        auto sprite = [&](const std::string& name) { return eng::Sprite{&atlas, atlas.Find(name)}; };

        eng::Scene& scene = engine->GetScene();
        eng::GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 6.4f;
        // Board and tray cells spread over the visible world, a few layers deep.
        for (int i = 0; i < 700; ++i) {
            eng::GameObject* o = scene.CreateObject("Cell");
            float x = static_cast<float>(i % 28) * 0.25f - 3.5f;
            float y = static_cast<float>(i / 28) * 0.45f - 5.6f;
            o->GetTransform()->SetLocalPosition({x, y, static_cast<float>(i % 3)});
            auto* r = o->AddComponent<eng::SpriteRenderer>();
            r->sprite = sprite(art::BlockSpriteName(i % art::PieceColorCount));
            r->sortingOrder = i % 2;
        }

        eng::UIFactory::CreateEventSystem();
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
        scroll = eng::UIFactory::CreateScrollView("List", canvas->GetTransform(), {1000, 1500});
        auto* layout = scroll->content->GetGameObject()->AddComponent<eng::LineLayout>();
        layout->spacing = 20;
        layout->padding = {20, 20, 20, 20};
        layout->fitContent = true;
        for (int i = 0; i < 60; ++i) {
            eng::Button* b =
                eng::UIFactory::CreateButton("Level" + std::to_string(i), scroll->content, {900, 160});
            auto* img = b->GetGameObject()->GetComponent<eng::Image>();
            img->sprite = sprite(i % 3 == 0 ? "gray_btn" : "blue_btn");
            img->type = eng::Image::Type::Sliced;
            eng::Image* icon = eng::UIFactory::CreateImage("Icon", b->GetTransform(), {100, 100});
            icon->sprite = sprite("star");
            icon->GetRectTransform()->SetAnchoredPosition({-350, 0});
            eng::UIFactory::CreateText("Label", b->GetTransform(),
                                       "Level " + std::to_string(i + 1) + " <color=#FFBB39>Fake</color>",
                                       {600, 100}, 48);
        }
        // Warm up: layouts settle and the lists reach their steady capacity.
        engine->RunFrames(5);
    }
};

void BM_ListScreenFrame(benchmark::State& state) {
    ListScreen s;
    long frames = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        s.engine->Frame();
        ++frames;
    }
    long allocs = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["sprites_drawn"] = s.renderer.SpritesDrawn();
    state.counters["ui_graphics_drawn"] = s.renderer.ui.GraphicsDrawn();
}
BENCHMARK(BM_ListScreenFrame)->Unit(benchmark::kMicrosecond);

// The same screen while the list is dragged: hit tests, drag events and scrolling every frame.
void BM_ListScreenFrameWhileDragging(benchmark::State& state) {
    ListScreen s;
    s.platform.Press(0, 360, 640);
    s.engine->Frame();
    float y = 640;
    float step = 3;
    long frames = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        y += step;
        if (y > 900 || y < 400) step = -step;
        s.platform.Move(360, y);
        s.engine->Frame();
        ++frames;
    }
    long allocs = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_ListScreenFrameWhileDragging)->Unit(benchmark::kMicrosecond);

// The drawing pass alone into a draw list.
void BM_ListScreenDrawPass(benchmark::State& state) {
    ListScreen s;
    media::DrawList list;
    for (auto _ : state) {
        s.renderer.Build(s.engine->GetScene(), 720, 1280, list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_ListScreenDrawPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
