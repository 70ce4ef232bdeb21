/*
 * Turns the report of CheckLevel into a verdict and, for a level with exactly one proven tiling,
 * replays the solving by deduction to count forced moves and guesses. The replay takes its
 * placements from HexSolver::Placements and keeps a working board of filled cells and unused
 * copies per shape. It runs last, since its guesses follow the solution stored in the level.
 */
#include "editor/solver/LevelVerdict.h"

#include <algorithm>
#include <limits>

#include "editor/solver/HexSolver.h"
#include "editor/solver/LevelCheck.h"

namespace zellora {

namespace {

// Plays the level as a careful player would: take every forced placement; when none is left,
// try the most constrained cell, which costs one guess, and go on with the solution's piece there.
void MeasureDeduction(const Level& level, LevelVerdict& verdict) {
    eng::Result<PlacementSet> placements = HexSolver::Placements(level);
    if (!placements) return;
    const PlacementSet& set = *placements;
    const int32_t cellCount = level.width * level.height;
    // The solution's piece on each cell, and its shape.
    std::vector<int> solutionPiece(cellCount, -1);
    const int32_t solutionPieces = level.SolutionCount();
    for (int32_t i = 0; i < solutionPieces; ++i)
        for (uint8_t c : level.blocks[i]) solutionPiece[c] = i;

    // Copies are counted per shape, not per piece, so equal pieces are interchangeable here as
    // they are in the solver.
    std::vector<int> remaining = set.copies;
    std::vector<bool> filled(cellCount, true);
    int32_t freeCells = 0;
    for (int32_t c = 0; c < cellCount; ++c)
        if (set.onBoard[c]) filled[c] = false, ++freeCells;

    std::vector<int> cover(cellCount), lastCover(cellCount), perType(set.copies.size()),
        lastOfType(set.copies.size());
    auto apply = [&](const std::vector<int>& cells, int type) {
        for (int c : cells) filled[c] = true;
        freeCells -= static_cast<int32_t>(cells.size());
        --remaining[type];
    };
    // Each round recounts the placements that still fit, then either puts one piece down or
    // returns.
    while (freeCells > 0) {
        std::fill(cover.begin(), cover.end(), 0);
        std::fill(perType.begin(), perType.end(), 0);
        for (size_t p = 0; p < set.placements.size(); ++p) {
            const auto& placement = set.placements[p];
            if (remaining[placement.type] == 0) continue;
            bool fits = true;
            for (int c : placement.cells) fits = fits && !filled[c];
            if (!fits) continue;
            // The last-seen arrays are not cleared between rounds, so an entry means something
            // only where its count is above 0. At a count of 1 it names the single placement left.
            for (int c : placement.cells) ++cover[c], lastCover[c] = static_cast<int>(p);
            ++perType[placement.type];
            lastOfType[placement.type] = static_cast<int>(p);
        }
        int tightest = -1;
        for (int32_t c = 0; c < cellCount; ++c) {
            if (filled[c]) continue;
            if (tightest < 0 || cover[c] < cover[tightest]) tightest = c;
        }
        // Nothing left fits this cell, so measuring ends with the counts so far.
        if (cover[tightest] == 0) return;
        int forcedPlacement = -1;
        if (cover[tightest] == 1) forcedPlacement = lastCover[tightest];
        // Without decoys every piece goes on the board, so a piece with one place left goes there.
        if (forcedPlacement < 0 && !level.isFake)
            for (size_t t = 0; t < perType.size(); ++t)
                if (remaining[t] == 1 && perType[t] == 1) forcedPlacement = lastOfType[t];
        if (forcedPlacement >= 0) {
            ++verdict.forced;
            apply(set.placements[forcedPlacement].cells, set.placements[forcedPlacement].type);
            continue;
        }
        // If the tightest cell still has 3 candidates and no shape is forced, this adds one guess,
        // not three, and places the stored solution's piece.
        ++verdict.guesses;
        int piece = solutionPiece[tightest];
        std::vector<int> cells(level.blocks[piece].begin(), level.blocks[piece].end());
        apply(cells, set.pieceType[piece]);
    }
}

}  // namespace

std::string LevelVerdict::Summary() const {
    if (!problems.empty()) return problems.front();
    // Comes before the counts because they are unproven here: one tiling found when the budget
    // runs out must not read as unique.
    if (undecided) return "undecided: the search gave up after " + std::to_string(effort) + " steps";
    if (solutions == 0) return "no solution";
    if (solutions == 1) return "unique";
    return "not unique (" + std::to_string(solutions) + "+ solutions)";
}

LevelVerdict JudgeLevel(const Level& level, int64_t budget) {
    LevelVerdict verdict;
    // A limit of 2 is enough to tell unique from not unique, and lets the search stop at the
    // second tiling.
    LevelReport report = CheckLevel(level, 2, budget);
    verdict.problems = report.problems;
    if (!report.solve.error.empty()) verdict.problems.push_back(report.solve.error);
    if (!verdict.problems.empty()) return verdict;
    verdict.solutions = report.solve.solutions;
    verdict.effort = report.solve.nodes;
    verdict.undecided = report.solve.undecided;
    if (verdict.Unique()) MeasureDeduction(level, verdict);
    return verdict;
}

}  // namespace zellora
