// Reading and writing the 40 x 30 reference catalogue (465 KB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

std::vector<uint8_t> LargeCatalogue() {
    std::ifstream in(std::string(ZELLORA_SOURCE_DIR) + "/tests/fixtures/nrbf/catalogue-large.bin",
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BM_ReadGraph(benchmark::State& state) {
    auto bytes = LargeCatalogue();
    // The previous graph is freed only after the next one is read, so the allocator does not hand
    // the memory back to the system and fault it in again on every iteration.
    zellora::nrbf::Graph g;
    for (auto _ : state) {
        g = *zellora::nrbf::Read(bytes);
        benchmark::DoNotOptimize(g.nodes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGraph)->Unit(benchmark::kMillisecond);

// The whole load of a catalogue resource: bytes to packages and levels, as the game holds them.
// The reference implementation that wrote this stream needs about 45 ms per read. Its stages and
// sizes are format test data that the game's range checks refuse, so it is read as stored; the
// checked read of built catalogues is measured by BM_LoadCatalogue.
void BM_ReadCatalogue(benchmark::State& state) {
    auto bytes = LargeCatalogue();
    for (auto _ : state) {
        auto packages = zellora::ReadCatalogue(bytes, zellora::CatalogueRead::AsStored);
        benchmark::DoNotOptimize(packages->data());
    }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

void BM_WriteCatalogue(benchmark::State& state) {
    auto packages = *zellora::ReadCatalogue(LargeCatalogue(), zellora::CatalogueRead::AsStored);
    for (auto _ : state) {
        auto out = zellora::WriteCatalogue(packages);
        benchmark::DoNotOptimize(out->data());
    }
}
BENCHMARK(BM_WriteCatalogue)->Unit(benchmark::kMillisecond);

void BM_WriteGraph(benchmark::State& state) {
    auto g = *zellora::nrbf::Read(LargeCatalogue());
    for (auto _ : state) {
        auto out = zellora::nrbf::Write(g);
        benchmark::DoNotOptimize(out->data());
    }
}
BENCHMARK(BM_WriteGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
