/*
 * Generates levels by trial: it draws a board and piece sizes, grows the pieces cell by cell,
 * converts the result and keeps it if it passes the repeat and acceptance tests. BeginRun resets
 * the run and has to come first; ContinueRun then makes attempts until the levels are done, it
 * gives up, is stopped or pauses, and a paused run goes on from the member state. In the board
 * grids 0 is a free cell, -1 no cell, -2 a fixed cell, and 1 upwards the number of a piece.
 */
#include "editor/EditGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "persistence/ShuffleList.h"

namespace zellora {

namespace {
// A round is 100 attempts and a level gets 100 rounds, so up to 10,000 attempts are made at one
// level unless the work limit ends it first.
constexpr int32_t kAttempts = 100;
constexpr int32_t kFailLimit = 100;
constexpr int32_t kPlacementTries = 1000;
constexpr int32_t kGrowthSteps = 1000;
// A difference of coordinates, not a cell count: columns 2 to 5 differ by 3 and pass, 2 to 6
// differ by 4 and fail.
constexpr int32_t kRotateSpan = 3;

// Both ends included.
int32_t Draw(int32_t low, int32_t high) {
    return eng::Random::Range(low, high + 1);
}

using D = EditGenerator::Direction;
constexpr D kOrder[6] = {D::U, D::D, D::LU, D::LD, D::RU, D::RD};

std::vector<EditGenerator::Direction> AllDirections() {
    return {std::begin(kOrder), std::end(kOrder)};
}
}  // namespace

bool EditGenerator::Neighbour(int32_t x, int32_t y, Direction d, int32_t& nx, int32_t& ny) const {
    // The generator names the six directions in its own order; the rule is the grid's.
    static constexpr Hex::Direction kGrid[6] = {Hex::Direction::Up,         Hex::Direction::Down,
                                                Hex::Direction::UpperLeft,  Hex::Direction::LowerLeft,
                                                Hex::Direction::UpperRight, Hex::Direction::LowerRight};
    Point n = Hex::Neighbour(Point(x, y), kGrid[static_cast<int>(d)]);
    nx = n.x;
    ny = n.y;
    return nx >= 0 && nx < width && ny >= 0 && ny < height;
}

eng::Status EditGenerator::GeneratorLevel(const GeneratorSettings& run, int32_t index) {
    if (eng::Status begun = BeginRun(run, index); !begun) return begun;
    return *ContinueRun(nullptr);
}

eng::Status EditGenerator::BeginRun(const GeneratorSettings& run, int32_t index) {
    generatorLevels.clear();
    settings = run;
    shapeCount = 0;
    attempts = 0;
    stopped = false;
    _running = false;

    std::vector<SettingProblem> problems = settings.Problems();
    if (!problems.empty()) {
        eng::Log::Error(problems.front().message);
        return eng::Fail(problems.front().message);
    }
    // A custom board's size and free cells hold for the whole run; otherwise Init draws them for
    // each attempt. Reading column 0 needs a board with at least one column.
    if (settings.isCustomBoard) {
        blockCountGroup.clear();
        width = static_cast<int32_t>(settings.customBoard.size());
        height = static_cast<int32_t>(settings.customBoard[0].size());
        totalBoardCount = settings.CustomFreeCells();
    }
    _runIndex = index;
    _failCount = 0;
    _attempt = 0;
    _work = 0;
    _failures.fill(0);
    _running = true;
    return {};
}

namespace {
// Why the attempts at the current level failed, so a run that gives up can say which rule kept
// failing.
enum Reason { kSizes, kPlacement, kRepeat, kRefused };
}  // namespace

// Nullopt means paused, to be called again; a status means the run is over. Counters and finished
// levels are members, so the next slice goes on with the same level and round.
std::optional<eng::Status> EditGenerator::ContinueRun(const std::function<bool()>& pause) {
    if (!_running) return eng::Fail("no generation is under way");
    // Every slice makes at least one attempt, so a run ends however short its slices.
    bool firstOfSlice = true;
    auto end = [this](eng::Status status) {
        _running = false;
        return std::optional<eng::Status>(std::move(status));
    };
    while (static_cast<int32_t>(generatorLevels.size()) < settings.levelCount) {
        auto made = static_cast<int32_t>(generatorLevels.size());
        if (_attempt < kAttempts && _work <= workLimit) {
            if (stopRequested && stopRequested()) {
                stopped = true;
                std::string why = "stopped on request after " + std::to_string(made) + " of " +
                                  std::to_string(settings.levelCount) + " levels";
                if (eng::Status saved = Save(_runIndex); !saved) why += "; " + saved.Error();
                return end(eng::Fail(why));
            }
            // Asked between attempts, so no half-built board has to be kept over a pause.
            if (!firstOfSlice && pause && pause()) return std::nullopt;
            firstOfSlice = false;
            ++_attempt;
            ++attempts;
            if (!settings.isCustomBoard) {
                shapeCount = Draw(settings.shapeMin, settings.shapeMax);
                // Rejects a hole count with which no board in the size range could be covered.
                // With 5 pieces of at most 6 cells, 30 in all, a smallest board of 6 x 6 less 4
                // holes has 32 free cells, so the attempt fails before a size is drawn.
                if (settings.maxBlockTile * settings.blockCount <
                        settings.widthMin * settings.heightMin - shapeCount ||
                    settings.minBlockTile * settings.blockCount >
                        settings.widthMax * settings.heightMax - shapeCount ||
                    !Init()) {
                    ++_failures[kSizes];
                    continue;
                }
            } else if (!CustomInit()) {
                ++_failures[kSizes];
                continue;
            }
            InitBlockCountGroup();
            if (!GeneratorBoard()) {
                ++_failures[kPlacement];
                continue;
            }
            // The repeat limit is tested on the level that is stored, decoys included: decoys
            // drawn after the test could repeat a shape again.
            auto candidate = ConvertData();
            if (IsTwoEqualsBlock(&candidate->blocks)) {
                ++_failures[kRepeat];
                continue;
            }
            if (acceptLevel && !acceptLevel(*candidate)) {
                ++_failures[kRefused];
                continue;
            }
            generatorLevels.push_back(candidate);
            _failCount = 0;
            _attempt = 0;
            _work = 0;
            _failures.fill(0);
            if (onProgress) onProgress(made + 1, settings.levelCount);
            continue;
        }
        // A round of attempts made no level.
        bool overWork = _work > workLimit;
        if (overWork || ++_failCount >= kFailLimit) {
            std::string why = FailureText(_failures[kSizes], _failures[kPlacement], _failures[kRepeat],
                                          _failures[kRefused], made);
            std::string first = overWork ? "Gave up on level " + std::to_string(made + 1) +
                                               ": the work limit per level was reached (" +
                                               std::to_string(workLimit) + " board cells scanned while growing pieces)"
                                         : "fail count > 100";
            eng::Log::Error(first);
            eng::Log::Error(why);
            if (overWork) why = first + ". " + why;
            // The levels made before the one given up on are kept.
            if (eng::Status saved = Save(_runIndex); !saved) why += "; " + saved.Error();
            return end(eng::Fail(why));
        }
        // Starts a new round at the same level; _work and _failures go on adding up over the
        // rounds, which gives FailureText its totals for the level.
        _attempt = 0;
    }
    return end(Save(_runIndex));
}

std::string EditGenerator::FailureText(int64_t sizes, int64_t placement, int64_t repeat, int64_t refused,
                                       int32_t made) const {
    int64_t all = sizes + placement + repeat + refused;
    std::string text =
        "No level " + std::to_string(made + 1) + " after " + std::to_string(all) + " attempts:";
    auto part = [&](int64_t count, const std::string& why) {
        if (count > 0) text += " " + std::to_string(count) + " " + why + ";";
    };
    int32_t fewest = settings.isCustomBoard
                         ? totalBoardCount
                         : std::max(0, settings.widthMin * settings.heightMin - settings.shapeMax);
    int32_t most =
        settings.isCustomBoard ? totalBoardCount : settings.widthMax * settings.heightMax - settings.shapeMin;
    std::string cells =
        fewest == most ? std::to_string(most) : std::to_string(fewest) + " to " + std::to_string(most);
    part(sizes, "where " + std::to_string(settings.blockCount) + " pieces of " +
                    std::to_string(settings.minBlockTile) + " to " + std::to_string(settings.maxBlockTile) +
                    " cells cannot cover a board of " + cells + " free cells");
    part(placement, "where the pieces could not be grown without cutting off part of the board" +
                        std::string(settings.isRotate ? " or within the Rotate span of 4 x 4 cells" : ""));
    part(repeat, "where a shape came more than " + std::to_string(settings.overlapBlockCount + 1) +
                     " times (the repeat limit, decoys included)");
    part(refused,
         "refused by the level test" + (refusedWhy.empty() ? std::string() : " (" + refusedWhy + ")"));
    text.pop_back();
    return text;
}

bool EditGenerator::Init() {
    blockCountGroup.clear();
    width = Draw(settings.widthMin, settings.widthMax);
    height = Draw(settings.heightMin, settings.heightMax);
    totalBoardCount = width * height - shapeCount;
    if (settings.maxBlockTile * settings.blockCount < totalBoardCount ||
        totalBoardCount < settings.blockCount * settings.minBlockTile)
        return false;
    board.assign(width, std::vector<int32_t>(height, 0));
    // A cell that is already a hole is drawn again and not counted. The test above leaves
    // blockCount * minBlockTile cells or more free, so while that is above zero there is a cell
    // left to find.
    for (int32_t holes = 0; holes < shapeCount;) {
        int32_t x = eng::Random::Range(0, width);
        int32_t y = eng::Random::Range(0, height);
        if (board[x][y] == 0) {
            board[x][y] = -1;
            ++holes;
        }
    }
    return true;
}

bool EditGenerator::CustomInit() {
    blockCountGroup.clear();
    if (settings.maxBlockTile * settings.blockCount < totalBoardCount ||
        totalBoardCount < settings.blockCount * settings.minBlockTile)
        return false;
    // Copied because the pieces are written into board, and the next attempt needs the custom
    // board untouched.
    board = Copy(settings.customBoard);
    return true;
}

void EditGenerator::InitBlockCountGroup() {
    int32_t sum = 0;
    for (int32_t i = 0; i < settings.blockCount; ++i) {
        blockCountGroup.push_back(Draw(settings.minBlockTile, settings.maxBlockTile));
        sum += blockCountGroup.back();
    }
    // Redraws one size after another towards the total. With sizes 3 to 6, a total of 12 and first
    // draws 5, 6, 4 (sum 15), the 5 is redrawn from 3 to 5, say 3 (sum 13), then the 6 from 3 to
    // 6, say 5 (sum 12). The loop can end only if the total lies between blockCount times the
    // smallest and blockCount times the largest size, which Init and CustomInit have tested.
    for (int32_t step = 0; sum != totalBoardCount; ++step) {
        int32_t& size = blockCountGroup[step % settings.blockCount];
        int32_t old = size;
        size = sum > totalBoardCount ? Draw(settings.minBlockTile, size) : Draw(size, settings.maxBlockTile);
        sum += size - old;
    }
    blockCountGroup = ShuffleList::Drawn(blockCountGroup);
}

bool EditGenerator::GeneratorBoard() {
    // The number of free regions before the first piece is the limit for the whole attempt: no
    // piece may leave more than that.
    vacancyPermitCount = AnalyseRegions(board);
    size_t k = 0;
    for (int32_t tries = 0; tries < kPlacementTries && k < blockCountGroup.size() && _work <= workLimit;
         ++tries) {
        if (GeneratorBlock(static_cast<int32_t>(k) + 1, blockCountGroup[k])) {
            // A finished piece becomes part of board; a failed one is dropped with copyBoard and
            // costs one of the 1000 tries shared by all pieces.
            board = Copy(copyBoard);
            ++k;
        }
    }
    return k == blockCountGroup.size();
}

std::vector<std::vector<Point>> EditGenerator::VacancyGroup(const IntGrid& _copyBoard) {
    AnalyseRegions(_copyBoard);
    return vacancyGroup;
}

int32_t EditGenerator::AnalyseRegions(const IntGrid& _copyBoard) {
    // Runs after every grown cell: a flat neighbour table (in the direction order) and flat marks
    // keep it free of per-cell work beyond the walk itself.
    const int32_t cells = width * height;
    // The table depends on the size alone, so it is rebuilt only when that changes. Cell (x, y)
    // has index x * height + y: with height 5, (2, 3) is 13, and 13 / 5 and 13 % 5 give it back. A
    // -1 is a side without a neighbour.
    if (_neighbourWidth != width || _neighbourHeight != height) {
        _neighbourWidth = width;
        _neighbourHeight = height;
        _neighbours.assign(static_cast<size_t>(cells) * 6, -1);
        for (int32_t x = 0; x < width; ++x)
            for (int32_t y = 0; y < height; ++y)
                for (int d = 0; d < 6; ++d) {
                    int32_t nx = 0, ny = 0;
                    if (Neighbour(x, y, kOrder[d], nx, ny))
                        _neighbours[(x * height + y) * 6 + d] = nx * height + ny;
                }
    }
    _work += cells;
    _marks.assign(cells, 0);
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y)
            if (_copyBoard[x][y] != 0) _marks[x * height + y] = 1;
    vacancyGroup.clear();
    std::vector<int32_t>& queue = _queue;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            int32_t first = x * height + y;
            if (_marks[first]) continue;
            queue.clear();
            queue.push_back(first);
            _marks[first] = 1;
            // The queue grows while it is walked and ends up as the region itself. Cells are
            // marked when added, not when visited, so none gets in twice.
            for (size_t i = 0; i < queue.size(); ++i) {
                const int32_t* next = &_neighbours[static_cast<size_t>(queue[i]) * 6];
                for (int d = 0; d < 6; ++d) {
                    int32_t n = next[d];
                    if (n < 0 || _marks[n]) continue;
                    _marks[n] = 1;
                    queue.push_back(n);
                }
            }
            std::vector<Point> region;
            region.reserve(queue.size());
            for (int32_t c : queue) region.emplace_back(c / height, c % height);
            vacancyGroup.push_back(std::move(region));
        }
    }
    return static_cast<int32_t>(vacancyGroup.size());
}

// Picks a random cell of the smallest free region, the first found on a tie. vacancyGroup is from
// the last analysis, which may be of a rejected piece's copy: its free cells are free on board
// too, and a pocket which that piece cut off is then a likely start.
Point EditGenerator::GetStartCellPoint(const IntGrid&) {
    // A rejected last piece may have filled its working copy completely; the board itself still
    // has the free cells then.
    if (vacancyGroup.empty()) AnalyseRegions(board);
    if (vacancyGroup.empty()) return Point(0, 0);
    size_t best = 0;
    for (size_t i = 1; i < vacancyGroup.size(); ++i)
        if (vacancyGroup[i].size() < vacancyGroup[best].size()) best = i;
    const auto& region = vacancyGroup[best];
    return region[eng::Random::Range(0, static_cast<int>(region.size()))];
}

IntGrid EditGenerator::Copy(const IntGrid& _copyBoard) const {
    IntGrid out(width, std::vector<int32_t>(height, 0));
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) out[x][y] = _copyBoard[x][y];
    return out;
}

// Grows one piece on copyBoard and leaves board alone; the caller takes copyBoard over on true.
bool EditGenerator::GeneratorBlock(int32_t blockIndex, int32_t count) {
    copyBoard = Copy(board);
    Point start = GetStartCellPoint(board);
    // Catches the (0, 0) that GetStartCellPoint returns when the board has no free cell.
    if (copyBoard[start.x][start.y] != 0) return false;
    std::vector<Point> frontier{start};
    copyBoard[start.x][start.y] = blockIndex;
    if (count == 1) return AnalyseRegions(copyBoard) <= vacancyPermitCount;

    int32_t placed = 1;
    for (int32_t step = 0; step < kGrowthSteps; ++step) {
        ++_work;
        if (GrowStep(copyBoard, frontier, blockIndex)) {
            // Tested after each added cell, so a piece is given up as soon as it splits the free
            // space too far. If one region is permitted and the new cell cuts off a corner, the
            // count is 2 and the try fails.
            if (AnalyseRegions(copyBoard) > vacancyPermitCount) return false;
            ++placed;
        }
        if (frontier.empty()) return false;
        if (placed == count) return !settings.isRotate || WithinRotateSpan(copyBoard, blockIndex);
    }
    return false;
}

// Adds one cell next to a random frontier cell, trying its sides in random order. A cell without a
// free side is dropped from the frontier and the result is false, which costs GeneratorBlock a
// step but not the piece; growing only fills cells, so a dropped cell could not become useful
// again.
bool EditGenerator::GrowStep(IntGrid& grid, std::vector<Point>& frontier, int32_t value) const {
    int p = eng::Random::Range(0, static_cast<int>(frontier.size()));
    auto directions = AllDirections();
    directions = ShuffleList::Drawn(directions);
    for (Direction d : directions) {
        int32_t nx = 0, ny = 0;
        if (!Neighbour(frontier[p].x, frontier[p].y, d, nx, ny) || grid[nx][ny] != 0) continue;
        grid[nx][ny] = value;
        frontier.emplace_back(nx, ny);
        return true;
    }
    frontier.erase(frontier.begin() + p);
    return false;
}

bool EditGenerator::WithinRotateSpan(const IntGrid& grid, int32_t value) const {
    int32_t minX = width, maxX = -1, minY = height, maxY = -1;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            if (grid[x][y] != value) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    return maxY - minY <= kRotateSpan && maxX - minX <= kRotateSpan;
}

bool EditGenerator::IsTwoEqualsBlock(const ByteLists* _board) {
    ByteLists pieces = _board ? Copy2(*_board) : ConvertLevel();
    std::vector<PieceShape> shapes;
    shapes.reserve(pieces.size());
    for (const auto& piece : pieces) shapes.push_back(ShapeOf(piece, width));
    // Counts the later pieces of the same shape: with overlapBlockCount 1 a shape may come twice,
    // and a third makes same 2 and returns true. The shapes are compared as they lie, without
    // turning.
    for (size_t i = 0; i < shapes.size(); ++i) {
        int32_t same = 0;
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            if (shapes[i] == shapes[j] && ++same > settings.overlapBlockCount) return true;
        }
    }
    return false;
}

std::shared_ptr<Level> EditGenerator::ConvertData() {
    auto level = std::make_shared<Level>();
    level->key = settings.packageName;
    level->blocks = ConvertLevel();
    level->fixblocks = ConvertFixBlock();
    level->isFake = settings.isFake;
    // The decoy count of the settings belongs to Fake levels: on a Normal one the file would carry a
    // count of decoys the level does not have.
    level->fakeCount = settings.isFake ? settings.fakeCount : 0;
    level->isRotate = settings.isRotate;
    level->width = width;
    level->height = height;
    std::vector<uint8_t> order;
    for (size_t i = 0; i < level->blocks.size(); ++i) order.push_back(static_cast<uint8_t>(i));
    level->index = ShuffleList::Drawn(order);
    if (settings.isRotate)
        for (size_t i = 0; i < level->blocks.size(); ++i)
            level->rotateIndex.push_back(static_cast<uint8_t>(eng::Random::Range(0, 6)));
    return level;
}

// Piece number k on the board becomes entry k - 1, and the decoys go last, where
// Puzzle::SolutionCount expects them.
ByteLists EditGenerator::ConvertLevel() {
    ByteLists pieces;
    for (int32_t k = 1; k <= settings.blockCount; ++k) pieces.push_back(CellsMarked(board, k));
    if (settings.isFake)
        for (int32_t f = 0; f < settings.fakeCount; ++f) pieces.push_back(CellsMarked(MakeFakeBlock(), 1));
    return pieces;
}

ByteArray EditGenerator::ConvertFixBlock() const {
    return CellsMarked(board, -2);
}

// Lists cells row by row from row 0, so the first, the piece's anchor, is the leftmost of its
// lowest row. At width 5, (2, 1) becomes 7. A byte holds indices up to 255, so the board may have
// 256 cells at most.
ByteArray EditGenerator::CellsMarked(const IntGrid& grid, int32_t value) const {
    ByteArray cells;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (grid[x][y] == value) cells.push_back(static_cast<uint8_t>(y * width + x));
    return cells;
}

IntGrid EditGenerator::MakeFakeBlock() {
    // A decoy larger than the grid could never be completed: it takes the whole grid instead.
    int32_t size = std::min(Draw(settings.minBlockTile, settings.maxBlockTile), width * height);
    IntGrid grid(width, std::vector<int32_t>(height, 0));
    int32_t sx = eng::Random::Range(0, width);
    int32_t sy = eng::Random::Range(0, height);
    grid[sx][sy] = 1;
    std::vector<Point> frontier{Point(sx, sy)};
    // GrowStep either adds a cell or shortens the frontier, so the loop comes to an end. The grid
    // starts empty, so a decoy may cover what are holes or fixed cells on the board.
    for (int32_t cells = 1; cells < size && !frontier.empty();)
        if (GrowStep(grid, frontier, 1)) ++cells;
    return grid;
}

}  // namespace zellora
