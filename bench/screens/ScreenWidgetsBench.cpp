// Fitting a package's name into its line and its description into its two lines, with texts from a
// hundred to a million code points: the cost follows what is shown, not the text's length (cut one
// code point at a time, 128k took 14 s and a million never ended).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/ui/UIFactory.h"
#include "screens/ScreenWidgets.h"

namespace {

// The package entry's title and description places.
struct Labels {
    Labels() {
        eng::Log::SetEcho(false);
        title = eng::UIFactory::CreateText("Title", nullptr, "", {280, 44}, 34);
        desc = eng::UIFactory::CreateText("Desc", nullptr, "", {280, 48}, 19);
    }
    eng::NullPlatform platform;
    eng::Engine engine{platform};
    eng::Text* title = nullptr;
    eng::Text* desc = nullptr;
};

void BM_FitLongName(benchmark::State& state) {
    Labels labels;
    std::string name(static_cast<size_t>(state.range(0)), 'W');
    for (auto _ : state) {
        zellora::ui::FitText(labels.title, name, 34, 22);
        benchmark::DoNotOptimize(labels.title->text.data());
    }
    state.counters["shown"] = static_cast<double>(labels.title->text.size());
}
BENCHMARK(BM_FitLongName)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_FitLongDescription(benchmark::State& state) {
    Labels labels;
    std::string desc;
    while (desc.size() < static_cast<size_t>(state.range(0))) desc += "word ";
    for (auto _ : state) {
        zellora::ui::FitLines(labels.desc, desc, 2);
        benchmark::DoNotOptimize(labels.desc->text.data());
    }
    state.counters["shown"] = static_cast<double>(labels.desc->text.size());
}
BENCHMARK(BM_FitLongDescription)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
