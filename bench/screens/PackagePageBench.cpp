// One frame of the package page while the player swipes its pager: the scene's update only (input,
// components, the pager and the lists, tasks, tweens, layout), without drawing; and the page's
// entry, which rebuilds its three lists from the records. With the shipped catalogue and with a
// thousand packages.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "core/PackageInfo.h"
#include "screens/PackagePage.h"
#include "ui/PageManager.h"
#include "ui/ScrollPage.h"

namespace {

// The package page shown on its Fake screen, over the shipped catalogue grown to `packages` by
// copies (0: as shipped).
zellora::PackagePage* ShowPackagePage(screenbench::GameBench& game, benchmark::State& state,
                                      size_t packages) {
    zellora::PackageList& catalogue = zellora::PackageInfo::PackageData;
    size_t shipped = catalogue.size();
    for (size_t i = 0; shipped > 0 && catalogue.size() < packages; ++i) {
        auto copy = std::make_shared<zellora::Package>(*catalogue[i % shipped]);
        copy->key += "-" + std::to_string(i);
        copy->name += " " + std::to_string(i);
        copy->realRecord.reset();
        catalogue.push_back(copy);
    }
    zellora::PageManager::ChangeTo("PackagePage", zellora::PackagePage::MakeParam(1));
    game.driver->Seconds(1.2);
    auto* page = dynamic_cast<zellora::PackagePage*>(zellora::PageManager::CurrentPage());
    if (!page) state.SkipWithError("the package page is not shown");
    state.counters["packages"] = static_cast<double>(catalogue.size());
    return page;
}

void BM_PackagePageSwipeFrame(benchmark::State& state) {
    screenbench::GameBench game(state);
    if (!game.driver) return;
    eng::TestDriver& driver = *game.driver;
    zellora::PackagePage* page = ShowPackagePage(game, state, static_cast<size_t>(state.range(0)));
    if (!page) return;
    // The finger goes down on the Fake screen's list and swings left and right across it.
    eng::Vector2 at{270, 400};
    driver.Press(at);
    driver.Move({at.x - 30, at.y});
    driver.GetEngine().SetRenderer(nullptr);
    float dx = 0, step = -6;
    for (auto _ : state) {
        if (dx < -200 || dx > 200) step = -step;
        dx += step;
        driver.Move({at.x + dx, at.y});
    }
    // 1 when the swipe really held the pager all along.
    state.counters["dragging"] = page->page->dragging ? 1 : 0;
    driver.GetEngine().SetRenderer(&driver.Renderer());
    driver.Release({at.x + dx, at.y});
}
BENCHMARK(BM_PackagePageSwipeFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame with an arrow key down on the package page's list, the keyboard focus moving from
// entry to entry (and the list scrolling after it): the frame's update only, without drawing.
void BM_PackagePageKeyFrame(benchmark::State& state) {
    screenbench::GameBench game(state);
    if (!game.driver) return;
    eng::TestDriver& driver = *game.driver;
    zellora::PackagePage* page = ShowPackagePage(game, state, static_cast<size_t>(state.range(0)));
    if (!page) return;
    driver.Key(eng::KeyCode::DownArrow);
    driver.GetEngine().SetRenderer(nullptr);
    int moves = 0;
    for (auto _ : state) {
        // Down the list and back up, ten entries each way.
        driver.Key(moves++ / 10 % 2 == 0 ? eng::KeyCode::DownArrow : eng::KeyCode::UpArrow);
    }
    driver.GetEngine().SetRenderer(&driver.Renderer());
}
BENCHMARK(BM_PackagePageKeyFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PackagePageEnter(benchmark::State& state) {
    screenbench::GameBench game(state);
    if (!game.driver) return;
    zellora::PackagePage* page = ShowPackagePage(game, state, static_cast<size_t>(state.range(0)));
    if (!page) return;
    for (auto _ : state) page->OnEnter(static_cast<int32_t>(1));
}
BENCHMARK(BM_PackagePageEnter)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
