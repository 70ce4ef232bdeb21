/*
 * Judges before any attempt whether a set of generation settings can give a level, and words the
 * reason when it cannot. Problems() goes from plain to derived: single fields first, then whether
 * the pieces can add up to the free cells, then whether enough different shapes exist. A random
 * board is judged by the cell counts its ranges allow, a drawn one by its real free cells and its
 * connected regions. The tests are necessary conditions, so settings that pass may still fail
 * attempts during a run. The helpers at the top supply the wording, the shape counts and the
 * region search.
 */
#include "editor/GeneratorSettings.h"

#include <algorithm>

#include "core/board/Hex.h"

namespace zellora {

namespace {
constexpr int32_t kMaxPieces = 18;
constexpr int32_t kMaxCells = 256;
// A turned piece must fit in 4 columns by 4 rows.
constexpr int32_t kRotateMostCells = 16;
const char* const kRefused = "Generator settings refused: ";

// "3 to 5", or one number when the ends meet.
std::string Span(int64_t low, int64_t high) {
    return low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
}

// "1 cell", "2 cells"; a range counts by its upper end.
std::string Noun(int64_t count, const char* noun) {
    // Only appends an "s", which suits the nouns passed here: cell, piece, shape and hole.
    return std::string(noun) + (count == 1 ? "" : "s");
}

// How many shapes of 1, 2 and 3 cells there are, told apart by moves only (turned or mirrored
// copies count as other shapes); from 4 cells on there are more than a level's 18 pieces.
int64_t ShapesOfSize(int32_t n) {
    static constexpr int64_t kShapes[] = {0, 1, 3, 11};
    // The table is indexed without a check, so n must be 0 to 3. checkShapes keeps to that by
    // leaving early when pieces may have 4 cells or more or when the size range is unsound.
    return kShapes[n];
}

// The free regions of a drawn board ([column][row]), their sizes in scan order.
std::vector<int32_t> FreeRegions(const IntGrid& board) {
    const auto width = static_cast<int32_t>(board.size());
    // Column 0 gives the height for the whole board, so the caller must already have ruled out an
    // empty board and columns of different lengths.
    const auto height = static_cast<int32_t>(board[0].size());
    std::vector<std::vector<bool>> seen(width, std::vector<bool>(height, false));
    std::vector<int32_t> sizes;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Any value but 0 acts as a wall, so cells that are missing (-1) and cells that are
            // fixed (-2) both separate regions.
            if (board[x][y] != 0 || seen[x][y]) continue;
            std::vector<Point> stack{Point(x, y)};
            seen[x][y] = true;
            int32_t size = 0;
            while (!stack.empty()) {
                Point p = stack.back();
                stack.pop_back();
                ++size;
                Point next[6];
                Hex::Neighbours(p, next);
                for (Point n : next) {
                    if (n.x < 0 || n.x >= width || n.y < 0 || n.y >= height) continue;
                    if (board[n.x][n.y] != 0 || seen[n.x][n.y]) continue;
                    // Marked when pushed, not when popped: a cell next to two stacked cells would
                    // otherwise be pushed twice and counted twice in the region's size.
                    seen[n.x][n.y] = true;
                    stack.push_back(n);
                }
            }
            sizes.push_back(size);
        }
    return sizes;
}
}  // namespace

std::string PackageNameProblem(const std::string& name) {
    if (name.empty()) return "Fill PackageName";
    // The name becomes part of a path, so anything that could lead out of the package folder is
    // refused. The test for ".." looks anywhere in the name, so "a..b" is refused as well. A zero
    // character would end the path early in the system's file calls.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos)
        return "Package name \"" + name + "\" is not a file name (no path separators or \"..\")";
    return "";
}

GeneratorSettings EditorStartSettings() {
    GeneratorSettings s;
    s.widthMin = 3;
    s.widthMax = 9;
    s.heightMin = 3;
    s.heightMax = 6;
    s.minBlockTile = 3;
    s.maxBlockTile = 9;
    s.shapeMin = 0;
    s.shapeMax = 10;
    s.blockCount = 4;
    s.overlapBlockCount = 1;
    return s;
}

int32_t GeneratorSettings::CustomFreeCells() const {
    int32_t free = 0;
    for (const auto& column : customBoard)
        for (int32_t v : column)
            if (v == 0) ++free;
    return free;
}

// Problems are collected instead of stopping at the first, so several fields can be reported at
// once. The order matters: RunGenerate shows the front entry and ProblemWith takes the first match
// for its field.
std::vector<SettingProblem> GeneratorSettings::Problems() const {
    std::vector<SettingProblem> out;
    auto add = [&out](const char* field, std::string message) { out.push_back({field, std::move(message)}); };
    auto refuse = [&add](const char* field, const std::string& why) { add(field, kRefused + why); };
    auto n = [](int32_t v) { return std::to_string(v); };

    if (isFake && fakeCount < 0) add("fakeCount", "fakeCount 0");
    if (std::string name = PackageNameProblem(packageName); !name.empty()) add("packageName", name);
    // Settings that could never make a level, or only one the game cannot show: a run would spin
    // through all its attempts or never end.
    if (levelCount < 0) refuse("levelCount", "level count " + n(levelCount) + " is negative");
    if (blockCount < 1) refuse("blockCount", "blockCount " + n(blockCount) + " is below 1");
    if (minBlockTile < 1) refuse("minBlockTile", "minBlockTile " + n(minBlockTile) + " is below 1");
    if (minBlockTile > maxBlockTile)
        refuse("maxBlockTile",
               "minBlockTile " + n(minBlockTile) + " is above maxBlockTile " + n(maxBlockTile));
    if (maxBlockTile > kMaxCells)
        refuse("maxBlockTile", "maxBlockTile " + n(maxBlockTile) + " is above 256 cells, the largest board");
    // A decoy count left over from a run with Fake switched off does not count here.
    int32_t allPieces = blockCount + (isFake ? fakeCount : 0);
    if (allPieces > kMaxPieces)
        refuse(isFake ? "fakeCount" : "blockCount",
               n(allPieces) + " pieces in all, at most 18 (the piece colours)");
    if (isRotate && minBlockTile > kRotateMostCells)
        refuse("minBlockTile", "minBlockTile " + n(minBlockTile) +
                                   " is above 16 cells: a piece of a Rotate level fits in 4 x 4 cells");
    // Pieces of a sound size range, as many as the board must hold; the checks below ask whether
    // some board can be covered by them at all.
    const bool sizesSound = blockCount >= 1 && minBlockTile >= 1 && minBlockTile <= maxBlockTile &&
                            !(isRotate && minBlockTile > kRotateMostCells);
    // A Rotate level caps the piece size at 16 cells instead of refusing a larger maximum: a range
    // of 3 to 20 is judged as 3 to 16. Only a minimum above 16 is refused.
    const int32_t mostCells = isRotate ? std::min(maxBlockTile, kRotateMostCells) : maxBlockTile;
    // Multiplied in 64 bits because both factors may still be any 32-bit number at this point.
    // Four pieces of 3 to 9 cells give 12 here and 36 for the upper end.
    const int64_t fewest = static_cast<int64_t>(blockCount) * minBlockTile;
    const int64_t most = static_cast<int64_t>(blockCount) * mostCells;
    auto sizes = [&] { return Span(minBlockTile, mostCells) + " " + Noun(mostCells, "cell"); };
    auto pieces = [&] {
        return n(blockCount) + " " + Noun(blockCount, "piece") + " of " + sizes() + " (" + Span(fewest, most) +
               " in all" + (isRotate && maxBlockTile > kRotateMostCells ? "; a Rotate piece fits in 4 x 4 cells" : "") +
               ")";
    };
    // Every piece, decoys too, needs a shape of its own once the repeat limit is used up.
    auto checkShapes = [&] {
        if (!sizesSound || allPieces > kMaxPieces || mostCells >= 4) return;
        int64_t shapes = 0;
        for (int32_t size = minBlockTile; size <= mostCells; ++size) shapes += ShapesOfSize(size);
        // Each shape may appear once plus as often as the repeat limit says, and a negative limit
        // counts as 0. Pieces of exactly 2 cells have 3 shapes: limit 0 leaves room for 3 pieces,
        // so 4 are refused, while limit 1 leaves room for 6.
        int64_t room = shapes * (static_cast<int64_t>(std::max(overlapBlockCount, 0)) + 1);
        if (room < allPieces)
            refuse("overlapBlockCount", "pieces of " + sizes() + " come in " + std::to_string(shapes) + " " +
                                            Noun(shapes, "shape") + ", so repeat limit " + n(overlapBlockCount) + " allows " +
                                            std::to_string(room) + " " + Noun(room, "piece") + ", not " + n(allPieces) +
                                            (isFake ? " (decoys included)" : ""));
    };
    if (!isCustomBoard) {
        if (widthMin < 1 || heightMin < 1)
            refuse(widthMin < 1 ? "widthMin" : "heightMin",
                   "board size " + n(widthMin) + " x " + n(heightMin) + " is below 1 x 1");
        if (widthMin > widthMax) refuse("widthMax", "widthMin is above widthMax");
        if (heightMin > heightMax) refuse("heightMax", "heightMin is above heightMax");
        if (shapeMin < 0) refuse("shapeMin", "shapeMin " + n(shapeMin) + " is negative");
        if (shapeMin > shapeMax) refuse("shapeMax", "shapeMin is above shapeMax");
        if (shapeMax > kMaxCells) refuse("shapeMax", "shapeMax " + n(shapeMax) + " is above 256 cells");
        if (static_cast<int64_t>(widthMax) * heightMax > kMaxCells)
            refuse("widthMax",
                   "boards up to " + n(widthMax) + " x " + n(heightMax) + " have more than 256 cells");
        // Any earlier problem, even an empty package name, ends the checks for a random board
        // here. The loops below rely on it: the ranges are in order and no board exceeds 256
        // cells, so w * h stays small.
        if (!out.empty() || !sizesSound) return out;
        // Some board size and hole count must leave a number of free cells the pieces can cover.
        bool coverable = false;
        // The free cells of a w x h board run from w * h - shapeMax to w * h - shapeMin, and that
        // span must meet fewest to most. With the editor's start values (12 to 36 cells), 3 x 3
        // fails because 9 is below 12, but 3 x 4 passes with no holes, which ends the search.
        for (int32_t w = widthMin; w <= widthMax && !coverable; ++w)
            for (int32_t h = heightMin; h <= heightMax && !coverable; ++h)
                coverable = w * h - shapeMin >= fewest && w * h - shapeMax <= most;
        if (!coverable)
            refuse("blockCount",
                   pieces() + " cannot cover any board of " + Span(widthMin, widthMax) + " x " +
                       Span(heightMin, heightMax) + " cells" +
                       (shapeMax > 0 ? " less " + Span(shapeMin, shapeMax) + " " + Noun(shapeMax, "hole") : "") +
                       " (" + Span(std::max(0, widthMin * heightMin - shapeMax), widthMax * heightMax - shapeMin) +
                       " free cells)");
        else
            checkShapes();
        return out;
    }
    // Comes before everything else about the drawn board, because the checks below and FreeRegions
    // read column 0.
    if (customBoard.empty() || customBoard[0].empty()) {
        refuse("customBoard", "the custom board is empty");
        return out;
    }
    for (const auto& column : customBoard)
        if (column.size() != customBoard[0].size()) {
            refuse("customBoard", "the custom board's columns differ in length");
            return out;
        }
    if (customBoard.size() * customBoard[0].size() > static_cast<size_t>(kMaxCells))
        refuse("customBoard", "the custom board has more than 256 cells");
    for (const auto& column : customBoard)
        for (int32_t v : column)
            if (v != 0 && v != -1 && v != -2) {
                refuse("customBoard",
                       "the custom board holds the value " + n(v) + " (only 0, -1 and -2 are allowed)");
                return out;
            }
    if (!sizesSound) return out;
    int32_t free = CustomFreeCells();
    // A drawn board has one fixed number of free cells, so it is compared directly. A board
    // without free cells fails here too, as fewest is at least 1, so there is at least one region
    // below.
    if (most < free || free < fewest) {
        add("blockCount", "Not Invalide: the drawn board's " + n(free) + " free cells cannot be split into " +
                              pieces());
        return out;
    }
    // A piece never spans two separate parts of the board: each part takes whole pieces.
    std::vector<int32_t> regions = FreeRegions(customBoard);
    int64_t least = 0, greatest = 0;
    bool partFits = true;
    std::string parts;
    for (size_t i = 0; i < regions.size(); ++i) {
        int32_t r = regions[i];
        // A region of r cells needs at least r / mostCells pieces, rounded up, and takes at most r
        // / minBlockTile, rounded down. With pieces of 3 to 4 cells, a region of 10 needs exactly
        // 3.
        least += (r + mostCells - 1) / mostCells;
        greatest += r / minBlockTile;
        // Tested per region because the sums can hide a misfit. With pieces of 3 to 4 cells,
        // regions of 5 and 12 give a least of 2 + 3 and a greatest of 1 + 4, so 5 pieces look
        // possible, yet no pieces of 3 or 4 cells make up 5.
        partFits = partFits && r / minBlockTile >= (r + mostCells - 1) / mostCells;
        parts += (i == 0 ? "" : i + 1 == regions.size() ? " and " : ", ") + n(r);
    }
    if (!partFits || blockCount < least || blockCount > greatest)
        add("blockCount", "Not Invalide: the drawn board's " + n(free) + " free cells lie in " +
                              n(static_cast<int32_t>(regions.size())) + " separate parts of " + parts +
                              " cells, which cannot be split into " + pieces());
    else
        checkShapes();
    return out;
}

// Runs the complete list of checks on each call, the region search included, so code that needs
// several fields does better to call Problems() once.
std::string GeneratorSettings::ProblemWith(const std::string& field) const {
    for (const auto& p : Problems())
        if (p.field == field) return p.message;
    return "";
}

}  // namespace zellora
