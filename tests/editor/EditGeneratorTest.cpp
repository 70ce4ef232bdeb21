/*
 * Runs the level generator on small boards and checks what it makes, partly through whole runs and
 * partly by setting the generator's fields and calling single steps of it. A whole run goes from
 * settings through a search to a package file, which the tests read back and judge level by level.
 * The step tests set the board, its size and the permitted number of free regions first, because
 * the steps read them from the shared generator object. Random draws are seeded wherever a result
 * must repeat or two runs must match. The later tests cover refused settings, hopeless searches
 * and the limit on repeated shapes.
 */
#include "editor/EditGenerator.h"

#include <gtest/gtest.h>

#include "WorkFolderFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "editor/PackageText.h"
#include "editor/solver/LevelCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResultValue.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

class GeneratorFixture : public WorkFolderFixture {
protected:
    // Levels are judged from the stored file and not from the generator's memory, so an error in
    // writing or reading a package shows up here too.
    Package Read(const std::string& name) { return test::ValueOf(ReadPackageFile(gen.PackagePath(name))); }
};

struct Case {
    const char* name;
    uint32_t seed;
    GeneratorSettings settings;
};

// A drawn board of 6 x 4 with two fixed cells and the top corners cut off.
IntGrid DrawnBoard() {
    // The outer index is the column and the inner one the row, with row 3 at the top. -1 cuts a
    // cell off and -2 marks a fixed one, so 24 - 2 - 2 = 20 cells are left for pieces.
    IntGrid b(6, std::vector<int32_t>(4, 0));
    b[0][3] = -1;
    b[5][3] = -1;
    b[2][1] = -2;
    b[3][2] = -2;
    return b;
}

TEST_F(GeneratorFixture, EveryLevelKeepsTheGeneratorsGuarantees) {
    // Each row switches on one feature of the generator, so a failure under its trace name points
    // at that feature. The ranges are narrow to keep boards small enough to be solved quickly.
    std::vector<Case> table = {
        {"plain rectangle", 11, {.levelCount = 6, .minBlockTile = 4, .maxBlockTile = 6, .blockCount = 5}},
        {"editor start values", 12,
         [] {
             // Takes the editor's start values as they are and changes only the number of levels,
             // so a change to those values is tested here without touching this table.
             GeneratorSettings s = EditorStartSettings();
             s.levelCount = 6;
             return s;
         }()},
        {"holes, unique shapes",
         13,
         {.levelCount = 6,
          .widthMin = 6,
          .widthMax = 7,
          .heightMin = 5,
          .heightMax = 6,
          .shapeMin = 2,
          .shapeMax = 4,
          .minBlockTile = 3,
          .maxBlockTile = 5,
          .blockCount = 8,
          .overlapBlockCount = 0}},
        {"decoys",
         14,
         {.levelCount = 6,
          .widthMin = 5,
          .widthMax = 6,
          .heightMin = 4,
          .heightMax = 5,
          .shapeMin = 0,
          .shapeMax = 2,
          .minBlockTile = 3,
          .maxBlockTile = 5,
          .blockCount = 5,
          .overlapBlockCount = 1,
          .isFake = true,
          .fakeCount = 3}},
        {"rotate span",
         15,
         {.levelCount = 6,
          .widthMin = 6,
          .widthMax = 8,
          .heightMin = 6,
          .heightMax = 8,
          .shapeMin = 0,
          .shapeMax = 3,
          .minBlockTile = 4,
          .maxBlockTile = 7,
          .blockCount = 8,
          .overlapBlockCount = 1,
          .isRotate = true}},
        {"drawn board",
         16,
         {.levelCount = 6,
          .minBlockTile = 3,
          .maxBlockTile = 5,
          .blockCount = 5,
          .isCustomBoard = true,
          .customBoard = DrawnBoard()}},
    };
    // Each case is copied because the package name is filled in below. The name is built from the
    // seed, so the seeds must stay distinct or two cases would share one file.
    for (auto c : table) {
        SCOPED_TRACE(c.name);
        eng::Random::InitState(c.seed);
        GeneratorSettings& s = c.settings;
        s.packageName = std::string("Pkg") + std::to_string(c.seed);
        ASSERT_TRUE(gen.GeneratorLevel(s, -1));
        Package package = Read(s.packageName);
        ASSERT_EQ(package.levels.size(), static_cast<size_t>(s.levelCount));
        for (const auto& level : package.levels) {
            // The level goes through the editor's own checker, which is separate from the
            // generator. The message below may read problems[0] because gtest evaluates the
            // streamed part only when the assertion fails, and then the list is not empty.
            LevelReport report = CheckLevel(*level, 1);
            ASSERT_TRUE(report.problems.empty()) << report.problems[0];
            EXPECT_GE(report.solve.solutions, 1);
            // Decoys are stored in the same list as the real pieces: the decoy case has 5 + 3 = 8
            // blocks. When isFake is off, fakeCount must not add anything.
            ASSERT_EQ(level->blocks.size(), static_cast<size_t>(s.blockCount + (s.isFake ? s.fakeCount : 0)));
            // Every cell of the board that is not a hole or fixed is covered.
            if (!s.isCustomBoard) {
                EXPECT_GE(level->width, s.widthMin);
                EXPECT_LE(level->width, s.widthMax);
                EXPECT_GE(level->height, s.heightMin);
                EXPECT_LE(level->height, s.heightMax);
                // Holes are the only cells a random board loses, so their number sets both bounds.
                // A 6 x 5 board with 2 to 4 holes must have 26 to 28 cells to cover.
                EXPECT_GE(report.cells, level->width * level->height - s.shapeMax);
                EXPECT_LE(report.cells, level->width * level->height - s.shapeMin);
                EXPECT_TRUE(level->fixblocks.empty());
            } else {
                // The counts follow from DrawnBoard. Its fixed cells are stored as column + row *
                // 6: (2, 1) gives 8 and (3, 2) gives 15.
                EXPECT_EQ(report.cells, 20);
                EXPECT_EQ(level->fixblocks, (ByteArray{8, 15}));
            }
            // Keyed by shape and not by cells, so two pieces lying in different places count as
            // one shape when one is the other moved.
            std::map<PieceShape, int> shapes;
            for (size_t i = 0; i < level->blocks.size(); ++i) {
                const ByteArray& cells = level->blocks[i];
                EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
                auto size = static_cast<int32_t>(cells.size());
                EXPECT_GE(size, s.minBlockTile);
                EXPECT_LE(size, s.maxBlockTile);
                ++shapes[ShapeOf(cells, level->width)];
                if (s.isRotate) {
                    // The start values lie outside these boards, so the first cell replaces all
                    // four. A cell index splits into column c % width and row c / width: on a
                    // board 6 wide, 15 is column 3, row 2.
                    int minX = 99, maxX = -1, minY = 99, maxY = -1;
                    for (uint8_t c : cells) {
                        minX = std::min(minX, c % level->width);
                        maxX = std::max(maxX, c % level->width);
                        minY = std::min(minY, c / level->width);
                        maxY = std::max(maxY, c / level->width);
                    }
                    // A difference of 3 between the outer columns means 4 columns in all, the most
                    // a piece of a Rotate level may span; the same holds for rows.
                    EXPECT_LE(maxX - minX, 3);
                    EXPECT_LE(maxY - minY, 3);
                }
            }
            // The setting counts repeats beyond the first piece, hence the + 1: with 0 each shape
            // may occur once, with 1 twice. Decoys are in the count as well.
            for (const auto& [shape, n] : shapes) EXPECT_LE(n, s.overlapBlockCount + 1);
            EXPECT_EQ(level->isFake, s.isFake);
            EXPECT_EQ(level->isRotate, s.isRotate);
            // A Rotate level holds one rotate entry for each block, decoys included, and any other
            // level holds none.
            EXPECT_EQ(level->rotateIndex.size(), s.isRotate ? level->blocks.size() : 0u);
        }
    }
}

// A run in slices of one attempt each makes the levels one call makes, draw for draw, and ends
// the same way (a run that gives up included); a stop between slices keeps what was made.
TEST_F(GeneratorFixture, ARunInSlicesMakesWhatOneCallMakesAndAStopKeepsWhatItMade) {
    const GeneratorSettings small{.levelCount = 5, .minBlockTile = 3, .maxBlockTile = 5, .blockCount = 6};
    struct Slices {
        const char* name;
        GeneratorSettings settings;
        std::function<bool(const Level&)> accept;
    };
    // The second case's level test captures this counter by reference, so it must be declared
    // before the table and outlive it.
    int seen = 0;
    const std::vector<Slices> table = {
        {"plain", small, nullptr},
        {"every other board refused", small, [&seen](const Level&) { return ++seen % 2 == 0; }},
        {"every board refused: gives up", [&] {
             GeneratorSettings s = small;
             s.levelCount = 2;
             return s;
         }(), [](const Level&) { return false; }},
    };
    for (const Slices& c : table) {
        SCOPED_TRACE(c.name);
        GeneratorSettings s = c.settings;
        s.packageName = "Whole";
        gen.acceptLevel = c.accept;
        // Both runs must start with the counter at 0. If the sliced run went on from where the
        // whole run ended, it could refuse the other half of the boards and make different levels.
        seen = 0;
        // The same seed is set again before the sliced run, so both runs see the same draws and
        // any difference comes from the slicing.
        eng::Random::InitState(21);
        eng::Status whole = gen.GeneratorLevel(s, -1);
        // Taken before the second run starts on the same generator object, which keeps its own
        // attempts in this field.
        int64_t attempts = gen.attempts;

        s.packageName = "Sliced";
        seen = 0;
        eng::Random::InitState(21);
        ASSERT_TRUE(gen.BeginRun(s, -1));
        EXPECT_TRUE(gen.Running());
        std::optional<eng::Status> end;
        int64_t slices = 0;
        // The callback asks for a pause each time it is called, so each slice is one attempt. An
        // empty result means there is more to do. The cap only keeps a run that does not end from
        // hanging the test; it lies well above the 10000 attempts after which the fail counter
        // gives up on a level.
        for (; !end && slices < 100000; ++slices) end = gen.ContinueRun([] { return true; });
        ASSERT_TRUE(end.has_value());
        EXPECT_FALSE(gen.Running());
        // The loop also increments after the call that returns the end status, so slices is the
        // number of ContinueRun calls, the last one included.
        EXPECT_EQ(slices, attempts);
        EXPECT_EQ(end->Ok(), whole.Ok());
        EXPECT_EQ(end->Error(), whole.Error());
        // A run that gave up is compared by status and error text only; the levels are compared
        // for runs that succeeded.
        if (!whole) continue;
        Package a = Read("Whole"), b = Read("Sliced");
        ASSERT_EQ(b.levels.size(), a.levels.size());
        for (size_t i = 0; i < a.levels.size(); ++i) EXPECT_EQ(b.levels[i]->blocks, a.levels[i]->blocks) << i;
    }

    // The last case left a level test behind that refuses every board; with it no level would be
    // made and the loop below would not reach three.
    gen.acceptLevel = nullptr;
    GeneratorSettings s = small;
    s.packageName = "Stopped";
    s.levelCount = 20;
    bool stop = false;
    // The generator asks through this function, so setting the local flag later is enough to stop
    // a run that has already begun.
    gen.stopRequested = [&stop] { return stop; };
    ASSERT_TRUE(gen.BeginRun(s, -1));
    // One attempt makes at most one level, so pausing after each attempt lets the loop leave at
    // exactly 3 of the 20 levels. The error text and the file below depend on that number.
    std::optional<eng::Status> end;
    while (!end && gen.generatorLevels.size() < 3) end = gen.ContinueRun([] { return true; });
    ASSERT_FALSE(end.has_value());
    stop = true;
    // Without a pause callback this call has to come back with a final status, which here is the
    // stop. The three finished levels are still written.
    end = gen.ContinueRun(nullptr);
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(gen.stopped);
    EXPECT_EQ(end->Error(), "stopped on request after 3 of 20 levels");
    EXPECT_EQ(Read("Stopped").levels.size(), 3u);
    // Once a run has ended, continuing it returns an error status at once and not an empty result,
    // so a caller that loops until it gets a status cannot loop forever.
    EXPECT_FALSE(gen.ContinueRun(nullptr)->Ok());
}

TEST_F(GeneratorFixture, SizePlanFillsTheBoardExactly) {
    eng::Random::InitState(3);
    // Equal minimum and maximum leave one possible plan: 4 x 3 = 12 cells in three pieces of 4.
    GeneratorSettings fourByThree{.packageName = "Plan",
                                  .widthMin = 4,
                                  .widthMax = 4,
                                  .heightMin = 3,
                                  .heightMax = 3,
                                  .minBlockTile = 4,
                                  .maxBlockTile = 4,
                                  .blockCount = 3};
    ASSERT_TRUE(gen.GeneratorLevel(fourByThree, -1));
    EXPECT_EQ(gen.blockCountGroup, (std::vector<int32_t>{4, 4, 4}));
    for (uint32_t seed = 0; seed < 50; ++seed) {
        eng::Random::InitState(seed);
        // From here the planning step is called alone on fields set by hand. Five pieces of 2 to 7
        // cells hold 10 to 35, so 23 can be reached, but not with equal pieces; the plan must vary
        // sizes and still hit the sum.
        gen.settings.blockCount = 5;
        gen.settings.minBlockTile = 2;
        gen.settings.maxBlockTile = 7;
        gen.totalBoardCount = 23;
        // Emptied before each plan so that no size from the previous seed can count in the sum.
        gen.blockCountGroup.clear();
        gen.InitBlockCountGroup();
        int sum = 0;
        for (int v : gen.blockCountGroup) {
            EXPECT_GE(v, 2);
            EXPECT_LE(v, 7);
            sum += v;
        }
        EXPECT_EQ(sum, 23);
    }
}

TEST_F(GeneratorFixture, GrowthNeverCutsOffANewRegion) {
    // A column of three free cells: a single cell in the middle would split it in two.
    gen.width = 1;
    gen.height = 3;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        gen.board = IntGrid{{0, 0, 0}};
        // The permit is the number of separate free regions the board may have after a piece is
        // placed. Here it is the present number, 1, so a piece must not raise it.
        gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
        bool ok = gen.GeneratorBlock(1, 1);
        // The working copy keeps the tried piece even when it is refused, so it shows which cell
        // was drawn. Marks of 1 in row 0 or 2 must succeed; one in row 1 leaves rows 0 and 2 apart
        // and must fail.
        EXPECT_EQ(ok, gen.copyBoard[0][1] != 1) << seed;
    }
    // Two separate regions allow two but not three: a pair in a column of five must take an end.
    gen.height = 7;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        // Rows 0 to 4 form one region of five, row 5 is a hole and row 6 is a lone cell.
        gen.board = IntGrid{{0, 0, 0, 0, 0, -1, 0}};
        gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
        ASSERT_EQ(gen.vacancyPermitCount, 2);
        // The smallest region (the lone top cell) is taken first.
        ASSERT_TRUE(gen.GeneratorBlock(1, 1));
        // A placed piece exists only in the working copy until it is copied back, so the next
        // piece would not see it without this step.
        gen.board = gen.copyBoard;
        // With the lone cell used up, only the column of five is left, so one region is permitted
        // from here on.
        gen.vacancyPermitCount = 1;
        if (gen.GeneratorBlock(2, 2)) {
            const auto& c = gen.copyBoard[0];
            // A pair on rows 1 and 2 would leave row 0 apart from rows 3 and 4, which is two
            // regions where one is permitted. Pairs on rows 0-1 or 3-4 leave one region of three.
            // A refused pair is a valid outcome and is not checked.
            EXPECT_TRUE((c[0] == 2 && c[1] == 2) || (c[3] == 2 && c[4] == 2)) << seed;
        }
    }
}

TEST_F(GeneratorFixture, StartCellComesFromTheFirstOfEqualSmallestRegions) {
    gen.width = 3;
    gen.height = 3;
    // The cross of closed cells leaves four corners of one cell each, so all regions tie for the
    // smallest.
    IntGrid b{{0, -1, 0}, {-1, -1, -1}, {0, -1, 0}};
    auto regions = gen.VacancyGroup(b);
    ASSERT_EQ(regions.size(), 4u);
    for (uint32_t seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        // The same corner for ten seeds shows that a tie is settled by order and not by a draw.
        EXPECT_EQ(gen.GetStartCellPoint(b), Point(0, 0));
    }
}

TEST_F(GeneratorFixture, RotateRejectsPiecesSpanningFiveRows) {
    // The same draws grow the same line of five; only a Rotate level refuses it at the end.
    gen.width = 1;
    gen.height = 5;
    int grown = 0;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        bool results[2];
        for (bool rotate : {false, true}) {
            gen.settings.isRotate = rotate;
            // Seeded again for each of the two runs, so the rotate flag is the only difference
            // between them.
            eng::Random::InitState(seed);
            gen.board = IntGrid{{0, 0, 0, 0, 0}};
            gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
            // The flag serves as the index: results[0] is the plain level and results[1] the
            // Rotate level.
            results[rotate] = gen.GeneratorBlock(1, 5);
        }
        EXPECT_FALSE(results[1]) << seed;
        grown += results[0];
        // A refused line that filled the whole working copy leaves no region to start from; the
        // next piece still starts on a free cell of the board.
        if (gen.vacancyGroup.empty()) {
            Point p = gen.GetStartCellPoint(gen.board);
            EXPECT_EQ(gen.board[p.x][p.y], 0);
        }
    }
    // Without this the test would also pass if the line of five could not be grown at all, and the
    // refusals above would prove nothing.
    EXPECT_GT(grown, 0);
}

// Shapes repeat as the player sees them: moved anywhere on the lattice, but not turned or mirrored.
// Offset addresses (index differences) once let a shape moved by an odd number of columns through
// as new and took two different shapes for one.
TEST_F(GeneratorFixture, RepeatedShapes) {
    // Pieces are lists of cell indices, and repeat is the answer expected when no repeat is
    // allowed.
    struct Case {
        const char* name;
        ByteLists pieces;
        bool repeat;
    };
    // A board 8 columns wide: cell (x, y) has index x + 8y; odd columns sit half a row higher.
    const std::vector<Case> cases = {
        {"moved by two columns and a row", {{3, 4, 12}, {13, 14, 22}}, true},
        {"the upper-right pair moved by one column", {{0, 1}, {1, 10}}, true},
        {"a bent three moved by three columns", {{0, 1, 9}, {3, 12, 20}}, true},
        {"a line moved by an odd column and a row", {{0, 1, 10}, {9, 18, 19}}, true},
        {"same index steps, another shape", {{0, 1}, {1, 2}}, false},
        {"a pair turned", {{0, 1}, {0, 8}}, false},
        {"a bent three mirrored", {{0, 1, 9}, {1, 2, 9}}, false},
        {"sizes differ", {{0, 1}, {0, 1, 2}}, false},
    };
    // The width turns an index into column and row, and the column's parity decides the half-row
    // shift. {0, 1} and {1, 10} both step half a row up, though their index steps are 1 and 9. {1,
    // 2} also has index step 1 but goes half a row down, so it is another shape than {0, 1}.
    gen.width = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gen.settings.overlapBlockCount = 0;
        EXPECT_EQ(gen.IsTwoEqualsBlock(&c.pieces), c.repeat);
        // One repeat is now allowed, and no case has more than two pieces, so even the equal pairs
        // pass.
        gen.settings.overlapBlockCount = 1;
        EXPECT_FALSE(gen.IsTwoEqualsBlock(&c.pieces));
    }
    // The limit counts the later copies of a shape: three copies pass 2, not 1.
    ByteLists three{{0, 1}, {2, 3}, {4, 5}};
    gen.settings.overlapBlockCount = 1;
    EXPECT_TRUE(gen.IsTwoEqualsBlock(&three));
    gen.settings.overlapBlockCount = 2;
    EXPECT_FALSE(gen.IsTwoEqualsBlock(&three));
}

TEST_F(GeneratorFixture, DecoysHaveAllowedSizesAndFitTheGrid) {
    gen.width = 2;
    gen.height = 2;
    eng::Random::InitState(5);
    // Larger than the 4-cell grid: the decoy takes the whole grid and the call ends.
    gen.settings.minBlockTile = gen.settings.maxBlockTile = 9;
    // The decoy comes back as a grid with 1 in each of its cells, so adding up the values gives
    // its size.
    IntGrid decoy = gen.MakeFakeBlock();
    int cells = 0;
    for (const auto& col : decoy)
        for (int v : col) cells += v;
    EXPECT_EQ(cells, 4);
    // The other end of the range: with minimum and maximum at 1, a 5 x 5 grid must get exactly one
    // cell and no more.
    gen.settings.minBlockTile = gen.settings.maxBlockTile = 1;
    gen.width = gen.height = 5;
    decoy = gen.MakeFakeBlock();
    cells = 0;
    for (const auto& col : decoy)
        for (int v : col) cells += v;
    EXPECT_EQ(cells, 1);
}

TEST_F(GeneratorFixture, RefusedSettingsWriteNothing) {
    // A sound start: 5-wide boards, 10 rows, twelve pieces of 3-5 cells.
    const GeneratorSettings base{.packageName = "P",
                                 .heightMin = 10,
                                 .heightMax = 10,
                                 .minBlockTile = 3,
                                 .maxBlockTile = 5,
                                 .blockCount = 12};
    // Holds a change that spoils the sound settings, the field the problem must be reported under,
    // and a piece of the expected text.
    struct Refusal {
        const char* name;
        std::function<void(GeneratorSettings&)> change;
        const char* field;
        const char* error;
    };
    // Numbers in the texts follow from the base: a width of 26 with 10 rows is 260 cells, more
    // than the 256 that a one-byte cell index can address.
    std::vector<Refusal> cases = {
        {"negative decoys", [](auto& s) { s.isFake = true, s.fakeCount = -1; }, "fakeCount", "fakeCount 0"},
        {"no name", [](auto& s) { s.packageName = ""; }, "packageName", "Fill PackageName"},
        {"drawn board too large for the pieces",
         [](auto& s) {
             // Two pieces of at most 5 cells cover 10, one less than the 11 cells drawn here.
             s.blockCount = 2, s.isCustomBoard = true;
             s.customBoard = IntGrid(11, std::vector<int32_t>(1, 0));
         },
         "blockCount",
         "Not Invalide: the drawn board's 11 free cells cannot be split into 2 pieces of 3 to 5 cells (6 to 10 in "
         "all)"},
        {"drawn board in parts that take no whole pieces",
         [](auto& s) {
             // Two rows of five and four cells, apart: nine cells would take three pieces of three,
             // but a part of four takes none.
             s.blockCount = 3, s.minBlockTile = s.maxBlockTile = 3, s.isCustomBoard = true;
             // Each inner list is a column with rows 0 and 3 free. Closing (4, 3) shortens the
             // upper row to four cells.
             s.customBoard = IntGrid(5, std::vector<int32_t>{0, -1, -1, 0});
             s.customBoard[4][3] = -1;
         },
         "blockCount",
         "Not Invalide: the drawn board's 9 free cells lie in 2 separate parts of 5 and 4 cells, which cannot "
         "be split into 3 pieces of 3 cells (9 in all)"},
        {"random boards too large for the pieces", [](auto& s) { s.blockCount = 2; }, "blockCount",
         "2 pieces of 3 to 5 cells (6 to 10 in all) cannot cover any board of 5 x 10 cells (50 free cells)"},
        {"Rotate pieces larger than 4 x 4", [](auto& s) { s.isRotate = true, s.minBlockTile = 17, s.maxBlockTile = 20; },
         "minBlockTile", "minBlockTile 17 is above 16 cells: a piece of a Rotate level fits in 4 x 4 cells"},
        {"Rotate pieces capped at 16 cells",
         [](auto& s) { s.isRotate = true, s.blockCount = 3, s.minBlockTile = 10, s.maxBlockTile = 20; }, "blockCount",
         "3 pieces of 10 to 16 cells (30 to 48 in all; a Rotate piece fits in 4 x 4 cells) cannot cover any board"},
        {"too few shapes for the repeat limit",
         [](auto& s) {
             // The cell count alone would pass, since 5 x 2 = 10 cells suit five pieces of 2. Only
             // the shapes run out: a single cell and a pair in three directions make 4.
             s.heightMin = s.heightMax = 2, s.blockCount = 5, s.minBlockTile = 1, s.maxBlockTile = 2;
             s.overlapBlockCount = 0;
         },
         "overlapBlockCount", "pieces of 1 to 2 cells come in 4 shapes, so repeat limit 0 allows 4 pieces, not 5"},
        {"one piece of each size allowed",
         [](auto& s) {
             s.widthMin = s.widthMax = s.heightMin = s.heightMax = 3, s.shapeMin = s.shapeMax = 0;
             s.blockCount = 9, s.minBlockTile = s.maxBlockTile = 1, s.overlapBlockCount = 0;
         },
         "overlapBlockCount", "pieces of 1 cell come in 1 shape, so repeat limit 0 allows 1 piece, not 9"},
        {"decoys count among the shapes",
         [](auto& s) {
             // Pieces of three cells add 11 shapes to the 4 of one and two cells, which makes 15;
             // two pieces and 14 decoys need 16.
             s.heightMin = s.heightMax = 1, s.blockCount = 2, s.minBlockTile = 1, s.maxBlockTile = 3;
             s.overlapBlockCount = 0, s.isFake = true, s.fakeCount = 14;
         },
         "overlapBlockCount",
         "pieces of 1 to 3 cells come in 15 shapes, so repeat limit 0 allows 15 pieces, not 16 (decoys "
         "included)"},
        {"empty drawing", [](auto& s) { s.isCustomBoard = true; }, "customBoard",
         "the custom board is empty"},
        {"no pieces", [](auto& s) { s.blockCount = 0; }, "blockCount", "blockCount 0 is below 1"},
        {"empty pieces", [](auto& s) { s.minBlockTile = 0; }, "minBlockTile", "minBlockTile 0 is below 1"},
        {"min above max", [](auto& s) { s.minBlockTile = 6; }, "maxBlockTile",
         "minBlockTile 6 is above maxBlockTile 5"},
        {"holes min above max", [](auto& s) { s.shapeMin = 3, s.shapeMax = 2; }, "shapeMax",
         "shapeMin is above shapeMax"},
        {"too many pieces",
         [](auto& s) {
             s.minBlockTile = 1, s.maxBlockTile = 2, s.blockCount = 16, s.isFake = true, s.fakeCount = 3;
         },
         "fakeCount", "19 pieces in all"},
        {"too many cells", [](auto& s) { s.widthMax = 26; }, "widthMax", "more than 256 cells"},
        {"path in the name", [](auto& s) { s.packageName = "../evil"; }, "packageName", "is not a file name"},
        {"folder in the name", [](auto& s) { s.packageName = "a/b"; }, "packageName", "is not a file name"},
        {"back slash in the name", [](auto& s) { s.packageName = "a\\b"; }, "packageName",
         "is not a file name"},
    };
    // If the base itself had a problem, the cases below could be refused for that and not for
    // their own change.
    EXPECT_TRUE(base.Problems().empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorSettings s = base;
        c.change(s);
        EXPECT_NE(s.ProblemWith(c.field).find(c.error), std::string::npos) << s.ProblemWith(c.field);
        // A new capture for each case, so the count of one error line covers this refusal alone.
        eng::LogCapture log;
        EXPECT_FALSE(gen.GeneratorLevel(s, -1));
        // Refused before the search: no attempt was made.
        EXPECT_EQ(gen.attempts, 0);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
        EXPECT_TRUE(fs::is_empty(dir / "Assets/LevelData/Level"));
    }
    // From the level folder, the name "../evil" would lead one folder up, where the check for an
    // empty level folder would not notice it.
    EXPECT_FALSE(fs::exists(dir / "Assets/LevelData/evil.txt"));
}

// Settings that pass every check and still never make a level end on a bound: the attempts (the
// fail counter) or the work per level, whichever comes first, and say which rule kept failing.
TEST_F(GeneratorFixture, HopelessRunsEndOnABoundAndSayWhy) {
    // A centre cell with three neighbours that do not touch each other: four cells, two pieces
    // of two by the count, but any pair leaves two lone cells.
    IntGrid star(3, std::vector<int32_t>(3, -1));
    star[1][1] = star[1][2] = star[0][1] = star[2][1] = 0;
    GeneratorSettings hopeless{.packageName = "Hopeless",
                               .levelCount = 2,
                               .minBlockTile = 2,
                               .maxBlockTile = 2,
                               .blockCount = 2,
                               .isCustomBoard = true,
                               .customBoard = star};
    // Four connected cells and two pieces of two agree by count, so the settings check has no
    // ground to refuse and the failure must come from the search.
    ASSERT_TRUE(hopeless.Problems().empty());
    // Lowered so that the work limit is reached before the fail counter; the attempts checked
    // below must stay under the first 100.
    gen.workLimit = 20000;
    eng::LogCapture log;
    // The reason comes back with the refusal, both lines in one.
    eng::Status gaveUp = gen.GeneratorLevel(hopeless, -1);
    EXPECT_FALSE(gaveUp);
    // rfind with position 0 looks only at the start, so a result of 0 means the text begins with
    // these words.
    EXPECT_EQ(gaveUp.Error().rfind("Gave up on level 1: the work limit per level was reached", 0), 0u) << gaveUp.Error();
    EXPECT_NE(gaveUp.Error().find(". No level 1 after "), std::string::npos) << gaveUp.Error();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Gave up on level 1: the work limit per level was reached"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             " where the pieces could not be grown without cutting off part of the board"));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "fail count > 100"));
    EXPECT_GT(gen.attempts, 0);
    EXPECT_LT(gen.attempts, 100);
    EXPECT_TRUE(Read("Hopeless").levels.empty());

    // The fail counter: 100 series of 100 attempts, and the levels made before it are written.
    gen.workLimit = EditGenerator::kWorkLimit;
    // Counts every call of the level test: the first two boards pass and all later ones are
    // refused, so the run gets stuck on level 3.
    int accepted = 0;
    gen.acceptLevel = [&](const Level&) { return ++accepted <= 2; };
    gen.refusedWhy = "not unique";
    GeneratorSettings picky{.packageName = "Picky",
                            .levelCount = 3,
                            .widthMin = 3,
                            .widthMax = 3,
                            .heightMin = 3,
                            .heightMax = 3,
                            .minBlockTile = 3,
                            .maxBlockTile = 3,
                            .blockCount = 3};
    eng::LogCapture counted;
    eng::Status refused = gen.GeneratorLevel(picky, -1);
    EXPECT_EQ(refused.Error().rfind("No level 3 after 10000 attempts: 10000 refused by the level test (not unique)", 0),
              0u)
        << refused.Error();
    EXPECT_TRUE(counted.Contains(eng::LogLevel::Error, "fail count > 100"));
    EXPECT_TRUE(counted.Contains(eng::LogLevel::Error,
                                 "No level 3 after 10000 attempts: 10000 refused by the level test (not unique)"));
    // Levels 1 and 2 took one attempt each; the 10000 in the message belong to level 3 alone.
    EXPECT_EQ(gen.attempts, 2 + 10000);
    EXPECT_EQ(Read("Picky").levels.size(), 2u);
}

// The repeat limit holds for the stored level, decoys included; a test on one set of decoys that
// stores another let about a quarter of these levels through with a shape twice.
TEST_F(GeneratorFixture, StoredFakeLevelsKeepTheRepeatLimit) {
    eng::Random::InitState(21);
    // With about a quarter of the levels wrong in the failure described above, a hundred levels
    // make it practically certain that one would show.
    GeneratorSettings decoys{.packageName = "Decoys",
                             .levelCount = 100,
                             .widthMin = 4,
                             .widthMax = 4,
                             .heightMin = 4,
                             .heightMax = 4,
                             .minBlockTile = 3,
                             .maxBlockTile = 4,
                             .blockCount = 4,
                             .overlapBlockCount = 0,
                             .isFake = true,
                             .fakeCount = 2};
    ASSERT_TRUE(gen.GeneratorLevel(decoys, -1));
    Package package = Read("Decoys");
    ASSERT_EQ(package.levels.size(), 100u);
    for (const auto& level : package.levels) {
        // The repeat check takes the width from the generator and not from the level, so it must
        // be set before the cell indices are compared.
        gen.width = level->width;
        EXPECT_FALSE(gen.IsTwoEqualsBlock(&level->blocks)) << "level " << level->stage;
    }
}

TEST_F(GeneratorFixture, RefusedLevelsCostAnAttempt) {
    int asked = 0;
    // Passes every third board, so two levels take 2 x 3 = 6 questions. More or fewer would mean
    // that a refused board was asked about twice or was kept.
    gen.acceptLevel = [&](const Level&) { return ++asked % 3 == 0; };
    eng::Random::InitState(4);
    GeneratorSettings picky{.packageName = "Picky",
                            .levelCount = 2,
                            .widthMin = 4,
                            .widthMax = 4,
                            .heightMin = 4,
                            .heightMax = 4,
                            .minBlockTile = 3,
                            .maxBlockTile = 5,
                            .blockCount = 4};
    ASSERT_TRUE(gen.GeneratorLevel(picky, -1));
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(Read("Picky").levels.size(), 2u);

    eng::LogCapture log;
    // Replaces the counting test with one that refuses everything; the reason set below must
    // appear in brackets in the final message.
    gen.acceptLevel = [](const Level&) { return false; };
    gen.refusedWhy = "not unique";
    GeneratorSettings never{.packageName = "Never",
                            .widthMin = 3,
                            .widthMax = 3,
                            .heightMin = 3,
                            .heightMax = 3,
                            .minBlockTile = 3,
                            .maxBlockTile = 3,
                            .blockCount = 3};
    EXPECT_FALSE(gen.GeneratorLevel(never, -1));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "10000 refused by the level test (not unique)"));
}

}  // namespace
}  // namespace zellora
