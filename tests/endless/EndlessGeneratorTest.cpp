/*
 * Checks that a code leads to one fixed level of the promised kind and difficulty. Codes, parsed
 * from text or built by CodeOf, go through GenerateEndless, which returns a level with its grade
 * and the number of seeds it tried, or an error. Levels are compared by LevelFingerprint, and the
 * solver judges them a second time through JudgeLevel and Grade. A generated level is then wrapped
 * by EndlessPackage, whose keys must come from the code.
 */
#include "endless/EndlessGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/board/Hex.h"
#include "core/board/PieceShape.h"
#include "endless/EndlessPackage.h"

namespace zellora {
namespace {

// Stamps the current version on the code; a test that needs another version changes the field
// afterwards.
EndlessCode CodeOf(EndlessMode mode, Difficulty difficulty, uint32_t seed) {
    return EndlessCode{kEndlessVersion, {mode, difficulty}, seed};
}

// Each code's level, by fingerprint. A change to the generator, its random source or its recipes
// that moves any of these has changed what players' codes make: move kEndlessVersion on instead
// and keep this version's behaviour behind it.
TEST(EndlessGeneratorTest, CodesMakeTheLevelsTheyAlwaysMade) {
    struct Case {
        const char* code;
        const char* fingerprint;
    };
    const Case cases[] = {
        {"3H6P-CAYB", "52e7b098727047f3"}, {"3S38-RFN3", "521f93fa01beaf54"},
        {"3H6P-CAZE", "7680ec1a3abb6770"}, {"3S38-RFP6", "a65eeb70f8e0e324"},
        {"3H6P-CB2R", "e4a69ac7ef211413"}, {"3S38-RFQ9", "4ea75563afc05e84"},
        {"3H6P-CB3U", "8dc4c4f5fec0d987"}, {"3S38-RFRC", "76bbc6e9af95b10d"},
        {"3H6P-CB4X", "84fb3bd99491ba1f"}, {"3S38-RFSF", "e254d60b70115244"},
        {"3H6P-CB52", "d60e16aaf037edc4"}, {"3S38-RFTJ", "88146f3fa72eaed0"},
        {"3H6P-CB65", "aeef4c02f27b73eb"}, {"3S38-RFUN", "b98471bf89b18371"},
        {"3H6P-CB78", "bcb398488efa52c7"}, {"3S38-RFVR", "f5bea92ef2f1ba22"},
        {"3H6P-CB8B", "96d08bf5934b26ff"}, {"3S38-RFWU", "c043a77383164cdd"},
        {"3H6P-CB9E", "0f3bb34b34a3a6d1"}, {"3S38-RFXX", "6b809d2404da2317"},
        {"3H6P-CBAH", "95ca454c94d75c3e"}, {"3S38-RFY2", "8bccbd964ba8878b"},
        {"3H6P-CBBM", "30592f92ce49772e"}, {"3S38-RFZ5", "b814f56994f10cc5"},
    };
    // The codes are kept as text and go through Parse, so a change in how codes are read shows up
    // here as well as a change in the generator.
    for (const Case& c : cases) {
        eng::Result<EndlessCode> code = EndlessCode::Parse(c.code);
        ASSERT_TRUE(code) << c.code << ": " << code.Error();
        eng::Result<EndlessLevel> made = GenerateEndless(*code);
        ASSERT_TRUE(made) << c.code << ": " << made.Error();
        EXPECT_EQ(LevelFingerprint(*made->level), c.fingerprint) << c.code;
    }
}

TEST(EndlessGeneratorTest, EveryKindMakesUniqueLevelsInOrderedBands) {
    constexpr int kSample = 30;
    for (int m = 0; m < kEndlessModes; ++m) {
        // Starts again for each mode, because the bands are ordered by difficulty within one mode
        // and not across modes. At -1 it lets the first band begin at grade 0. Both ends of a band
        // belong to it, so the next gradeLow must be strictly above the last gradeHigh.
        int32_t previousHigh = -1;
        for (int d = 0; d < kDifficulties; ++d) {
            const EndlessKind kind{static_cast<EndlessMode>(m), static_cast<Difficulty>(d)};
            const BandRecipe* recipe = RecipeOf(kEndlessVersion, kind);
            ASSERT_NE(recipe, nullptr);
            // The bands follow each other without overlapping, Easy lowest.
            EXPECT_GT(recipe->gradeLow, previousHigh) << kind.Index();
            previousHigh = recipe->gradeHigh;
            std::set<std::string> seen;
            int32_t lowest = 1 << 30, highest = -1;
            for (int i = 0; i < kSample; ++i) {
                // The seeds run from 1000 to 230651 in steps of 7919, so the 30 codes of a kind
                // are distinct and the same on each run.
                EndlessCode code =
                    CodeOf(kind.mode, kind.difficulty, 1000u + 7919u * static_cast<uint32_t>(i));
                eng::Result<EndlessLevel> made = GenerateEndless(code);
                ASSERT_TRUE(made) << code.Text() << ": " << made.Error();
                const Level& level = *made->level;
                // The solver's own verdict, asked again: one solution, within the band.
                LevelVerdict verdict = JudgeLevel(level, recipe->budget);
                EXPECT_TRUE(verdict.Unique()) << code.Text() << ": " << verdict.Summary();
                // The grade stored with the level must be the one worked out afresh from this
                // verdict, otherwise the band checks below would test a number that doesn't
                // describe the level.
                EXPECT_EQ(Grade(verdict, level), made->grade) << code.Text();
                EXPECT_GE(made->grade, recipe->gradeLow) << code.Text();
                EXPECT_LE(made->grade, recipe->gradeHigh) << code.Text();
                lowest = std::min(lowest, made->grade);
                highest = std::max(highest, made->grade);
                EXPECT_EQ(level.isFake, kind.mode == EndlessMode::Fake) << code.Text();
                EXPECT_EQ(level.isRotate, kind.mode == EndlessMode::Rotate) << code.Text();
                EXPECT_LE(level.blocks.size(), 18u) << code.Text();
                if (level.isFake) {
                    // The one filling leaves every decoy out: no decoy could stand in for a piece.
                    ASSERT_GE(level.fakeCount, 1) << code.Text();
                    // The pieces of the solution come first in blocks and the decoys after them:
                    // with 10 blocks and a SolutionCount of 8, the decoys are 8 and 9. A decoy
                    // with the shape of a piece could take its place and give a second filling.
                    // The fakeCount check above keeps a level without decoys from passing
                    // unnoticed.
                    for (int32_t f = level.SolutionCount(); f < static_cast<int32_t>(level.blocks.size());
                         ++f)
                        for (int32_t p = 0; p < level.SolutionCount(); ++p)
                            EXPECT_NE(ShapeOf(level.blocks[f], level.width),
                                      ShapeOf(level.blocks[p], level.width))
                                << code.Text() << " decoy " << f;
                }
                seen.insert(LevelFingerprint(level));
            }
            // Different codes, different levels.
            EXPECT_EQ(seen.size(), static_cast<size_t>(kSample)) << kind.Index();
            EXPECT_LE(lowest, highest);
        }
    }
}

TEST(EndlessGeneratorTest, ACodeWhoseSeedFailsMovesOnToTheSameNextSeed) {
    // Some codes of this kind walk past their own seed; each still makes one level, every time.
    int walked = 0;
    for (uint32_t seed = 0; seed < 40 && walked < 3; ++seed) {
        EndlessCode code = CodeOf(EndlessMode::Rotate, Difficulty::Medium, seed);
        eng::Result<EndlessLevel> first = GenerateEndless(code);
        ASSERT_TRUE(first) << first.Error();
        // seedsTried counts the code's own seed, so 1 means it didn't move on. If seed 5 reports
        // 3, it tried 5, 6 and 7, and the level belongs to seed 5 + 3 - 1 = 7. That seed, used
        // directly, must succeed at the first try.
        if (first->seedsTried == 1) continue;
        ++walked;
        eng::Result<EndlessLevel> again = GenerateEndless(code);
        ASSERT_TRUE(again);
        EXPECT_EQ(LevelFingerprint(*again->level), LevelFingerprint(*first->level));
        // The seed it moved to makes the same level as a code of its own.
        EndlessCode next = CodeOf(EndlessMode::Rotate, Difficulty::Medium, seed + first->seedsTried - 1);
        eng::Result<EndlessLevel> direct = GenerateEndless(next);
        ASSERT_TRUE(direct);
        EXPECT_EQ(direct->seedsTried, 1);
        EXPECT_EQ(LevelFingerprint(*direct->level), LevelFingerprint(*first->level));
    }
    // If no seed below 40 had moved on, the loop would have compared nothing and the test would
    // pass empty.
    EXPECT_GT(walked, 0);
}

TEST(EndlessGeneratorTest, AVersionWithoutRecipesMakesNothing) {
    EndlessCode code = CodeOf(EndlessMode::Normal, Difficulty::Easy, 3);
    // The code is built here and not parsed, so the refusal must come from GenerateEndless itself.
    // Its message differs from the one Parse gives for a later version.
    code.version = kEndlessVersion + 1;
    eng::Result<EndlessLevel> made = GenerateEndless(code);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.Error(), "This code names no puzzle (no puzzle version 2)");
}

TEST(EndlessGeneratorTest, ThePackageOfALevelIsKeyedByItsCode) {
    EndlessCode code = CodeOf(EndlessMode::Fake, Difficulty::Hard, 77);
    eng::Result<EndlessLevel> made = GenerateEndless(code);
    ASSERT_TRUE(made);
    // The package holds one level, at stage 0, under the same key as the package. Packaging must
    // leave the level's fingerprint as it was, while the title depends on the kind alone, not on
    // the seed.
    auto package = EndlessPackage(*made);
    EXPECT_EQ(package->key, "endless/" + code.Text());
    ASSERT_EQ(package->levels.size(), 1u);
    EXPECT_EQ(package->levels[0]->key, package->key);
    EXPECT_EQ(package->levels[0]->stage, 0);
    EXPECT_EQ(LevelFingerprint(*package->levels[0]), LevelFingerprint(*made->level));
    EXPECT_EQ(EndlessTitle(code.kind), "Fake - Hard");
}

}  // namespace
}  // namespace zellora
