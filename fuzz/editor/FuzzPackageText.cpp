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
    Package package;
    std::string error;
    if (PackageFromText(text, package, error)) {
        std::string written = PackageToText(package);
        Package again;
        if (!PackageFromText(written, again, error) || PackageToText(again) != written) __builtin_trap();
        for (const auto& level : package.levels) {
            // Small levels only: a search over arbitrary large pieces could run for a long time.
            size_t cells = 0;
            for (const auto& piece : level->blocks) cells += piece.size();
            if (cells <= 24) (void)CheckLevel(*level, 1);
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    IntGrid board;
    error.clear();
    if (!ParseBoardText(text, board, error) && error.empty()) __builtin_trap();
    return 0;
}
