/*
 * Pins how colour tags in a text become coloured runs, how they are stripped and how they stay out
 * of measured sizes. The parser is compared with whole expected results, so line breaks, run
 * borders and colours must all match. Markup that does not form a valid colour tag is expected
 * back as plain text. Sizes come from the estimating metrics, which need no font and so give exact
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/media/RichText.h"
#include "engine/media/TextMetrics.h"

using media::Color;
using media::ParseRichText;
using media::RichLine;
using media::TextRun;

namespace {
const Color kFake = Color::Hex(0xFFBB39);
const Color kRotate = Color::Hex(0xFF7ADA);

struct Case {
    const char* name;
    const char* text;
    std::vector<RichLine> expected;
};
}  // namespace

TEST(RichText, ParsesColourTagsIntoRunsPerLine) {
    // The braces nest as lines, then runs, then a run's text and colour; nullopt means no tag
    // coloured the run. A lone line break therefore expects two lines without runs.
    const std::vector<Case> cases = {
        {"plain", "Normal", {{{"Normal", std::nullopt}}}},
        {"mode label", "<color=#FFBB39>Fake</color>", {{{"Fake", kFake}}}},
        {"runs around a tag",
         "a <color=#FF7ADA>Rotate</color> b",
         {{{"a ", std::nullopt}, {"Rotate", kRotate}, {" b", std::nullopt}}}},
        {"nested tags return to the outer colour",
         "<color=#FFBB39>x<color=#FF7ADA>y</color>z</color>",
         {{{"x", kFake}, {"y", kRotate}, {"z", kFake}}}},
        {"a colour runs on over a line break",
         "<color=#FFBB39>one\ntwo</color>",
         {{{"one", kFake}}, {{"two", kFake}}}},
        {"unclosed tag colours to the end", "<color=#FF7ADA>open", {{{"open", kRotate}}}},
        {"stray closing tag stays visible", "a</color>b", {{{"a</color>b", std::nullopt}}}},
        {"bad hex stays visible", "<color=#GG0000>x</color>", {{{"<color=#GG0000>x</color>", std::nullopt}}}},
        {"no closing bracket", "<color=#FF0000 x", {{{"<color=#FF0000 x", std::nullopt}}}},
        {"other tags stay visible", "<b>x</b>", {{{"<b>x</b>", std::nullopt}}}},
        {"named colour and the log line's spacing",
         "<color=red> Not Found SpriteName : star</color>",
         {{{" Not Found SpriteName : star", Color(255, 0, 0)}}}},
        {"alpha and quotes", "<color=\"#11223380\">q</color>", {{{"q", Color(0x11, 0x22, 0x33, 0x80)}}}},
        {"empty text and empty lines", "\n", {{}, {}}},
        {"same colour merges", "<color=#FFBB39>a</color><color=#FFBB39>b</color>", {{{"ab", kFake}}}},
        {"UTF-8 passes through",
         "\xC3\xA9t\xC3\xA9 \xE2\x98\x85",
         {{{"\xC3\xA9t\xC3\xA9 \xE2\x98\x85", std::nullopt}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.expected) << c.name;
}

TEST(RichText, StripKeepsTextAndLineBreaks) {
    EXPECT_EQ(media::StripRichText("Normal <color=#FFBB39>Fake</color>\n<color=#FF7ADA>Rotate</color>"),
              "Normal Fake\nRotate");
    // Angle brackets that form no tag are text and must survive stripping.
    EXPECT_EQ(media::StripRichText("5 < 6 > 4"), "5 < 6 > 4");
}

TEST(RichText, EstimatedSizeCountsCodePointsAndLines) {
    media::ApproxTextMetrics approx;
    media::TextStyle style;
    // At size 10 a code point is 6 wide, the factor in the widths below.
    style.size = 10;
    // Two-byte and three-byte characters count once each; tags do not count.
    media::TextSize one = approx.Measure("\xC3\xA9<color=#FF0000>\xE2\x98\x85</color>", style);
    media::TextSize two = approx.Measure("ab\nabcd", style);
    EXPECT_FLOAT_EQ(one.width, 2 * 6.0f);
    // The longest line sets the width: "abcd" gives 24, whatever "ab" takes.
    EXPECT_FLOAT_EQ(two.width, 4 * 6.0f);
    EXPECT_FLOAT_EQ(two.height, 2 * one.height);
    // Wrapped as the fonts wrap: at spaces, a word longer than a line broken where it is full.
    struct Case {
        const char* text;
        float wrapWidth;
        int longest, lines;
    };
    // A wrap width of 0 means no wrapping. "ab abcd" is 7 code points, 42 wide: it just fits in
    // 42, while 41 breaks it into "ab" and "abcd", and the space at the break adds no width. At 24
    // a line holds 4, so "abcdefghij" becomes 4, 4 and 2.
    const Case wrapped[] = {
        {"ab abcd", 0, 7, 1},        {"ab abcd", 42, 7, 1},
        {"ab abcd", 41, 4, 2},       {"ab abcd ab", 30, 4, 3},
        {"abcdefghij", 24, 4, 3},    {"ab abcdefghij", 24, 4, 4},
        {"ab\nabcd efgh", 30, 4, 3}, {"<color=red>ab abcd</color>", 41, 4, 2},
    };
    for (const Case& c : wrapped) {
        SCOPED_TRACE(c.text);
        style.wrapWidth = c.wrapWidth;
        media::TextSize s = approx.Measure(c.text, style);
        EXPECT_FLOAT_EQ(s.width, static_cast<float>(c.longest) * 6.0f);
        EXPECT_FLOAT_EQ(s.height, static_cast<float>(c.lines) * one.height);
    }
}
