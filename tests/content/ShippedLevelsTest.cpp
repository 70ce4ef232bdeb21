/*
 * Holds the levels under content/normal and content/daily against the generate lines of
 * content/generate.sh. The script is parsed into recipes grouped by package key, and the recipe at
 * position s of a package is compared with the level at position s, so the order of the script's
 * lines matters. The solver's verdict on a level gives its uniqueness and its difficulty; the
 * difficulty is compared along a package and, summed up, from one daily package to the next. Two
 * further tests check the set of packages and run the check command over the level files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "editor/BoardText.h"
#include "editor/EditGenerator.h"
#include "editor/GeneratorSettings.h"
#include "editor/LevelCommands.h"
#include "editor/solver/LevelVerdict.h"
#include "engine/ResultValue.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZELLORA_SOURCE_DIR) / "content";

// One generate line of content/generate.sh: the recipe a shipped level was made by.
struct Recipe {
    // The raw script line, kept so that a failure can show which line made the level.
    std::string line;
    // Options missing from the line keep these start values, and the level is then checked against
    // them.
    GeneratorSettings settings = EditorStartSettings();
    bool unique = false;
    // Path of the board file; empty when the line gives none, and then the size and hole ranges
    // apply instead.
    std::string board;
};

// "MIN:MAX", or one number for both.
void Range(const std::string& text, int32_t& low, int32_t& high) {
    // "6:9" gives 6 and 9. For "7" find returns npos, substr takes the whole text, and both ends
    // become 7.
    auto colon = text.find(':');
    low = std::stoi(text.substr(0, colon));
    high = colon == std::string::npos ? low : std::stoi(text.substr(colon + 1));
}

// Package key to its levels' recipes, in the order the script makes them.
std::map<std::string, std::vector<Recipe>> ReadRecipes() {
    std::map<std::string, std::vector<Recipe>> out;
    std::ifstream in(kContent / "generate.sh");
    EXPECT_TRUE(in) << "content/generate.sh";
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#' find returns npos and the whole line is kept.
        std::string command = line.substr(0, line.find('#'));
        std::istringstream words(command);
        std::vector<std::string> args;
        for (std::string w; words >> w;) {
            // Quotes are dropped, not interpreted: a quoted value with a space in it would still
            // be split into two words.
            std::erase(w, '"');
            // The 5 is the length of "$HERE", so "$HERE/x.txt" becomes the content folder followed
            // by "/x.txt".
            if (w.rfind("$HERE", 0) == 0) w = kContent.string() + w.substr(5);
            args.push_back(w);
        }
        if (args.size() < 2 || args[0] != "$TOOL" || args[1] != "generate") continue;
        Recipe r;
        r.line = line;
        std::string package;
        for (size_t i = 2; i < args.size(); ++i) {
            const std::string& a = args[i];
            // The two flags take no value, so they must be handled before the next word is
            // consumed.
            if (a == "--unique") {
                r.unique = true;
                continue;
            }
            if (a == "--rotate") {
                r.settings.isRotate = true;
                continue;
            }
            EXPECT_LT(i + 1, args.size()) << a << " without a value: " << line;
            // EXPECT_LT reports but does not stop, so this break keeps the read below inside args.
            if (i + 1 >= args.size()) break;
            const std::string& v = args[++i];
            GeneratorSettings& s = r.settings;
            if (a == "--package")
                package = v;
            else if (a == "--width")
                Range(v, s.widthMin, s.widthMax);
            else if (a == "--height")
                Range(v, s.heightMin, s.heightMax);
            else if (a == "--holes")
                Range(v, s.shapeMin, s.shapeMax);
            else if (a == "--tiles")
                Range(v, s.minBlockTile, s.maxBlockTile);
            else if (a == "--pieces")
                s.blockCount = std::stoi(v);
            else if (a == "--repeat")
                s.overlapBlockCount = std::stoi(v);
            else if (a == "--fake")
                s.isFake = true, s.fakeCount = std::stoi(v);
            else if (a == "--count")
                s.levelCount = std::stoi(v);
            else if (a == "--board")
                r.board = v;
            else
                EXPECT_TRUE(a == "--workdir" || a == "--seed") << "unknown option " << a << " in " << line;
        }
        // Levels and recipes are paired by position; a line making several levels would shift the
        // pairs after it.
        EXPECT_EQ(r.settings.levelCount, 1) << "one level per line: " << line;
        out[package].push_back(r);
    }
    return out;
}

PackageList Read(const char* folder) {
    return test::ValueOf(ReadPackageFolder((kContent / folder).string()));
}

// The generator's repeat test on the stored pieces, decoys included: a shape (as the player sees
// it, anywhere on the board) may come at most `repeat` + 1 times.
int MostRepeats(const Level& level) {
    // Of three pieces with two alike the counts reach 2 and 1, and the result is 2. A level
    // without pieces gives 0.
    std::map<PieceShape, int> shapes;
    int most = 0;
    for (const auto& cells : level.blocks)
        most = std::max(most, ++shapes[ShapeOf(cells, level.width)]);
    return most;
}

// Everything the level's recipe promises about it.
void ExpectRecipeKept(const Level& level, const Recipe& recipe) {
    const GeneratorSettings& s = recipe.settings;
    EXPECT_TRUE(recipe.unique) << "made without --unique";
    // The recipe's piece count leaves decoys out, hence SolutionCount() and not blocks.size().
    EXPECT_EQ(level.SolutionCount(), s.blockCount);
    EXPECT_EQ(level.isFake, s.isFake);
    // The stored count matters only with isFake set; otherwise both sides become 0.
    EXPECT_EQ(level.isFake ? level.fakeCount : 0, s.isFake ? s.fakeCount : 0);
    EXPECT_EQ(level.isRotate, s.isRotate);
    // Runs over the decoys too: they must keep the same size limits.
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        auto size = static_cast<int32_t>(level.blocks[i].size());
        EXPECT_TRUE(size >= s.minBlockTile && size <= s.maxBlockTile)
            << "piece " << i << " has " << size << " cells";
    }
    EXPECT_LE(MostRepeats(level), s.overlapBlockCount + 1) << "repeat limit " << s.overlapBlockCount;

    std::set<int> covered;
    // Solution pieces come first in blocks and decoys after them, so the first SolutionCount()
    // entries give the covered cells.
    for (int32_t i = 0; i < level.SolutionCount(); ++i)
        covered.insert(level.blocks[i].begin(), level.blocks[i].end());
    if (recipe.board.empty()) {
        EXPECT_TRUE(level.width >= s.widthMin && level.width <= s.widthMax) << "width " << level.width;
        EXPECT_TRUE(level.height >= s.heightMin && level.height <= s.heightMax) << "height " << level.height;
        // A 6 x 5 board with 27 covered cells has 3 holes.
        int32_t holes = level.width * level.height - static_cast<int32_t>(covered.size());
        EXPECT_TRUE(holes >= s.shapeMin && holes <= s.shapeMax) << holes << " holes";
        EXPECT_TRUE(level.fixblocks.empty());
        return;
    }
    std::ifstream in(recipe.board);
    std::stringstream text;
    text << in.rdbuf();
    eng::Result<IntGrid> parsed = ParseBoardText(text.str());
    ASSERT_TRUE(parsed) << recipe.board << ": " << parsed.Error();
    const IntGrid& board = *parsed;
    // The grid is indexed [x][y], so its outer size is the width.
    ASSERT_EQ(level.width, static_cast<int32_t>(board.size()));
    ASSERT_EQ(level.height, static_cast<int32_t>(board[0].size()));
    std::set<int> free, fixed;
    for (int32_t x = 0; x < level.width; ++x)
        for (int32_t y = 0; y < level.height; ++y) {
            // Cells are numbered row by row: on a board 5 wide, x 2 and y 1 is cell 7. Values
            // other than 0 and -2 go into neither set.
            if (board[x][y] == 0) free.insert(x + y * level.width);
            if (board[x][y] == -2) fixed.insert(x + y * level.width);
        }
    // Equality works both ways: an open cell left uncovered fails, and so does a piece on a cell
    // that is not open.
    EXPECT_EQ(covered, free) << "the board of " << recipe.board;
    EXPECT_EQ(std::set<int>(level.fixblocks.begin(), level.fixblocks.end()), fixed);
}

// Starts at zero, so that a package's first level has nothing to fall below; also used to sum up a
// package.
struct Difficulty {
    int64_t effort = 0;
    int32_t guesses = 0;
};

// Every shipped level: made by its line of generate.sh, keeping that recipe, with exactly one
// solution; difficulty never falls through a package.
TEST(ShippedLevelsTest, EveryLevelIsUniqueAndKeepsItsRecipe) {
    auto recipes = ReadRecipes();
    std::map<std::string, Difficulty> dailyTotals;
    for (const char* folder : {"normal", "daily"}) {
        for (const auto& p : Read(folder)) {
            SCOPED_TRACE(p->key);
            // A key the script does not mention gets an empty list here, which the size check
            // below reports.
            const auto& lines = recipes[p->key];
            ASSERT_EQ(lines.size(), p->levels.size()) << "generate lines for the levels";
            Difficulty before;
            for (size_t s = 0; s < p->levels.size(); ++s) {
                SCOPED_TRACE("level " + std::to_string(s) + ": " + lines[s].line);
                const Level& level = *p->levels[s];
                LevelVerdict v = JudgeLevel(level);
                ASSERT_TRUE(v.Unique()) << v.Summary();
                ExpectRecipeKept(level, lines[s]);
                EXPECT_GE(v.effort, before.effort) << "effort falls";
                EXPECT_GE(v.guesses, before.guesses) << "guesses fall";
                before = {v.effort, v.guesses};
                dailyTotals[p->key].effort += v.effort;
                dailyTotals[p->key].guesses += v.guesses;
            }
        }
    }

    // Day d + 1 is not easier than day d. The calendar's weeks start on any day of the month, so
    // this holds over the whole month.
    auto daily = Read("daily");
    ASSERT_EQ(daily.size(), 31u);
    // Index d is day d + 1, so the first comparison is day 2 against day 1.
    for (size_t d = 1; d < daily.size(); ++d) {
        const Difficulty& a = dailyTotals[daily[d - 1]->key];
        const Difficulty& b = dailyTotals[daily[d]->key];
        EXPECT_GE(b.effort, a.effort) << "day " << d + 1;
        EXPECT_GE(b.guesses, a.guesses) << "day " << d + 1;
    }
}

TEST(ShippedLevelsTest, PackagesOfEachModeWithNames) {
    std::map<std::string, int> modes;
    std::set<std::string> names;
    for (const auto& p : Read("normal")) {
        SCOPED_TRACE(p->key);
        EXPECT_FALSE(p->name.empty());
        EXPECT_FALSE(p->desc.empty());
        // insert().second is false when the name is already in the set.
        EXPECT_TRUE(names.insert(p->name).second) << "two packages named " << p->name;
        ASSERT_EQ(p->levels.size(), 20u);
        const Level& first = *p->levels.front();
        for (const auto& level : p->levels) {
            EXPECT_EQ(level->isFake, first.isFake);
            EXPECT_EQ(level->isRotate, first.isRotate);
        }
        // Fake is asked first, so a package with both flags counts as Fake.
        ++modes[first.isFake ? "Fake" : first.isRotate ? "Rotate" : "Normal"];
    }
    EXPECT_GE(modes["Normal"], 12);
    EXPECT_GE(modes["Fake"], 6);
    EXPECT_GE(modes["Rotate"], 6);

    auto daily = Read("daily");
    EXPECT_EQ(daily.size(), 31u);
    for (const auto& p : daily) {
        EXPECT_FALSE(p->name.empty());
        EXPECT_EQ(p->levels.size(), 3u) << p->key;
    }
}

TEST(ShippedLevelsTest, EveryLevelPassesCheck) {
    std::vector<std::string> files = {"--unique"};
    for (const char* folder : {"normal", "daily"})
        for (const auto& e : fs::directory_iterator(kContent / folder / "Assets/LevelData/Level"))
            if (e.path().extension() == ".txt") files.push_back(e.path().string());
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck(files, CatalogueCodec{}, out, err), 0) << err.str() << out.str();
    // The leading comma matters: without it "10 with problems" would match as well.
    EXPECT_NE(out.str().find(", 0 with problems, 0 not unique"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace zellora
