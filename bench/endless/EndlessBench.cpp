// Time to make one endless level, per mode and difficulty, over a few hundred codes each: the
// median, the 95th percentile and the slowest, on one core. The goal: a 95th percentile of at most
// 150 ms for Easy to Hard and 500 ms for Expert, so the next level is ready long before it is asked for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "endless/EndlessGenerator.h"
#include "endless/SeededRandom.h"

namespace zellora {
namespace {

constexpr int kCodes = 300;

void BM_EndlessLevel(benchmark::State& state) {
    const EndlessKind kind = EndlessKind::FromIndex(static_cast<int>(state.range(0)));
    state.SetLabel(ModeName(kind.mode) + " " + DifficultyName(kind.difficulty));
    std::vector<double> ms;
    int64_t seeds = 0, failed = 0;
    for (auto _ : state) {
        ms.clear();
        // The same codes every run, spread as a player's are.
        SeededRandom draws(20270103);
        for (int i = 0; i < kCodes; ++i) {
            EndlessCode code{kEndlessVersion, kind, draws.Next() % EndlessCode::kSeedCount};
            auto start = std::chrono::steady_clock::now();
            eng::Result<EndlessLevel> made = GenerateEndless(code);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (made)
                seeds += made->seedsTried;
            else
                ++failed;
        }
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double p) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = ms.back();
    state.counters["seeds_per_level"] =
        static_cast<double>(seeds) / (static_cast<double>(state.iterations()) * kCodes);
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_EndlessLevel)
    ->DenseRange(0, kEndlessModes* kDifficulties - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zellora
BENCHMARK_MAIN();
