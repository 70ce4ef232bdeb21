// The level page's entry with a package of 500 levels (the shipped first package's levels repeated):
// it lists every level with its lock and clear state from the records, within one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "core/PackageInfo.h"
#include "screens/LevelPage.h"
#include "ui/PageManager.h"

namespace {

std::shared_ptr<zellora::Package> LargePackage(size_t levels) {
    const zellora::PackageList& shipped = zellora::PackageInfo::PackageData;
    auto package = std::make_shared<zellora::Package>();
    package->key = "bench-large";
    package->name = "Bench Large";
    if (shipped.empty() || shipped[0]->levels.empty()) return package;
    const auto& source = shipped[0]->levels;
    for (size_t i = 0; i < levels; ++i) {
        auto level = std::make_shared<zellora::Level>(*source[i % source.size()]);
        level->key = package->key;
        level->stage = static_cast<int32_t>(i);
        level->realRecord.reset();
        package->levels.push_back(level);
    }
    return package;
}

void BM_LevelPageEnter(benchmark::State& state) {
    screenbench::GameBench game(state);
    if (!game.driver) return;
    auto package = LargePackage(static_cast<size_t>(state.range(0)));
    zellora::PageManager::ChangeTo("LevelPage", zellora::LevelPage::MakeParam(package));
    game.driver->Seconds(1.2);
    auto* page = dynamic_cast<zellora::LevelPage*>(zellora::PageManager::CurrentPage());
    if (!page) {
        state.SkipWithError("the level page is not shown");
        return;
    }
    for (auto _ : state) page->OnEnter(package);
    state.counters["levels"] = static_cast<double>(package->levels.size());
}
BENCHMARK(BM_LevelPageEnter)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
