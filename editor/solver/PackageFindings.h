#pragma once
// What a designer should look at in a package beyond each level's own rules: levels of another
// mode than the first, two levels a player solves the same way, decoys a player cannot tell from a
// real piece. The check command and the editor panel both ask this one function.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Level.h"

namespace zellora {

struct PackageFinding {
    // The level's position in the package, counted from 0 as the check command prints it.
    int32_t level = 0;
    std::string text;
};

// The mode a player sees a level in: "Normal", "Fake", "Rotate" or "Fake Rotate".
std::string ModeName(const Puzzle& level);

// One finding per level and problem, in level order; empty when the package is clean. Null levels
// are passed over (the check reports them as missing). A text naming another level numbers it from
// `firstNumber` (the check counts from 0, the editor's panel from 1).
std::vector<PackageFinding> FindPackageProblems(const Package& package, int32_t firstNumber = 0);

}  // namespace zellora
