// One frame of the play page while a piece is dragged on an 18-piece level: the scene's update
// and the software drawing of the frame through a headless window.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "core/PackageInfo.h"
#include "core/PuzzleCtrl.h"
#include "engine/Input.h"
#include "screens/LevelStart.h"
#include "screens/PlayPage.h"
#include "steps/GameSteps.h"

namespace {

// A 6 x 6 board cut into 18 upright pairs (cells of one column are always neighbours).
std::shared_ptr<zellora::Package> EighteenPieces() {
    auto package = std::make_shared<zellora::Package>();
    package->key = "bench18";
    auto level = std::make_shared<zellora::Level>();
    level->key = "bench18";
    level->width = 6;
    level->height = 6;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; y += 2)
            level->blocks.push_back({static_cast<uint8_t>(x + y * 6), static_cast<uint8_t>(x + (y + 1) * 6)});
    for (size_t i = 0; i < level->blocks.size(); ++i) level->index.push_back(static_cast<uint8_t>(i));
    package->levels.push_back(level);
    return package;
}

void BM_PlayPageDragFrame(benchmark::State& state) {
    screenbench::GameBench game(state);
    if (!game.driver) return;
    eng::TestDriver& driver = *game.driver;
    std::shared_ptr<zellora::Package> package = EighteenPieces();
    std::shared_ptr<zellora::Level> level = package->levels[0];
    zellora::LevelStart::Play(package, level);
    driver.Seconds(1.2);
    if (eng::Status held = zellora::GameSteps::HoldPiece(driver, *game.scene.playPage->puzzleCtrl); !held) {
        state.SkipWithError(held.Error().c_str());
        return;
    }
    eng::Vector3 at = eng::Input::MousePosition();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 40 ? -40 : dx + 2;
        // One frame: the move is pushed and the frame (update, drawing, present) runs.
        driver.Move({at.x + dx, at.y});
    }
    state.counters["pieces"] = static_cast<double>(level->blocks.size());
}
BENCHMARK(BM_PlayPageDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
