// Any bytes as a package file and as a drawn board: a package or a message, never a crash; a
// package that reads writes back to text that reads to the same package.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/BoardText.h"
#include "editor/PackageText.h"
#include "editor/solver/LevelCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zellora;
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::Result<Package> package = PackageFromText(text);
    if (package) {
        std::string written = PackageToText(*package);
        eng::Result<Package> again = PackageFromText(written);
        if (!again || PackageToText(*again) != written) __builtin_trap();
        for (const auto& level : package->levels) {
            // Small levels only: a search over arbitrary large pieces could run for a long time.
            size_t cells = 0;
            for (const auto& piece : level->blocks) cells += piece.size();
            if (cells <= 24) (void)CheckLevel(*level, 1);
        }
    } else if (package.Error().empty()) {
        __builtin_trap();
    }
    if (eng::Result<IntGrid> board = ParseBoardText(text); !board && board.Error().empty()) __builtin_trap();
    return 0;
}
