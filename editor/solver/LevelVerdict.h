#pragma once
// The designers' verdict on one level: sound, solvable, unique, and how hard. The check command,
// the generator's uniqueness search, the content test and the editor panel all ask this one
// function, so they never disagree.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Level.h"
#include "editor/solver/HexSolver.h"

namespace zellora {

struct LevelVerdict {
    // Broken data rules (one line each); when any is listed nothing else was measured.
    std::vector<std::string> problems;
    // Tilings of the board from the tray, counted up to 2: equal shapes are interchangeable, and
    // on Fake levels any piece, decoys too, may be left in the tray.
    int64_t solutions = 0;
    // Solver effort: placements tried while proving the count.
    int64_t effort = 0;
    // The search used up its budget before the count was proven: neither unique nor not unique.
    bool undecided = false;
    // How a player meets the level, solving by deduction: placements forced by a cell only one
    // piece can still cover (or a piece with one place left), and points where no such move
    // exists and the player must try one of several.
    int32_t forced = 0;
    int32_t guesses = 0;

    bool Sound() const { return problems.empty(); }
    bool Solvable() const { return problems.empty() && solutions > 0; }
    bool Unique() const { return problems.empty() && !undecided && solutions == 1; }
    // "unique", "not unique (2+ solutions)", "no solution", "undecided: ..." or the first problem.
    std::string Summary() const;
};

// Checks the level's data, counts its solutions (up to 2, trying at most `budget` placements)
// and, for a unique level, measures it.
LevelVerdict JudgeLevel(const Level& level, int64_t budget = kSolveBudget);

}  // namespace zellora
