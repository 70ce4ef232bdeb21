// Catalogue loads at 10, 100, 1,000 and 10,000 packages of 20 levels (made by make-scale-catalogues.sh
// with zellora-levels on the first run, kept in the build folder): the whole PackageInfo::Init of
// the start-up, resource file read included. The time should grow with the size, no faster.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PackageInfo.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

const std::string& ScaleFolder() {
    static const std::string folder = [] {
        std::string out = std::string(ZELLORA_BUILD_DIR) + "/scale";
        if (!std::filesystem::exists(out + "/x1000/made-from")) {
            std::string command = "sh '" + std::string(ZELLORA_SOURCE_DIR) +
                                  "/bench/core/make-scale-catalogues.sh' '" + ZELLORA_LEVELS_TOOL + "' '" +
                                  out + "'";
            if (std::system(command.c_str()) != 0) std::abort();
        }
        return out;
    }();
    return folder;
}

void BM_LoadCatalogue(benchmark::State& state) {
    std::string folder = ScaleFolder() + "/x" + std::to_string(state.range(0));
    eng::Resources::ClearRoots();
    eng::Resources::AddRoot(folder);
    for (auto _ : state) {
        zellora::PackageInfo::Init();
        benchmark::DoNotOptimize(zellora::PackageInfo::PackageData.data());
    }
    state.counters["packages"] = static_cast<double>(zellora::PackageInfo::PackageData.size());
    state.counters["levels"] = zellora::PackageInfo::GetAllLevelCount();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(folder + "/level")));
    zellora::PackageInfo::PackageData.clear();
    eng::Resources::ClearRoots();
}
BENCHMARK(BM_LoadCatalogue)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
