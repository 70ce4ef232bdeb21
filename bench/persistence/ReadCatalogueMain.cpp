// bench_read_catalogue FILE N: reads a catalogue resource N times into packages and levels, as the
// game's start-up does, and prints the time per read. Its output line matches the reference
// peer's read benchmark, so the two can be run side by side on the same file:
//   bench_process vs -- build/bin/bench_read_catalogue FILE 2000 --vs mono PEER bench-read FILE 100
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "persistence/nrbf/Graph.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_read_catalogue FILE N\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    int n = std::atoi(argv[2]);
    if (!in.good() && !in.eof()) return 1;
    // The peer reads the format only; the reference catalogues' stages are format test data.
    const auto read = zellora::CatalogueRead::AsStored;
    if (auto first = zellora::ReadCatalogue(bytes, read); !first) {
        std::fprintf(stderr, "bench_read_catalogue: %s: %s\n", argv[1], first.Error().c_str());
        return 1;
    }
    {
        // As the peer does: a few unmeasured reads first.
        for (int i = 0; i < std::min(20, n); ++i) static_cast<void>(zellora::ReadCatalogue(bytes, read));
        auto start = std::chrono::steady_clock::now();
        // As the peer does, the last catalogue read is held until the next one is made, so a read
        // is measured as it runs beside a catalogue already held, not after all memory was given up.
        zellora::PackageList last;
        for (int i = 0; i < n; ++i) last = std::move(*zellora::ReadCatalogue(bytes, read));
        size_t packages = last.size();
        double total =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::string name = argv[1];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("bench-read %s: %zu bytes, %d reads, %.1f ms total, %.3f ms per read (%zu packages)\n",
                    name.c_str(), bytes.size(), n, total, total / n, packages);
    }
    return 0;
}
