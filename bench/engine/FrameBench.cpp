// One steady frame of a busy scene: 5,000 active objects with a per-frame component, 1,000
// running tweens and 200 waiting tasks. The goal is under 1 ms per frame on one core, with no
// allocation in the steady state (reported as allocs/frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/platform/null/NullPlatform.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocator; the pair is malloc/free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {
class Spin : public eng::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

eng::Task Ticker() {
    while (true) co_await eng::NextFrame();
}
eng::Task Sleeper() {
    co_await eng::WaitForSeconds(1e9f);
}
eng::Task Watcher(const bool* flag) {
    co_await eng::WaitUntil([flag] { return *flag; });
}

void BM_Frame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::NullPlatform platform;
    eng::Engine engine(platform);
    eng::Scene& scene = engine.GetScene();
    std::vector<eng::Transform*> leaves;
    // 50 groups of 99 children: 5,000 objects.
    for (int g = 0; g < 50; ++g) {
        eng::GameObject* group = scene.CreateObject("Group" + std::to_string(g));
        group->AddComponent<Spin>();
        for (int c = 0; c < 99; ++c) {
            eng::GameObject* o = scene.CreateObject("Cell" + std::to_string(c), group->GetTransform());
            o->AddComponent<Spin>();
            leaves.push_back(o->GetTransform());
        }
    }
    for (int i = 0; i < 1000; ++i) {
        eng::Transform* t = leaves[i * 4];
        if (i % 2 == 0)
            eng::Tweens::LocalMove(t, {1, 2, 0}, 0.5f + 0.001f * i).SetLoops(-1, eng::LoopType::Yoyo);
        else
            eng::Tweens::NewSequence()
                .Insert(0, eng::Tweens::Scale(t, 2, 0.7f))
                .SetLoops(-1, eng::LoopType::Yoyo);
    }
    bool never = false;
    std::vector<eng::Task> tasks;
    for (int i = 0; i < 100; ++i) tasks.push_back(Ticker());
    for (int i = 0; i < 50; ++i) tasks.push_back(Sleeper());
    for (int i = 0; i < 50; ++i) tasks.push_back(Watcher(&never));
    // Warm up: starts, first captures, storage growth.
    engine.RunFrames(10);
    if (scene.ObjectCount() != 5000 || eng::Tweens::PlayingCount() != 1000 ||
        scene.Tasks().WaitingCount() != 200)
        state.SkipWithError("scene not as planned");
    long before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0;
    state.counters["objects"] = scene.ObjectCount();
    state.counters["tweens"] = eng::Tweens::PlayingCount();
    state.counters["tasks"] = scene.Tasks().WaitingCount();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
