#pragma once
// Exact-cover search for hex boards: every free board cell covered once by the level's pieces.
// Pure logic over the plain level data; it proves levels solvable and measures their difficulty.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/Result.h"

namespace zellora {

// Placements a search may try before it gives up: a board that would keep it searching longer
// gets no count, so every check ends in bounded time. Far above what any shipped level needs.
inline constexpr int64_t kSolveBudget = 10'000'000;

struct SolveResult {
    // Distinct tilings found, at most the limit asked for. Pieces of the same shape are
    // interchangeable, so swapping two of them is not a new tiling.
    int64_t solutions = 0;
    // True when the search stopped at the limit (more tilings may exist).
    bool capped = false;
    // Search effort: the number of placements tried.
    int64_t nodes = 0;
    // True when the budget ran out first: the count is then neither proven complete nor capped.
    bool undecided = false;
    // A reason the level cannot be searched at all (bad dimensions, a cell out of range); empty when
    // the search ran.
    std::string error;
};

// Every way each shape of a level fits on its board: what the search and the deduction measure
// both work from.
struct PlacementSet {
    struct Placement {
        // Index into `copies`.
        int type = 0;
        // Board cell indices (x + y * width), ascending.
        std::vector<int> cells;
    };
    // Pieces of each shape; equal shapes (and, on Rotate levels, turned copies) are one shape.
    std::vector<int> copies;
    // The shape of each piece of the level.
    std::vector<int> pieceType;
    std::vector<Placement> placements;
    // Per board cell index: a cell to be covered.
    std::vector<bool> onBoard;
};

class HexSolver {
public:
    // The shapes and their placements; fails, saying why, when the level cannot be searched.
    static eng::Result<PlacementSet> Placements(const Level& level);

    // Normal levels move each piece as placed in the data (translations only), Rotate levels also
    // allow the six turns, Fake levels let the trailing decoys stay unused.
    // At most `budget` placements are tried; past it the result is undecided.
    static SolveResult Solve(const Level& level, int64_t limit, int64_t budget = kSolveBudget);
};

}  // namespace zellora
