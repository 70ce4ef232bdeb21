// Generation speed at the editor page's start values and at the largest boards, and the solver
// counting every tiling of 60-cell boards of 12 pieces.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/EditGenerator.h"
#include "editor/PackageText.h"
#include "editor/solver/HexSolver.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

// Times ten-level packages written below a temporary folder that is emptied before the run and
// removed after it. The settings come by value because the package name and level count are
// overwritten here for all callers.
void RunGeneration(benchmark::State& state, GeneratorSettings settings) {
    fs::path dir = fs::temp_directory_path() / "zellora_bench_gen";
    fs::remove_all(dir);
    fs::create_directories(dir / "Assets/LevelData/Level");
    eng::Log::SetEcho(false);
    // Seeded once, before the loop: runs start from the same random state, while the iterations
    // within a run go on drawing from it and so make different levels.
    eng::Random::InitState(42);
    EditGenerator gen;
    gen.workDir = dir;
    settings.packageName = "Bench";
    settings.levelCount = 10;
    int64_t levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration starts without the package file of the one before, and the deletion
        // stays off the clock. The name must match settings.packageName, or the old file would
        // remain.
        fs::remove(gen.PackagePath("Bench"));
        state.ResumeTiming();
        bool ok = gen.GeneratorLevel(settings, -1).Ok();
        if (!ok) state.SkipWithError("generation failed");
        levels += static_cast<int64_t>(gen.generatorLevels.size());
    }
    // kIsRate divides the total by the measured time: 20 iterations of 10 levels in 4 seconds give
    // 50 levels/s.
    state.counters["levels/s"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}

// The editor page's start values: 3-9 x 3-6 boards, pieces of 3-9 cells, 0-10 holes, 4 pieces.
void BM_GenerateEditorDefaults(benchmark::State& state) {
    RunGeneration(state, EditorStartSettings());
}
BENCHMARK(BM_GenerateEditorDefaults)->Unit(benchmark::kMillisecond);

// Differs from the defaults benchmark only in asking for one fake, so the gap between the two
// times is the cost of the fake.
void BM_GenerateEditorDefaultsFake(benchmark::State& state) {
    GeneratorSettings settings = EditorStartSettings();
    settings.isFake = true;
    settings.fakeCount = 1;
    RunGeneration(state, settings);
}
BENCHMARK(BM_GenerateEditorDefaultsFake)->Unit(benchmark::kMillisecond);

// The largest boards: 16 x 16 = 256 cells, 18 pieces of 12-16 cells.
void BM_GenerateLargestBoard(benchmark::State& state) {
    // 18 pieces of 12 to 16 cells cover 216 to 288 cells, a range that holds the board's 256.
    // Changing one of these numbers means checking that sum again.
    RunGeneration(state, {.widthMin = 16,
                          .widthMax = 16,
                          .heightMin = 16,
                          .heightMax = 16,
                          .minBlockTile = 12,
                          .maxBlockTile = 16,
                          .blockCount = 18});
}
BENCHMARK(BM_GenerateLargestBoard)->Unit(benchmark::kMillisecond);

// 10 x 6 boards of 12 five-cell pieces, all shapes different.
const char* kNormal60 =
    R"({"levels":[{"blocks":[[44,45,47,55,56],[7,8,16,17,18],[20,21,30,31,40],[9,19,26,27,28],[4,5,6,14,15],)"
    R"([39,49,57,58,59],[41,50,51,52,53],[1,2,3,12,13],[0,10,11,22,23],[29,37,38,46,48],[24,25,34,35,36],)"
    R"([32,33,42,43,54]],"width":10,"height":6,"index":[3,9,10,1,8,5,2,7,4,6,11,0]}]})";
// Cells are numbered row by row, so cell 37 is column 7 of row 3. With isRotate set, rotateIndex
// carries one entry from 0 to 5 for each of the 12 blocks.
const char* kRotate60 =
    R"({"levels":[{"blocks":[[37,46,47,48,56],[7,8,9,18,19],[30,40,41,50,51],[39,49,57,58,59],[11,20,21,22,32],)"
    R"([31,33,42,43,52],[16,17,28,29,38],[5,6,14,15,24],[0,1,2,10,12],[25,26,27,35,36],[3,4,13,23,34],)"
    R"([44,45,53,54,55]],"width":10,"height":6,"index":[6,11,8,9,10,3,0,1,7,4,5,2],"isRotate":true,)"
    R"("rotateIndex":[1,1,5,0,1,5,2,0,0,0,1,5]}]})";

const char* kRotate60Few =
    R"({"levels":[{"blocks":[[13,23,31,32,34],[2,3,4,12,14],[0,1,11,21,22],[19,29,38,39,48],[9,17,18,27,28],)"
    R"([10,20,30,40,41],[46,47,49,58,59],[5,6,7,8,16],[45,54,55,56,57],[42,50,51,52,53],[25,33,35,43,44],)"
    R"([15,24,26,36,37]],"width":10,"height":6,"index":[4,3,8,5,0,6,7,1,10,11,9,2],"isRotate":true,)"
    R"("rotateIndex":[0,3,3,3,3,4,0,0,5,1,1,2]}]})";

// Parses the text once, off the clock, then solves its first level repeatedly. The expected count
// is compared on every pass, so a solver change that loses or repeats tilings shows up as an error
// and not as a better time.
void RunSolver(benchmark::State& state, const char* text, int64_t expected) {
    eng::Result<Package> package = PackageFromText(text);
    if (!package) {
        state.SkipWithError(package.Error().c_str());
        return;
    }
    // Refers into package, which must therefore outlive the loop.
    const Level& level = *package->levels[0];
    int64_t nodes = 0;
    for (auto _ : state) {
        SolveResult r = HexSolver::Solve(level, INT64_MAX);
        if (r.solutions != expected) state.SkipWithError("wrong solution count");
        // Overwritten and not summed, so the effort counter is that of a single solve however many
        // iterations run.
        nodes = r.nodes;
        benchmark::DoNotOptimize(r);
    }
    state.counters["solutions"] = static_cast<double>(expected);
    state.counters["effort"] = static_cast<double>(nodes);
}

// Pieces as placed (translations only): the single tiling.
void BM_SolveAll60CellsNormal(benchmark::State& state) {
    RunSolver(state, kNormal60, 1);
}
BENCHMARK(BM_SolveAll60CellsNormal)->Unit(benchmark::kMillisecond);

// Six turns per piece: 6600 tilings.
void BM_SolveAll60CellsRotate(benchmark::State& state) {
    RunSolver(state, kRotate60, 6600);
}
BENCHMARK(BM_SolveAll60CellsRotate)->Unit(benchmark::kMillisecond);

// Six turns per piece on a board with 100 tilings.
void BM_SolveAll60CellsRotateFewTilings(benchmark::State& state) {
    RunSolver(state, kRotate60Few, 100);
}
BENCHMARK(BM_SolveAll60CellsRotateFewTilings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zellora

// Stands outside the namespaces because it defines the program's main.
BENCHMARK_MAIN();
