/*
 * Makes the level a code names by trying seeds in turn until one gives a level that fits.
 * EndlessMaker::Step starts a random stream from version, kind and seed, has Build lay out holes,
 * grow pieces over the board and add decoys or turns, then lets JudgeLevel and Grade decide
 * whether the level is unique and in the recipe's band. GenerateEndless repeats Step until it has
 * a result. The level follows from the stream, so the number and order of random draws, the try
 * limits and the recipe values are part of what a code means: changing them can give existing
 * codes other levels.
 */
#include "endless/EndlessGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

#include "core/board/Hex.h"
#include "core/board/PieceShape.h"
#include "endless/SeededRandom.h"

namespace zellora {

namespace {

// Layouts tried per seed, all drawing on from one random stream.
constexpr int32_t kBuildTries = 60;
// Attempts at one piece before the whole layout is dropped.
constexpr int32_t kPieceTries = 12;
// Growth steps allowed per attempt; a step that meets a dead end counts too.
constexpr int32_t kGrowthSteps = 200;
// Largest difference between the outermost columns, or rows, of a piece that can be turned: 3
// means it covers at most four of each.
constexpr int32_t kRotateSpan = 3;
// Negative, so it is neither free (0) nor a piece number (1 and up).
constexpr int kHole = -1;

// Version 1, mode by mode, Easy to Expert. Easy: a small board of three or four pieces a player
// fills in a minute; Medium: more and larger pieces; Hard: a board where the player must try a
// piece somewhere a few times; Expert: large boards that need real search.
const BandRecipe kVersion1[kEndlessModes * kDifficulties] = {
    // Normal
    {.widthMin = 3,
     .widthMax = 4,
     .heightMin = 3,
     .heightMax = 4,
     .holesMin = 0,
     .holesMax = 1,
     .piecesMin = 3,
     .piecesMax = 4,
     .tileMin = 3,
     .tileMax = 5,
     .repeat = 0,
     .gradeLow = 0,
     .gradeHigh = 5},
    {.widthMin = 5,
     .widthMax = 5,
     .heightMin = 4,
     .heightMax = 5,
     .holesMin = 0,
     .holesMax = 2,
     .piecesMin = 5,
     .piecesMax = 5,
     .tileMin = 3,
     .tileMax = 6,
     .repeat = 1,
     .gradeLow = 6,
     .gradeHigh = 9},
    {.widthMin = 6,
     .widthMax = 7,
     .heightMin = 5,
     .heightMax = 6,
     .holesMin = 0,
     .holesMax = 3,
     .piecesMin = 7,
     .piecesMax = 7,
     .tileMin = 4,
     .tileMax = 7,
     .repeat = 1,
     .gradeLow = 10,
     .gradeHigh = 23},
    {.widthMin = 7,
     .widthMax = 8,
     .heightMin = 6,
     .heightMax = 7,
     .holesMin = 0,
     .holesMax = 4,
     .piecesMin = 9,
     .piecesMax = 10,
     .tileMin = 4,
     .tileMax = 7,
     .repeat = 1,
     .gradeLow = 24,
     .gradeHigh = 1000,
     .budget = 2'000'000},
    // Fake
    {.widthMin = 3,
     .widthMax = 4,
     .heightMin = 3,
     .heightMax = 4,
     .holesMin = 0,
     .holesMax = 1,
     .piecesMin = 3,
     .piecesMax = 3,
     .tileMin = 3,
     .tileMax = 5,
     .decoysMin = 1,
     .decoysMax = 1,
     .repeat = 0,
     .gradeLow = 0,
     .gradeHigh = 5},
    {.widthMin = 5,
     .widthMax = 5,
     .heightMin = 4,
     .heightMax = 5,
     .holesMin = 0,
     .holesMax = 2,
     .piecesMin = 5,
     .piecesMax = 5,
     .tileMin = 3,
     .tileMax = 6,
     .decoysMin = 1,
     .decoysMax = 2,
     .repeat = 1,
     .gradeLow = 6,
     .gradeHigh = 9},
    {.widthMin = 6,
     .widthMax = 7,
     .heightMin = 5,
     .heightMax = 6,
     .holesMin = 0,
     .holesMax = 3,
     .piecesMin = 7,
     .piecesMax = 7,
     .tileMin = 4,
     .tileMax = 7,
     .decoysMin = 2,
     .decoysMax = 2,
     .repeat = 1,
     .gradeLow = 10,
     .gradeHigh = 23},
    {.widthMin = 7,
     .widthMax = 8,
     .heightMin = 6,
     .heightMax = 7,
     .holesMin = 0,
     .holesMax = 4,
     .piecesMin = 9,
     .piecesMax = 9,
     .tileMin = 4,
     .tileMax = 7,
     .decoysMin = 3,
     .decoysMax = 3,
     .repeat = 1,
     .gradeLow = 24,
     .gradeHigh = 1000,
     .budget = 2'000'000},
    // Rotate
    {.widthMin = 3,
     .widthMax = 3,
     .heightMin = 3,
     .heightMax = 4,
     .holesMin = 1,
     .holesMax = 2,
     .piecesMin = 3,
     .piecesMax = 3,
     .tileMin = 3,
     .tileMax = 4,
     .repeat = 0,
     .gradeLow = 0,
     .gradeHigh = 5},
    {.widthMin = 5,
     .widthMax = 5,
     .heightMin = 4,
     .heightMax = 4,
     .holesMin = 2,
     .holesMax = 3,
     .piecesMin = 4,
     .piecesMax = 4,
     .tileMin = 4,
     .tileMax = 5,
     .repeat = 0,
     .gradeLow = 6,
     .gradeHigh = 9},
    {.widthMin = 5,
     .widthMax = 7,
     .heightMin = 5,
     .heightMax = 5,
     .holesMin = 2,
     .holesMax = 4,
     .piecesMin = 6,
     .piecesMax = 6,
     .tileMin = 4,
     .tileMax = 6,
     .repeat = 0,
     .gradeLow = 10,
     .gradeHigh = 23},
    {.widthMin = 7,
     .widthMax = 7,
     .heightMin = 6,
     .heightMax = 6,
     .holesMin = 1,
     .holesMax = 4,
     .piecesMin = 8,
     .piecesMax = 8,
     .tileMin = 4,
     .tileMax = 6,
     .repeat = 1,
     .gradeLow = 24,
     .gradeHigh = 1000,
     .budget = 2'000'000},
};

// The generator's board: cells x + y * width, kHole for no cell, 0 free, k for piece k.
struct Board {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int> cells;
    // Neighbour indices, six per cell, -1 off the board.
    std::vector<int> next;

    // Frees every cell and works out the neighbour table once, so the walks below need just a test
    // for -1 at the board's edge.
    void Reset(int32_t w, int32_t h) {
        width = w;
        height = h;
        cells.assign(static_cast<size_t>(w * h), 0);
        next.assign(static_cast<size_t>(w * h) * 6, -1);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                for (int d = 0; d < 6; ++d) {
                    Point n = Hex::Neighbour(Point(x, y), Hex::kDirections[d]);
                    // On a board 5 wide, cell (2, 3) has index 17 and its neighbours fill slots
                    // 102 to 107.
                    if (n.x >= 0 && n.x < w && n.y >= 0 && n.y < h) next[(x + y * w) * 6 + d] = n.x + n.y * w;
                }
    }
};

// The free regions of a board, each as its cells in the order a walk from its lowest cell meets them.
std::vector<std::vector<int>> Regions(const Board& b, const std::vector<int>& cells) {
    std::vector<std::vector<int>> regions;
    std::vector<uint8_t> seen(cells.size(), 0);
    for (size_t first = 0; first < cells.size(); ++first) {
        if (cells[first] != 0 || seen[first]) continue;
        std::vector<int> region{static_cast<int>(first)};
        seen[first] = 1;
        // The region doubles as the walk's queue: size() is read anew on each pass, so cells
        // pushed below are visited in their turn.
        for (size_t i = 0; i < region.size(); ++i)
            for (int d = 0; d < 6; ++d) {
                int n = b.next[static_cast<size_t>(region[i]) * 6 + d];
                if (n < 0 || seen[n] || cells[n] != 0) continue;
                // Marked when pushed, not when visited, or a cell next to two cells of the region
                // could be listed twice.
                seen[n] = 1;
                region.push_back(n);
            }
        regions.push_back(std::move(region));
    }
    return regions;
}

// The cells are passed apart from the board, so a trial layout can be counted before it is kept.
int RegionCount(const Board& b, const std::vector<int>& cells) {
    return static_cast<int>(Regions(b, cells).size());
}

// Piece sizes from tileMin to tileMax that add up to `total`, in a random order.
bool PlanSizes(const BandRecipe& r, int32_t pieces, int32_t total, SeededRandom& rng,
               std::vector<int32_t>& sizes) {
    // Without this test the loop below would not end for a total out of reach. Three pieces of 3
    // to 5 cells cover 9 to 15, so a 4 by 4 board without holes, 16 cells, is refused.
    if (pieces * r.tileMin > total || pieces * r.tileMax < total) return false;
    sizes.assign(static_cast<size_t>(pieces), 0);
    int32_t sum = 0;
    for (auto& s : sizes) sum += s = rng.Between(r.tileMin, r.tileMax);
    for (size_t step = 0; sum != total; ++step) {
        int32_t& s = sizes[step % sizes.size()];
        int32_t old = s;
        // A redraw stays within tileMin and tileMax and moves the sum the way it has to go, or
        // leaves it. It may overshoot; the next redraw then goes the other way.
        s = sum > total ? rng.Between(r.tileMin, s) : rng.Between(s, r.tileMax);
        sum += s - old;
    }
    rng.Shuffle(sizes);
    return true;
}

// Measures the piece's extent in columns and rows: columns 2 to 5 differ by 3 and pass, 2 to 6
// differ by 4 and fail.
bool WithinSpan(const Board& b, const std::vector<int>& cells, int piece) {
    int32_t minX = b.width, maxX = -1, minY = b.height, maxY = -1;
    for (size_t c = 0; c < cells.size(); ++c) {
        if (cells[c] != piece) continue;
        int32_t x = static_cast<int32_t>(c) % b.width, y = static_cast<int32_t>(c) / b.width;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
    }
    return maxX - minX <= kRotateSpan && maxY - minY <= kRotateSpan;
}

// Grows piece `piece` of `size` cells from a cell of the smallest free region, never leaving more
// free regions than `permitted`.
bool GrowPiece(Board& b, int piece, int32_t size, int permitted, bool rotate, SeededRandom& rng) {
    std::vector<std::vector<int>> regions = Regions(b, b.cells);
    if (regions.empty()) return false;
    // The smallest region is filled first; a tie goes to the region with the lowest first cell.
    size_t best = 0;
    for (size_t i = 1; i < regions.size(); ++i)
        if (regions[i].size() < regions[best].size()) best = i;
    const std::vector<int>& region = regions[best];
    // A piece cannot cross into another region, so a size too large for this one fails on a retry
    // as well, and Build gives the layout up.
    if (static_cast<int32_t>(region.size()) < size) return false;
    // Growth happens on a copy, so a failed attempt leaves the board as it was for Build's next
    // one.
    std::vector<int> work = b.cells;
    int start = region[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(region.size())))];
    work[start] = piece;
    // Cells of the piece that may still have a free neighbour; growth goes on from a random one of
    // them.
    std::vector<int> frontier{start};
    int32_t placed = 1;
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    for (int32_t step = 0; placed < size && step < kGrowthSteps; ++step) {
        if (frontier.empty()) return false;
        size_t p = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(frontier.size())));
        rng.Shuffle(order);
        int added = -1;
        for (int d : order) {
            int n = b.next[static_cast<size_t>(frontier[p]) * 6 + d];
            if (n >= 0 && work[n] == 0) {
                added = n;
                break;
            }
        }
        if (added < 0) {
            // This cell is walled in and stays so while the piece grows, so it need not be drawn
            // again.
            frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(p));
            continue;
        }
        work[added] = piece;
        frontier.push_back(added);
        ++placed;
        // Tested after each added cell, so an attempt that cuts off a pocket stops at once, even
        // if later cells might have filled it.
        if (RegionCount(b, work) > permitted) return false;
    }
    // Catches an attempt that ran out of steps, and counts the regions for a one-cell piece, which
    // skips the loop.
    if (placed < size || RegionCount(b, work) > permitted) return false;
    if (rotate && !WithinSpan(b, work, piece)) return false;
    b.cells = std::move(work);
    return true;
}

// A decoy of `size` connected cells anywhere on the grid (its place does not matter, its shape does).
ByteArray MakeDecoy(const Board& b, int32_t size, SeededRandom& rng) {
    // A fresh grid without holes or pieces, so the decoy may lie across cells that are taken on
    // the real board.
    std::vector<int> grid(b.cells.size(), 0);
    int start = rng.Range(0, static_cast<int32_t>(grid.size()));
    grid[start] = 1;
    std::vector<int> frontier{start};
    int32_t cells = 1;
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    // Needs no step limit: a pass either adds a cell or drops one from the frontier. On a grid
    // with fewer than `size` cells the decoy comes out smaller.
    while (cells < size && !frontier.empty()) {
        size_t p = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(frontier.size())));
        rng.Shuffle(order);
        int added = -1;
        for (int d : order) {
            int n = b.next[static_cast<size_t>(frontier[p]) * 6 + d];
            if (n >= 0 && grid[n] == 0) {
                added = n;
                break;
            }
        }
        if (added < 0) {
            frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(p));
            continue;
        }
        grid[added] = 1;
        frontier.push_back(added);
        ++cells;
    }
    ByteArray out;
    // Collected by index, so the cells come out in ascending order however the decoy grew.
    for (size_t c = 0; c < grid.size(); ++c)
        if (grid[c]) out.push_back(static_cast<uint8_t>(c));
    return out;
}

// One level by the recipe, not yet judged; null when this try did not come together.
std::shared_ptr<Level> Build(const BandRecipe& r, EndlessMode mode, SeededRandom& rng) {
    Board b;
    b.Reset(rng.Between(r.widthMin, r.widthMax), rng.Between(r.heightMin, r.heightMax));
    const int32_t holes = rng.Between(r.holesMin, r.holesMax);
    // A draw that hits an existing hole is repeated, so exactly `holes` cells go. A recipe must
    // not ask for more holes than the board has cells, or this would not end.
    for (int32_t made = 0; made < holes;) {
        int c = rng.Range(0, static_cast<int32_t>(b.cells.size()));
        if (b.cells[c] == 0) b.cells[c] = kHole, ++made;
    }
    const int32_t total = static_cast<int32_t>(b.cells.size()) - holes;
    std::vector<int32_t> sizes;
    // The sizes add up to the free cells, so the board is full once all pieces are grown.
    if (!PlanSizes(r, rng.Between(r.piecesMin, r.piecesMax), total, rng, sizes)) return nullptr;
    // The holes may part the board; pieces may not part it further.
    const int permitted = RegionCount(b, b.cells);
    const bool rotate = mode == EndlessMode::Rotate;
    // Pieces are numbered from 1 because 0 means free. A failed attempt has already moved the
    // stream on, so the next one works with new draws.
    for (size_t k = 0; k < sizes.size(); ++k) {
        bool grown = false;
        for (int32_t t = 0; t < kPieceTries && !grown; ++t)
            grown = GrowPiece(b, static_cast<int>(k) + 1, sizes[k], permitted, rotate, rng);
        if (!grown) return nullptr;
    }

    auto level = std::make_shared<Level>();
    level->key = "endless";
    level->width = b.width;
    level->height = b.height;
    // Solution pieces go in first and decoys after them, the order by which FindLookAlikeDecoys
    // tells them apart.
    for (size_t k = 1; k <= sizes.size(); ++k) {
        ByteArray piece;
        // Cell indices fit a byte: the largest board in the recipes is 8 by 7, 56 cells.
        for (size_t c = 0; c < b.cells.size(); ++c)
            if (b.cells[c] == static_cast<int>(k)) piece.push_back(static_cast<uint8_t>(c));
        level->blocks.push_back(std::move(piece));
    }
    std::vector<PieceShape> shapes;
    for (const ByteArray& piece : level->blocks) shapes.push_back(ShapeOf(piece, b.width));
    if (mode == EndlessMode::Fake) {
        const int32_t decoys = rng.Between(r.decoysMin, r.decoysMax);
        for (int32_t f = 0; f < decoys; ++f) {
            ByteArray decoy = MakeDecoy(b, rng.Between(r.tileMin, r.tileMax), rng);
            PieceShape shape = ShapeOf(decoy, b.width);
            // A decoy shaped as another piece could stand in for it: the one filling would not be
            // the one that leaves every decoy out.
            if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end()) return nullptr;
            shapes.push_back(std::move(shape));
            level->blocks.push_back(std::move(decoy));
        }
        level->isFake = true;
        level->fakeCount = decoys;
    }
    // Counts, for each piece, the later ones of the same shape. With repeat 1 a shape may appear
    // twice; a third would bring the first one's count to 2 and drop the layout. With repeat 0 all
    // shapes must differ.
    for (size_t i = 0; i < shapes.size(); ++i) {
        int32_t same = 0;
        for (size_t j = i + 1; j < shapes.size(); ++j)
            if (shapes[i] == shapes[j] && ++same > r.repeat) return nullptr;
    }
    // A shuffled list of block indices, decoys included, so the tray does not show which blocks
    // were added last.
    std::vector<uint8_t> order;
    for (size_t i = 0; i < level->blocks.size(); ++i) order.push_back(static_cast<uint8_t>(i));
    rng.Shuffle(order);
    level->index = order;
    if (rotate) {
        level->isRotate = true;
        // One turn from 0 to 5 per block, stored in block order, not tray order.
        for (size_t i = 0; i < level->blocks.size(); ++i)
            level->rotateIndex.push_back(static_cast<uint8_t>(rng.Range(0, 6)));
    }
    return level;
}

uint64_t SeedOf(int32_t version, EndlessKind kind, uint32_t seed) {
    // The parts do not overlap: the seed takes bits 0 to 31, the kind starts at 32 and the version
    // at 40. Version 1, kind 7 and seed 5 give 0x10700000005, so equal seeds of two kinds start
    // different streams.
    return (static_cast<uint64_t>(static_cast<uint32_t>(version)) << 40) ^
           (static_cast<uint64_t>(kind.Index()) << 32) ^ seed;
}

}  // namespace

const BandRecipe* RecipeOf(int32_t version, EndlessKind kind) {
    if (version != 1) return nullptr;
    // The table's order must follow Index(): Rotate Easy is 2 * 4 + 0 = 8, the ninth entry.
    return &kVersion1[kind.Index()];
}

int32_t Grade(const LevelVerdict& verdict, const Level& level) {
    // A negative effort counts as 0 instead of turning into a huge unsigned value. bit_width gives
    // 0 for 0, 7 for 100 and 8 for 200.
    const int32_t doublings = std::bit_width(static_cast<uint64_t>(std::max<int64_t>(verdict.effort, 0)));
    // Three guesses, an effort of 100 and seven pieces give 12 + 7 + 3 = 22, inside the Hard band
    // of 10 to 23.
    return verdict.guesses * 4 + doublings + level.SolutionCount() / 2;
}

eng::Result<EndlessLevel> GenerateEndless(const EndlessCode& code) {
    EndlessMaker maker(code);
    // Ends at the latest when Step refuses after kSeedWalk seeds.
    for (;;)
        if (std::optional<eng::Result<EndlessLevel>> made = maker.Step()) return std::move(*made);
}

std::optional<eng::Result<EndlessLevel>> EndlessMaker::Step() {
    const EndlessCode& code = _code;
    const BandRecipe* recipe = RecipeOf(code.version, code.kind);
    if (!recipe)
        return eng::Result<EndlessLevel>(
            Refusal(TR_NOOP("This code names no puzzle (no puzzle version {0})"), {code.version}));
    if (_walk >= kSeedWalk)
        return eng::Result<EndlessLevel>(
            Refusal(TR_NOOP("This code names no puzzle: no seed from {0} on made one within {1} tries"),
                    {code.seed, kSeedWalk}));
    // Counted before the work starts, so a seed that gives nothing is not tried again by the next
    // call.
    const int32_t walk = _walk++;
    // Wraps from the last seed to 0. When a seed makes nothing, its code and the code of the seed
    // after it can lead to the same level.
    const uint32_t seed = (code.seed + static_cast<uint32_t>(walk)) % EndlessCode::kSeedCount;
    // A new stream per seed: what a seed makes does not depend on the seeds tried before it.
    SeededRandom rng(SeedOf(code.version, code.kind, seed));
    std::shared_ptr<Level> level;
    // Repeats just the layouts that did not come together. One that is built but then turned down
    // below ends this seed.
    for (int32_t t = 0; t < kBuildTries && !level; ++t) level = Build(*recipe, code.kind.mode, rng);
    // An empty result tells the caller to step again; it is not a failure.
    if (!level) return std::nullopt;
    LevelVerdict verdict = JudgeLevel(*level, recipe->budget);
    if (!verdict.Unique()) return std::nullopt;
    const int32_t grade = Grade(verdict, *level);
    if (grade < recipe->gradeLow || grade > recipe->gradeHigh) return std::nullopt;
    EndlessLevel out;
    // Keeps the code asked for, not the seed that made the level; that seed lies seedsTried - 1
    // further on.
    out.code = code;
    out.level = std::move(level);
    out.verdict = std::move(verdict);
    out.grade = grade;
    out.seedsTried = walk + 1;
    return eng::Result<EndlessLevel>(std::move(out));
}

std::string LevelFingerprint(const Puzzle& level) {
    // FNV-1a over every field that makes the level, each list with its length.
    uint64_t h = 0xCBF29CE484222325ull;
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    auto add = [&h](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    };
    auto addList = [&](const ByteArray& list) {
        // The length keeps neighbouring lists apart: without it {1}, {2, 3} and {1, 2}, {3} would
        // hash alike.
        add(static_cast<uint32_t>(list.size()));
        for (uint8_t v : list) add(v);
    };
    add(static_cast<uint32_t>(level.width));
    add(static_cast<uint32_t>(level.height));
    add(static_cast<uint32_t>(level.blocks.size()));
    // Pieces and their cells are hashed in the order they stand, so one tiling listed in another
    // order gives different input to the hash, unlike the sorted key in PackageFindings.cpp.
    for (const ByteArray& piece : level.blocks) addList(piece);
    addList(level.fixblocks);
    addList(level.index);
    add(level.isFake ? 1u : 0u);
    add(static_cast<uint32_t>(level.fakeCount));
    add(level.isRotate ? 1u : 0u);
    addList(level.rotateIndex);
    // Sixteen digits and the closing zero; the format pads short values with leading zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace zellora
