#pragma once
// What one generation run is asked to make: the package, how many levels, the board and piece
// ranges and the mode. The checks say, per field, why a set of settings can never make a level the
// game can show, so the generator refuses it before any attempt and the editor's panel shows the
// reason beside the field.
#include <cstdint>
#include <string>
#include <vector>

namespace zellora {

using IntGrid = std::vector<std::vector<int32_t>>;

struct SettingProblem {
    // The setting's name as the panel and the generator call it ("blockCount", "packageName", ...).
    std::string field;
    // The text logged when the generator refuses.
    std::string message;
};

struct GeneratorSettings {
    std::string packageName{};
    int32_t levelCount = 1;
    // Random board sizes and hole counts, both ends included.
    int32_t widthMin = 5;
    int32_t widthMax = 5;
    int32_t heightMin = 5;
    int32_t heightMax = 5;
    int32_t shapeMin = 0;
    int32_t shapeMax = 0;
    // Piece sizes in cells, both ends included.
    int32_t minBlockTile = 4;
    int32_t maxBlockTile = 6;
    int32_t blockCount = 4;
    // How many later pieces may repeat one piece's shape.
    int32_t overlapBlockCount = 999;
    bool isFake = false;
    int32_t fakeCount = 0;
    bool isRotate = false;
    // Use `customBoard` (0 free, -1 no cell, -2 fixed; [column][row]) instead of a random board.
    bool isCustomBoard = false;
    IntGrid customBoard{};

    // Every problem, in the order the generator meets them; empty when a run may start.
    std::vector<SettingProblem> Problems() const;
    // The first problem's message for `field`, or empty.
    std::string ProblemWith(const std::string& field) const;
    // Free cells (value 0) of the custom board.
    int32_t CustomFreeCells() const;
};

// The editor panel's start values: 3-9 x 3-6 boards with 0-10 holes, four pieces of 3-9 cells, a
// shape repeated at most once.
GeneratorSettings EditorStartSettings();

// Why a package name cannot name a file in the package folder, or empty when it can.
std::string PackageNameProblem(const std::string& name);

}  // namespace zellora
