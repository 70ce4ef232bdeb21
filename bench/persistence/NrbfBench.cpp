// Reading and writing the 40 x 30 reference catalogue (465 KB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

std::vector<uint8_t> LargeCatalogue() {
    std::ifstream in(std::string(ZELLORA_SOURCE_DIR) + "/tests/fixtures/nrbf/catalogue-large.bin", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BM_ReadGraph(benchmark::State& state) {
    auto bytes = LargeCatalogue();
    for (auto _ : state) {
        auto g = zellora::nrbf::Read(bytes);
        benchmark::DoNotOptimize(g.nodes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGraph)->Unit(benchmark::kMillisecond);

void BM_WriteGraph(benchmark::State& state) {
    auto g = zellora::nrbf::Read(LargeCatalogue());
    for (auto _ : state) {
        auto out = zellora::nrbf::Write(g);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_WriteGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
