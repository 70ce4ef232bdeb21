/*
 * Walks a package's levels in order and gathers findings as text for a designer. A non-null level
 * goes through three tests: its mode name against that of the first non-null level, its tiling
 * against a map of those already seen, and, when it is Fake, its decoys' shapes against those of
 * the solution pieces. The tests rest on the layout of the block list, where the first
 * SolutionCount() entries are the solution and the rest are decoys.
 */
#include "editor/solver/PackageFindings.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "core/board/PieceShape.h"

namespace zellora {

namespace {

// The board a level fills and the cells each solution piece covers there, in no order: two
// levels of one mode with one tiling give one key whatever their tray order, colours or decoys.
struct Tiling {
    bool rotate = false;
    int32_t width = 0, height = 0;
    std::vector<uint8_t> fixed;
    std::vector<std::vector<uint8_t>> pieces;
    // By hand: the browser build's standard library has no three-way comparison of vectors.
    bool operator<(const Tiling& o) const {
        return std::tie(rotate, width, height, fixed, pieces) < std::tie(o.rotate, o.width, o.height, o.fixed, o.pieces);
    }
};

Tiling TilingOf(const Level& level) {
    // The cells are copied so they can be sorted without touching the level. isFake is no part of
    // the key, so a Fake level matches a Normal one with the same solution cells.
    Tiling t{level.isRotate, level.width, level.height, {level.fixblocks.begin(), level.fixblocks.end()}, {}};
    std::sort(t.fixed.begin(), t.fixed.end());
    // Clamped so that a count below 0 or beyond the block list cannot index outside it.
    int32_t solution = std::clamp<int32_t>(level.SolutionCount(), 0, static_cast<int32_t>(level.blocks.size()));
    for (int32_t i = 0; i < solution; ++i) {
        std::vector<uint8_t> cells(level.blocks[i].begin(), level.blocks[i].end());
        std::sort(cells.begin(), cells.end());
        t.pieces.push_back(std::move(cells));
    }
    // Pieces compare cell by cell, so their own cells had to be sorted first: {5, 2}, {1, 0}
    // becomes {2, 5}, {0, 1} and then {0, 1}, {2, 5}.
    std::sort(t.pieces.begin(), t.pieces.end());
    return t;
}

void FindLookAlikeDecoys(const Level& level, int32_t position, std::vector<PackageFinding>& out) {
    if (!level.isFake || level.width <= 0) return;
    int32_t solution = std::clamp<int32_t>(level.SolutionCount(), 0, static_cast<int32_t>(level.blocks.size()));
    std::vector<PieceShape> shapes;
    // An empty piece keeps its slot, so shape indices stay equal to block indices.
    for (const auto& piece : level.blocks)
        shapes.push_back(piece.empty() ? PieceShape{} : ShapeOf(piece, level.width, level.isRotate));
    for (size_t d = solution; d < shapes.size(); ++d) {
        for (int32_t p = 0; p < solution; ++p) {
            if (shapes[d].empty() || shapes[d] != shapes[p]) continue;
            out.push_back({position, "decoy piece " + std::to_string(d) + " has the shape of piece " +
                                         std::to_string(p) + (level.isRotate ? " (turned)" : "")});
            // One finding per decoy; it names the lowest matching piece.
            break;
        }
    }
}

}  // namespace

std::string ModeName(const Puzzle& level) {
    if (level.isFake && level.isRotate) return "Fake Rotate";
    if (level.isFake) return "Fake";
    if (level.isRotate) return "Rotate";
    return "Normal";
}

std::vector<PackageFinding> FindPackageProblems(const Package& package, int32_t firstNumber) {
    std::vector<PackageFinding> out;
    const Level* first = nullptr;
    std::map<Tiling, int32_t> seen;
    for (size_t s = 0; s < package.levels.size(); ++s) {
        const Level* level = package.levels[s].get();
        if (!level) continue;
        auto position = static_cast<int32_t>(s);
        if (!first)
            first = level;
        else if (ModeName(*level) != ModeName(*first))
            out.push_back({position, "a " + ModeName(*level) + " level in a package whose first level is " +
                                         ModeName(*first)});
        // emplace keeps the first position of a tiling, so a third copy is reported against the
        // first one, not the second.
        auto [it, added] = seen.emplace(TilingOf(*level), position);
        if (!added)
            out.push_back({position, "the same tiling as level " + std::to_string(it->second + firstNumber) +
                                         " (a player solves both alike)"});
        FindLookAlikeDecoys(*level, position, out);
    }
    return out;
}

}  // namespace zellora
