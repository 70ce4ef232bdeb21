#pragma once
// The rules every shipped level obeys, checked one by one, plus a solver run.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Level.h"
#include "editor/solver/HexSolver.h"

namespace zellora {

struct LevelReport {
    // One line per broken rule; empty when the level is sound.
    std::vector<std::string> problems;
    int32_t pieces = 0;
    int32_t cells = 0;
    int32_t decoys = 0;
    SolveResult solve;
    // Sound and solvable.
    bool Ok() const { return problems.empty() && solve.error.empty() && solve.solutions > 0; }
};

// Checks the data rules and, when they hold, counts solutions up to `limit` within `budget`
// placements tried.
LevelReport CheckLevel(const Level& level, int64_t limit, int64_t budget = kSolveBudget);

}  // namespace zellora
