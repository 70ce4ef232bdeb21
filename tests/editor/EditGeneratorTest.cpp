#include "editor/EditGenerator.h"

#include <gtest/gtest.h>

#include "WorkFolderFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "editor/PackageText.h"
#include "editor/solver/LevelCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

class GeneratorFixture : public WorkFolderFixture {
protected:
    Package Read(const std::string& name) {
        Package p;
        std::string error;
        EXPECT_TRUE(ReadPackageFile(gen.PackagePath(name), p, error)) << error;
        return p;
    }
};

struct Settings {
    const char* name;
    uint32_t seed;
    int32_t count, wMin, wMax, hMin, hMax, tMin, tMax, sMin, sMax, pieces, overlap;
    bool fake;
    int32_t fakes;
    bool rotate;
    IntGrid custom;
};

// A drawn board of 6 x 4 with two fixed cells and the top corners cut off.
IntGrid DrawnBoard() {
    IntGrid b(6, std::vector<int32_t>(4, 0));
    b[0][3] = -1;
    b[5][3] = -1;
    b[2][1] = -2;
    b[3][2] = -2;
    return b;
}

TEST_F(GeneratorFixture, EveryLevelKeepsTheGeneratorsGuarantees) {
    std::vector<Settings> table = {
        {"plain rectangle", 11, 6, 5, 5, 5, 5, 4, 6, 0, 0, 5, 999, false, 0, false, {}},
        {"editor start values", 12, 6, 3, 9, 3, 6, 3, 9, 0, 10, 4, 1, false, 0, false, {}},
        {"holes, unique shapes", 13, 6, 6, 7, 5, 6, 3, 5, 2, 4, 8, 0, false, 0, false, {}},
        {"decoys", 14, 6, 5, 6, 4, 5, 3, 5, 0, 2, 5, 1, true, 3, false, {}},
        {"rotate span", 15, 6, 6, 8, 6, 8, 4, 7, 0, 3, 8, 1, false, 0, true, {}},
        {"drawn board", 16, 6, 0, 0, 0, 0, 3, 5, 0, 0, 5, 999, false, 0, false, DrawnBoard()},
    };
    for (const auto& s : table) {
        SCOPED_TRACE(s.name);
        eng::Random::InitState(s.seed);
        std::string name = std::string("Pkg") + std::to_string(s.seed);
        ASSERT_TRUE(gen.GeneratorLevel(name, s.count, s.wMin, s.wMax, s.hMin, s.hMax, s.tMin, s.tMax, s.sMin,
                                       s.sMax, s.pieces, s.overlap, s.fake, s.fakes, s.rotate, !s.custom.empty(),
                                       s.custom, -1));
        Package package = Read(name);
        ASSERT_EQ(package.levels.size(), static_cast<size_t>(s.count));
        for (const auto& level : package.levels) {
            LevelReport report = CheckLevel(*level, 1);
            ASSERT_TRUE(report.problems.empty()) << report.problems[0];
            EXPECT_GE(report.solve.solutions, 1);
            ASSERT_EQ(level->blocks.size(), static_cast<size_t>(s.pieces + (s.fake ? s.fakes : 0)));
            // Every cell of the board that is not a hole or fixed is covered.
            if (s.custom.empty()) {
                EXPECT_GE(level->width, s.wMin);
                EXPECT_LE(level->width, s.wMax);
                EXPECT_GE(level->height, s.hMin);
                EXPECT_LE(level->height, s.hMax);
                EXPECT_GE(report.cells, level->width * level->height - s.sMax);
                EXPECT_LE(report.cells, level->width * level->height - s.sMin);
                EXPECT_TRUE(level->fixblocks.empty());
            } else {
                EXPECT_EQ(report.cells, 20);
                EXPECT_EQ(level->fixblocks, (ByteArray{8, 15}));
            }
            std::map<ByteArray, int> shapes;
            for (size_t i = 0; i < level->blocks.size(); ++i) {
                const ByteArray& cells = level->blocks[i];
                EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
                auto size = static_cast<int32_t>(cells.size());
                EXPECT_GE(size, s.tMin);
                EXPECT_LE(size, s.tMax);
                ByteArray signature;
                for (uint8_t c : cells) signature.push_back(static_cast<uint8_t>(c - cells[0]));
                ++shapes[signature];
                if (s.rotate) {
                    int minX = 99, maxX = -1, minY = 99, maxY = -1;
                    for (uint8_t c : cells) {
                        minX = std::min(minX, c % level->width);
                        maxX = std::max(maxX, c % level->width);
                        minY = std::min(minY, c / level->width);
                        maxY = std::max(maxY, c / level->width);
                    }
                    EXPECT_LE(maxX - minX, 3);
                    EXPECT_LE(maxY - minY, 3);
                }
            }
            for (const auto& [shape, n] : shapes) EXPECT_LE(n, s.overlap + 1);
            EXPECT_EQ(level->isFake, s.fake);
            EXPECT_EQ(level->isRotate, s.rotate);
            EXPECT_EQ(level->rotateIndex.size(), s.rotate ? level->blocks.size() : 0u);
        }
    }
}

TEST_F(GeneratorFixture, SizePlanFillsTheBoardExactly) {
    eng::Random::InitState(3);
    ASSERT_TRUE(gen.GeneratorLevel("Plan", 1, 4, 4, 3, 3, 4, 4, 0, 0, 3, 999, false, 0, false, false, {}, -1));
    EXPECT_EQ(gen.blockCountGroup, (std::vector<int32_t>{4, 4, 4}));
    for (uint32_t seed = 0; seed < 50; ++seed) {
        eng::Random::InitState(seed);
        gen.blockCount = 5;
        gen.minBlockTile = 2;
        gen.maxBlockTile = 7;
        gen.totalBoardCount = 23;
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
        gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
        bool ok = gen.GeneratorBlock(1, 1);
        EXPECT_EQ(ok, gen.copyBoard[0][1] != 1) << seed;
    }
    // Two separate regions allow two but not three: a pair in a column of five must take an end.
    gen.height = 7;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        gen.board = IntGrid{{0, 0, 0, 0, 0, -1, 0}};
        gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
        ASSERT_EQ(gen.vacancyPermitCount, 2);
        // The smallest region (the lone top cell) is taken first.
        ASSERT_TRUE(gen.GeneratorBlock(1, 1));
        gen.board = gen.copyBoard;
        gen.vacancyPermitCount = 1;
        if (gen.GeneratorBlock(2, 2)) {
            const auto& c = gen.copyBoard[0];
            EXPECT_TRUE((c[0] == 2 && c[1] == 2) || (c[3] == 2 && c[4] == 2)) << seed;
        }
    }
}

TEST_F(GeneratorFixture, StartCellComesFromTheFirstOfEqualSmallestRegions) {
    gen.width = 3;
    gen.height = 3;
    IntGrid b{{0, -1, 0}, {-1, -1, -1}, {0, -1, 0}};
    auto regions = gen.VacancyGroup(b);
    ASSERT_EQ(regions.size(), 4u);
    for (uint32_t seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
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
            gen.isRotate = rotate;
            eng::Random::InitState(seed);
            gen.board = IntGrid{{0, 0, 0, 0, 0}};
            gen.vacancyPermitCount = static_cast<int32_t>(gen.VacancyGroup(gen.board).size());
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
    EXPECT_GT(grown, 0);
}

TEST_F(GeneratorFixture, RepeatedShapes) {
    gen.width = 8;
    ByteLists pieces{{3, 4, 12}, {5, 6, 14}};
    gen.overlapBlockCount = 0;
    EXPECT_TRUE(gen.IsTwoEqualsBlock(&pieces));
    gen.overlapBlockCount = 1;
    EXPECT_FALSE(gen.IsTwoEqualsBlock(&pieces));
}

TEST_F(GeneratorFixture, DecoysHaveAllowedSizesAndFitTheGrid) {
    gen.width = 2;
    gen.height = 2;
    eng::Random::InitState(5);
    // Larger than the 4-cell grid: the decoy takes the whole grid and the call ends.
    gen.minBlockTile = gen.maxBlockTile = 9;
    IntGrid decoy = gen.MakeFakeBlock();
    int cells = 0;
    for (const auto& col : decoy)
        for (int v : col) cells += v;
    EXPECT_EQ(cells, 4);
    gen.minBlockTile = gen.maxBlockTile = 1;
    gen.width = gen.height = 5;
    decoy = gen.MakeFakeBlock();
    cells = 0;
    for (const auto& col : decoy)
        for (int v : col) cells += v;
    EXPECT_EQ(cells, 1);
}

TEST_F(GeneratorFixture, RefusedSettingsWriteNothing) {
    IntGrid eleven(11, std::vector<int32_t>(1, 0));
    struct Case {
        const char* name;
        std::string package;
        int32_t wMax, tMin, tMax, sMin, sMax, pieces;
        bool fake;
        int32_t fakes;
        const IntGrid* custom;
        const char* error;
    };
    std::vector<Case> cases = {
        {"negative decoys", "P", 5, 3, 5, 0, 0, 4, true, -1, nullptr, "fakeCount 0"},
        {"no name", "", 5, 3, 5, 0, 0, 4, false, 0, nullptr, "Fill PackageName"},
        {"drawn board too small for the pieces", "P", 5, 3, 5, 0, 0, 2, false, 0, &eleven, "Not Invalide"},
        {"no pieces", "P", 5, 3, 5, 0, 0, 0, false, 0, nullptr, "blockCount 0 is below 1"},
        {"empty pieces", "P", 5, 0, 5, 0, 0, 4, false, 0, nullptr, "minBlockTile 0 is below 1"},
        {"min above max", "P", 5, 6, 5, 0, 0, 4, false, 0, nullptr, "minBlockTile 6 is above maxBlockTile 5"},
        {"holes min above max", "P", 5, 3, 5, 3, 2, 4, false, 0, nullptr, "shapeMin is above shapeMax"},
        {"too many pieces", "P", 5, 1, 2, 0, 0, 16, true, 3, nullptr, "19 pieces in all"},
        {"too many cells", "P", 26, 3, 5, 0, 0, 4, false, 0, nullptr, "more than 256 cells"},
        {"path in the name", "../evil", 5, 3, 5, 0, 0, 4, false, 0, nullptr, "is not a file name"},
        {"folder in the name", "a/b", 5, 3, 5, 0, 0, 4, false, 0, nullptr, "is not a file name"},
    };
    for (const auto& c : cases) {
        eng::LogCapture log;
        bool ok = gen.GeneratorLevel(c.package, 1, 5, c.wMax, 10, 10, c.tMin, c.tMax, c.sMin, c.sMax, c.pieces, 999,
                                     c.fake, c.fakes, false, c.custom != nullptr, c.custom ? *c.custom : IntGrid{},
                                     -1);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error)) << c.name;
        EXPECT_TRUE(fs::is_empty(dir / "Assets/LevelData/Level")) << c.name;
    }
    EXPECT_FALSE(fs::exists(dir / "Assets/LevelData/evil.txt"));
}

TEST_F(GeneratorFixture, HopelessRunStopsOnTheFailCounterAndStillWrites) {
    eng::LogCapture log;
    // Five pieces of at most 2 cells can never fill a 5 x 5 board.
    EXPECT_FALSE(gen.GeneratorLevel("Hopeless", 2, 5, 5, 5, 5, 1, 2, 0, 0, 5, 999, false, 0, false, false, {}, -1));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "fail count > 100"));
    EXPECT_TRUE(Read("Hopeless").levels.empty());
}

}  // namespace
}  // namespace zellora
