/*
 * Tests a level's data against the rules it must obey and, only when none is broken, hands it to
 * HexSolver::Solve. Broken rules are gathered as text in one report, but a bad board size ends the
 * check at once because the later steps index by cell. The piece loop records which solution piece
 * owns each cell, and the cell count and the fixed-cell check then read that record.
 */
#include "editor/solver/LevelCheck.h"

#include <vector>

#include "core/board/Hex.h"

namespace zellora {

namespace {
// Caps both the number of pieces and the values in index. The piece-count message spells the
// number out, so change the two together.
constexpr int32_t kColours = 18;

// Whether board cells a and b (x + y * width) touch.
bool Adjacent(int32_t a, int32_t b, int32_t width) {
    // Width must be at least 1, which CheckLevel ensures first. With width 5, cell 13 is column 3,
    // row 2.
    return Hex::AreNeighbours(Point(a % width, a / width), Point(b % width, b / width));
}

// Flood fill from the first listed cell over the piece's own cells, so it holds when every entry
// is reached. The list must not be empty, since entry 0 is marked at once.
bool Connected(const ByteArray& cells, int32_t width) {
    std::vector<bool> reached(cells.size(), false);
    std::vector<size_t> stack{0};
    reached[0] = true;
    size_t count = 1;
    while (!stack.empty()) {
        size_t i = stack.back();
        stack.pop_back();
        for (size_t j = 0; j < cells.size(); ++j) {
            if (!reached[j] && Adjacent(cells[i], cells[j], width)) {
                reached[j] = true;
                ++count;
                stack.push_back(j);
            }
        }
    }
    return count == cells.size();
}
}  // namespace

LevelReport CheckLevel(const Level& level, int64_t limit, int64_t budget) {
    LevelReport report;
    auto& problems = report.problems;
    const int32_t pieces = static_cast<int32_t>(level.blocks.size());
    report.pieces = pieces;
    report.decoys = level.isFake ? level.fakeCount : 0;

    if (level.width < 1 || level.height < 1 || static_cast<int64_t>(level.width) * level.height > 256) {
        problems.push_back("board " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                           " is not 1 to 256 cells");
        return report;
    }
    const int32_t cellCount = level.width * level.height;
    if (pieces == 0) problems.push_back("no pieces");
    if (pieces > kColours) problems.push_back(std::to_string(pieces) + " pieces, at most 18 allowed");
    if (level.isFake && (level.fakeCount < 0 || level.fakeCount >= pieces))
        problems.push_back("fakeCount " + std::to_string(level.fakeCount) + " is not between 0 and " +
                           std::to_string(pieces - 1) + " (there must be solution pieces)");

    std::vector<int> owner(cellCount, -1);
    const int32_t solutionPieces = level.SolutionCount();
    for (int32_t i = 0; i < pieces; ++i) {
        const ByteArray& cells = level.blocks[i];
        if (cells.empty()) {
            problems.push_back("piece " + std::to_string(i) + " has no cells");
            continue;
        }
        bool inside = true;
        for (uint8_t c : cells) {
            if (c >= cellCount) {
                problems.push_back("piece " + std::to_string(i) + " cell " + std::to_string(c) +
                                   " is outside the board");
                inside = false;
            }
        }
        if (!inside) continue;
        if (!Connected(cells, level.width)) problems.push_back("piece " + std::to_string(i) + " is not connected");
        // Decoys never enter owner, so they may overlap solution pieces. If SolutionCount() is 3
        // with 5 pieces, pieces 3 and 4 get only the checks above.
        if (i >= solutionPieces) continue;
        for (uint8_t c : cells) {
            // A cell listed twice in one solution piece lands here too, with the same piece named
            // twice.
            if (owner[c] >= 0)
                problems.push_back("cell " + std::to_string(c) + " is covered by pieces " +
                                   std::to_string(owner[c]) + " and " + std::to_string(i));
            else
                owner[c] = i;
        }
    }
    for (int32_t c = 0; c < cellCount; ++c)
        if (owner[c] >= 0) ++report.cells;

    for (uint8_t f : level.fixblocks) {
        if (f >= cellCount)
            problems.push_back("fixed cell " + std::to_string(f) + " is outside the board");
        else if (owner[f] >= 0)
            problems.push_back("fixed cell " + std::to_string(f) + " lies under piece " + std::to_string(owner[f]));
    }

    if (static_cast<int32_t>(level.index.size()) != pieces) {
        problems.push_back("index has " + std::to_string(level.index.size()) + " entries for " +
                           std::to_string(pieces) + " pieces");
    } else {
        // The sizes match here, so in-range values without a repeat form a full permutation: for 3
        // pieces, 0 2 2 fails at the second 2. The range test must come before seen[v], which has
        // one slot per piece.
        std::vector<bool> seen(pieces, false);
        for (uint8_t v : level.index) {
            if (v >= pieces || v >= kColours || seen[v]) {
                problems.push_back("index is not a permutation of 0.." + std::to_string(pieces - 1));
                break;
            }
            seen[v] = true;
        }
    }
    if (level.isRotate) {
        if (level.rotateIndex.size() != level.index.size())
            problems.push_back("rotateIndex has " + std::to_string(level.rotateIndex.size()) + " entries for " +
                               std::to_string(level.index.size()) + " tray slots");
        for (uint8_t v : level.rotateIndex) {
            if (v > 5) {
                problems.push_back("rotateIndex value " + std::to_string(v) + " is not a turn 0 to 5");
                break;
            }
        }
    }

    // When skipped, solve keeps its default of 0 solutions, so Ok() is false either way.
    if (problems.empty()) report.solve = HexSolver::Solve(level, limit, budget);
    return report;
}

}  // namespace zellora
