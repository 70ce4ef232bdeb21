/*
 * Checks the seeded random source and the short codes that name endless puzzles. A version, a
 * mode, a difficulty and a seed become text through Text, and Parse must turn that text back into
 * an equal code or refuse it with an exact message. DailyCode must give the same code for the same
 * date. The tests share no state, so their order doesn't matter.
 */
#include "endless/EndlessCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "endless/SeededRandom.h"

namespace zellora {
namespace {

// Range is half-open: low can come up and high can't, so {5, 12} must give 5 to 11. The fixed seed
// makes a failure repeat exactly.
TEST(SeededRandomTest, RangesStayInsideAndReachBothEnds) {
    struct Case {
        int32_t low, high;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {0, 6}, {-3, 4}, {5, 12}, {0, 1'000'000}};
    SeededRandom rng(7);
    for (const Case& c : cases) {
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 20000; ++i) {
            int32_t v = rng.Range(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LT(v, c.high);
            sawLow = sawLow || v == c.low;
            sawHigh = sawHigh || v == c.high - 1;
        }
        // 20000 draws over at most 7 values all but certainly reach both ends. The span of
        // 1'000'000 is checked for its bounds alone, since that many draws would usually miss a
        // given value.
        if (c.high - c.low <= 12) {
            EXPECT_TRUE(sawLow && sawHigh) << c.low << ".." << c.high;
        }
    }
    // An empty span gives its low end and draws nothing.
    EXPECT_EQ(rng.Range(4, 4), 4);
    EXPECT_EQ(rng.Range(4, 1), 4);
}

// Both vectors start equal and both generators use seed 99, so the results may not differ. Sorting
// a copy then shows that no element was lost or doubled.
TEST(SeededRandomTest, ShuffleIsAPermutationAndTheSameForTheSameSeed) {
    std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, b = a;
    SeededRandom one(99), two(99);
    one.Shuffle(a);
    two.Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(EndlessCodeTest, CodesReadBackWhateverTheCaseAndSeparators) {
    // The seeds include both ends of the range, 0 and kSeedCount - 1. 31 * 31 * 31 is 29791, in
    // base 31 a 1 followed by three zeros.
    const EndlessCode codes[] = {
        {kEndlessVersion, {EndlessMode::Normal, Difficulty::Easy}, 0},
        {kEndlessVersion, {EndlessMode::Fake, Difficulty::Hard}, 123456},
        {kEndlessVersion, {EndlessMode::Rotate, Difficulty::Expert}, EndlessCode::kSeedCount - 1},
        {kEndlessVersion, {EndlessMode::Normal, Difficulty::Medium}, 31 * 31 * 31},
    };
    for (const EndlessCode& code : codes) {
        std::string text = code.Text();
        ASSERT_EQ(text.size(), 9u) << text;
        EXPECT_EQ(text[4], '-');
        for (char c : std::string("0O1IL")) EXPECT_EQ(text.find(c), std::string::npos) << text;
        std::string lower, spaced;
        for (char c : text) {
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            // The dash is dropped and a space follows each character, so AB-C would become "A B C
            // " and Parse must also skip the space at the end.
            if (c != '-') spaced += std::string(1, c) + " ";
        }
        for (const std::string& typed : {text, lower, spaced}) {
            eng::Result<EndlessCode> back = EndlessCode::Parse(typed);
            ASSERT_TRUE(back) << typed << ": " << back.Error();
            EXPECT_EQ(*back, code) << typed;
        }
    }
}

TEST(EndlessCodeTest, BadCodesAreRefusedSayingWhich) {
    const std::string good =
        EndlessCode{kEndlessVersion, {EndlessMode::Fake, Difficulty::Medium}, 4242}.Text();
    // One character changed: the next in the alphabet, never the same.
    std::string typo = good;
    size_t at = EndlessCode::kAlphabet.find(typo[2]);
    typo[2] = EndlessCode::kAlphabet[(at + 1) % EndlessCode::kBase];
    // Text gives these codes a matching check character, so Parse gets past the typo test and must
    // refuse them for their version or kind.
    EndlessCode later{kEndlessVersion + 1, {EndlessMode::Normal, Difficulty::Easy}, 5};
    EndlessCode unversioned{0, {EndlessMode::Normal, Difficulty::Easy}, 5};
    // Kinds 12 to 15 have room in a code but name nothing.
    EndlessCode noKind{kEndlessVersion, EndlessKind::FromIndex(13), 5};
    struct Case {
        std::string text, message;
    };
    // When several things are wrong, the message shows which test comes first: "hello world" has
    // 10 letters, yet the l is named and not the length. Separators don't count towards the 8
    // characters, and a newline isn't echoed as # is.
    const Case cases[] = {
        {"", "No code entered"},
        {"  - ", "No code entered"},
        {typo, "This code has a typo: its check character does not match"},
        {later.Text(),
         "This code is from a later version of the game (puzzle version 2); update the game to play it"},
        {unversioned.Text(), "This code names no puzzle"},
        {noKind.Text(), "This code names no puzzle"},
        {"hello world", "Not a code: codes have no \"l\" (they leave out 0, O, 1, I and L)"},
        {"ABCD-EFG", "Not a code: a code has 8 characters, this has 7"},
        {good + "X", "Not a code: a code has 8 characters, this has 9"},
        {"3K7M#Q2X", "Not a code: \"#\" is not in any code"},
        {"3K7M\nQ2X", "Not a code: a character is not in any code"},
    };
    for (const Case& c : cases) {
        eng::Result<EndlessCode> code = EndlessCode::Parse(c.text);
        ASSERT_FALSE(code) << c.text;
        EXPECT_EQ(code.Error(), c.message) << c.text;
    }
}

TEST(EndlessCodeTest, EveryOneCharacterTypoAndNeighbourSwapIsCaught) {
    const std::string good =
        EndlessCode{kEndlessVersion, {EndlessMode::Rotate, Difficulty::Hard}, 987654}.Text();
    std::string plain;
    for (char c : good)
        if (c != '-') plain.push_back(c);
    for (size_t i = 0; i < plain.size(); ++i) {
        for (char c : EndlessCode::kAlphabet) {
            if (c == plain[i]) continue;
            std::string typo = plain;
            typo[i] = c;
            EXPECT_FALSE(EndlessCode::Parse(typo)) << typo;
        }
        // Swapping two equal characters gives back the good code, which Parse must accept, so such
        // pairs are skipped. The size test keeps i + 1 inside the string.
        if (i + 1 < plain.size() && plain[i] != plain[i + 1]) {
            std::string swapped = plain;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(EndlessCode::Parse(swapped)) << swapped;
        }
    }
}

TEST(EndlessCodeTest, ModeAndDifficultyNamesInAnyCase) {
    EXPECT_EQ(ModeNamed("ROTATE"), EndlessMode::Rotate);
    EXPECT_EQ(ModeNamed("fake"), EndlessMode::Fake);
    EXPECT_EQ(ModeNamed("daily"), std::nullopt);
    EXPECT_EQ(DifficultyNamed("Expert"), Difficulty::Expert);
    EXPECT_EQ(DifficultyNamed(""), std::nullopt);
}

TEST(EndlessCodeTest, ThePuzzleOfTheDayFollowsTheDate) {
    EndlessCode today = DailyCode(2027, 1, 3);
    EXPECT_EQ(today, DailyCode(2027, 1, 3));
    // Fixed: every build and platform gives this code on this day.
    EXPECT_EQ(today.Text(), "3U46-KWCQ");
    EXPECT_EQ(today.kind.difficulty, Difficulty::Medium);
    // The modes go round with the days, across a month's and a year's end.
    const int dates[][3] = {{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1},
                            {2027, 1, 2},   {2027, 2, 28},  {2027, 3, 1}};
    for (size_t i = 0; i + 1 < std::size(dates); ++i) {
        EndlessCode a = DailyCode(dates[i][0], dates[i][1], dates[i][2]);
        EndlessCode b = DailyCode(dates[i + 1][0], dates[i + 1][1], dates[i + 1][2]);
        EXPECT_NE(a.seed, b.seed);
        // Pair 3 runs from 2 January to 28 February, 57 days, a multiple of the three modes, so
        // the mode comes round to the same one instead of the next. The other pairs are one day
        // apart, 2027 being no leap year. The seeds must differ in all the pairs.
        if (i != 3) {
            EXPECT_EQ((static_cast<int>(a.kind.mode) + 1) % kEndlessModes, static_cast<int>(b.kind.mode))
                << i;
        }
    }
}

}  // namespace
}  // namespace zellora
