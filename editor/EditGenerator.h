#pragma once
// The designers' random level generator and the package text files it writes. A run tiles a board
// (random or drawn) with pieces of planned sizes, adds decoys for Fake levels and puts the levels
// into the package file "Assets/LevelData/Level/<name>.txt" under the working folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/HexGrid.h"
#include "core/Level.h"
#include "core/board/PieceShape.h"
#include "editor/GeneratorSettings.h"
#include "engine/Result.h"
#include "engine/Random.h"

namespace zellora {

using ByteLists = std::vector<ByteArray>;

class EditGenerator {
public:
    enum class Direction : int32_t { U = 0, D = 1, LU = 2, LD = 3, RU = 4, RD = 5 };

    // What the current run was asked for; the package operations name their package here too.
    GeneratorSettings settings;
    // The board of the current attempt: its size, its holes and the free cells pieces must cover.
    int32_t width = 5;
    int32_t height = 5;
    int32_t shapeCount = 0;
    int32_t totalBoardCount = 0;
    // How many empty regions a grown piece may leave (those there were before it).
    int32_t vacancyPermitCount = 1;
    IntGrid board;
    IntGrid copyBoard;
    std::vector<int32_t> blockCountGroup;
    std::vector<std::shared_ptr<Level>> generatorLevels;
    std::vector<std::vector<Point>> vacancyGroup;

    // Folder the package path is taken from; empty means the process's working folder.
    std::filesystem::path workDir;
    // Called after each level is made (made so far, asked for); lets a tool show progress.
    std::function<void(int32_t, int32_t)> onProgress;
    // When set, a level it refuses costs one attempt, like a repeat-limit rejection (the tools
    // ask for unique levels through it); `refusedWhy` names the test in the give-up message.
    std::function<bool(const Level&)> acceptLevel;
    std::string refusedWhy;
    // The most work one level may take, in board cells scanned while pieces grow (each grown cell
    // scans the whole board for its empty regions). A level not made within it is given up like
    // one that used up its attempts, so a run that cannot succeed ends in bounded time whatever
    // the board and piece sizes (about 12 s of a hopeless run on a 256-cell board here; the
    // shipped levels take at most 60 000 each).
    static constexpr int64_t kWorkLimit = 1'000'000'000;
    int64_t workLimit = kWorkLimit;
    // Attempts the last run made, at every level; none when its settings were refused.
    int64_t attempts = 0;
    // Asked before each attempt: true stops the run there, the levels made so far written, and
    // sets `stopped` (a tool stops on Ctrl+C through it, the editor on Cancel).
    std::function<bool()> stopRequested;
    bool stopped = false;

    // One run: makes `run.levelCount` levels and puts them into the package at `index` (-1
    // appends). Settings with a problem are refused (the first problem logged) and write nothing.
    // Fails with the reason when the run was refused, gave up (the levels made before are still
    // written), or its levels could not be written.
    eng::Status GeneratorLevel(const GeneratorSettings& run, int32_t index);

    // The same run made a slice at a time, so a page keeps drawing while it works. BeginRun checks
    // the settings (refused ones fail at once and write nothing) and starts the run; each
    // ContinueRun makes attempts until the run ends or `pause` says to break off (asked before
    // each attempt but a slice's first) and keeps its place for the next. A run in slices makes
    // the levels one call would, draw for draw.
    eng::Status BeginRun(const GeneratorSettings& run, int32_t index);
    // Nothing while the run goes on; else how it ended, as GeneratorLevel says it.
    std::optional<eng::Status> ContinueRun(const std::function<bool()>& pause);
    // True from a BeginRun that started until the run ends; `generatorLevels` holds what it made.
    bool Running() const { return _running; }

    Point IndexToPuzzle(int32_t index) const { return Point(index % width, index / width); }

    // Steps of one attempt.
    bool Init();
    bool CustomInit();
    void InitBlockCountGroup();
    bool GeneratorBoard();
    std::vector<std::vector<Point>> VacancyGroup(const IntGrid& _copyBoard);
    Point GetStartCellPoint(const IntGrid& _board);
    IntGrid Copy(const IntGrid& _copyBoard) const;

    // Piece growth and the repeated-shape test.
    bool GeneratorBlock(int32_t blockIndex, int32_t count);
    bool IsTwoEqualsBlock(const ByteLists* _board = nullptr);
    static ByteLists Copy2(const ByteLists& _copyBoard) { return _copyBoard; }

    // Conversion of the finished board.
    std::shared_ptr<Level> ConvertData();
    ByteLists ConvertLevel();
    ByteArray ConvertFixBlock() const;
    IntGrid MakeFakeBlock();

    // Package text files. Each operation that takes a name stores it as `settings.packageName` first.
    // A missing file reads as an empty package (logged); a file that does not parse is a failure
    // (logged), and the changing operations then leave it untouched. Each failure is logged as
    // well as returned with its reason.
    eng::Result<Package> GetPackage();
    eng::Status Save(int32_t index);
    eng::Status ChangeLevel(const std::string& _packageName, int32_t index1, int32_t index2);
    eng::Status Delete(const std::string& _packageName, int32_t index);
    eng::Status PackageInfoUpdate(const std::string& _packageName, const std::string& displayName,
                                  const std::string& desc);
    // New colours and tray order for the level at `index`; a Rotate level also gets new start turns.
    eng::Status ShuffleIndex(const std::string& _packageName, int32_t index);

    // The workbench's commands that return the reason they refuse. Positions count from 0.
    // A copy of the level at `index` goes in right after it.
    eng::Status DuplicateLevel(const std::string& _packageName, int32_t index);
    // The level at `from` goes to `to`; the levels between shift by one.
    eng::Status MoveLevel(const std::string& _packageName, int32_t from, int32_t to);
    // The level at `index` becomes `level` (a hand-edited one), keeping its key and stage.
    eng::Status ReplaceLevel(const std::string& _packageName, int32_t index, const Level& level);

    // The file of package `name` under `workDir`.
    std::filesystem::path PackagePath(const std::string& name) const;

private:
    // Neighbour of (x, y) in the generator's direction table, or false when off the board.
    bool Neighbour(int32_t x, int32_t y, Direction d, int32_t& nx, int32_t& ny) const;
    // The region analysis into `vacancyGroup`; returns the number of regions.
    int32_t AnalyseRegions(const IntGrid& grid);
    // One step of growing the cells marked `value` on `grid`: a random frontier cell takes its
    // first free neighbour in a random order of directions, or leaves the frontier when it has none.
    // Returns whether a cell was taken. Pieces and decoys both grow through it.
    bool GrowStep(IntGrid& grid, std::vector<Point>& frontier, int32_t value) const;
    // Whether the cells marked `value` fit the span a Rotate piece may have.
    bool WithinRotateSpan(const IntGrid& grid, int32_t value) const;
    // The cell numbers (row by row) of the cells marked `value`.
    ByteArray CellsMarked(const IntGrid& grid, int32_t value) const;
    int32_t _neighbourWidth = -1;
    int32_t _neighbourHeight = -1;
    std::vector<int32_t> _neighbours;
    std::vector<uint8_t> _marks;
    std::vector<int32_t> _queue;
    // Work spent on the current level, in the units of `workLimit`.
    int64_t _work = 0;
    // Where the run under way stands: its position in the package, the rounds of attempts failed
    // and the attempts of this round at the current level, and why those failed.
    bool _running = false;
    int32_t _runIndex = -1;
    int32_t _failCount = 0;
    int32_t _attempt = 0;
    std::array<int64_t, 4> _failures{};
    // Logs a failure too, for the operations that report by the log.
    eng::Status WritePackage(Package& package);
    // The second error line of a run that gives up: how many attempts failed on which rule.
    std::string FailureText(int64_t sizes, int64_t placement, int64_t repeat, int64_t refused,
                            int32_t made) const;
    eng::Status CheckName(const std::string& name) const;
};

}  // namespace zellora
