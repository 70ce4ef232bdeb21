// The package page's frames as the player sees them (update, layout and drawing on the headless
// window), at 24 packages (as shipped), 1,000 and 10,000 (catalogues made by the level designers'
// command, see GameBench.h):
// - Enter: the page entered again (its lists filled from the catalogue and the records) and the
//   frame that shows it;
// - Idle: a frame where nothing moves;
// - Swipe: a frame while a finger drags the pager across;
// - Arrow: a frame with an arrow key moving the focus down or up the list (the list follows it).
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "core/PackageInfo.h"
#include "screens/PackagePage.h"
#include "ui/PageManager.h"
#include "ui/ScrollPage.h"

namespace {

// The package page shown on its Normal screen, where every generated package is listed.
zellora::PackagePage* ShowPackagePage(screenbench::GameBench& game, benchmark::State& state) {
    zellora::PageManager::ChangeTo("PackagePage", zellora::PackagePage::MakeParam(0));
    game.driver->Seconds(1.2);
    auto* page = dynamic_cast<zellora::PackagePage*>(zellora::PageManager::CurrentPage());
    if (!page) state.SkipWithError("the package page is not shown");
    state.counters["packages"] = static_cast<double>(zellora::PackageInfo::PackageData.size());
    return page;
}

void BM_PackagePageEnterFrame(benchmark::State& state) {
    screenbench::GameBench game(state, static_cast<int>(state.range(0)));
    if (!game.driver) return;
    zellora::PackagePage* page = ShowPackagePage(game, state);
    if (!page) return;
    for (auto _ : state) {
        page->OnEnter(zellora::PackagePage::MakeParam(0));
        game.driver->Frames(1);
    }
}
BENCHMARK(BM_PackagePageEnterFrame)->Arg(24)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PackagePageIdleFrame(benchmark::State& state) {
    screenbench::GameBench game(state, static_cast<int>(state.range(0)));
    if (!game.driver) return;
    if (!ShowPackagePage(game, state)) return;
    for (auto _ : state) game.driver->Frames(1);
}
BENCHMARK(BM_PackagePageIdleFrame)->Arg(24)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PackagePageSwipeFrame(benchmark::State& state) {
    screenbench::GameBench game(state, static_cast<int>(state.range(0)));
    if (!game.driver) return;
    eng::TestDriver& driver = *game.driver;
    zellora::PackagePage* page = ShowPackagePage(game, state);
    if (!page) return;
    // The finger goes down on the Normal screen's list and swings left and right across it.
    eng::Vector2 at{270, 400};
    driver.Press(at);
    driver.Move({at.x - 30, at.y});
    float dx = 0, step = -6;
    for (auto _ : state) {
        if (dx < -200 || dx > 0) step = -step;
        dx += step;
        driver.Move({at.x + dx, at.y});
    }
    // 1 when the swipe really held the pager all along.
    state.counters["dragging"] = page->page->dragging ? 1 : 0;
    driver.Release({at.x + dx, at.y});
}
BENCHMARK(BM_PackagePageSwipeFrame)->Arg(24)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PackagePageArrowFrame(benchmark::State& state) {
    screenbench::GameBench game(state, static_cast<int>(state.range(0)));
    if (!game.driver) return;
    eng::TestDriver& driver = *game.driver;
    if (!ShowPackagePage(game, state)) return;
    driver.Key(eng::KeyCode::DownArrow);
    int moves = 0;
    for (auto _ : state) {
        // Down the list and back up, ten entries each way.
        driver.Key(moves++ / 10 % 2 == 0 ? eng::KeyCode::DownArrow : eng::KeyCode::UpArrow);
    }
}
BENCHMARK(BM_PackagePageArrowFrame)->Arg(24)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
