#include "screens/ScreenWidgets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/RichText.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/UIFactory.h"
#include "ui/UiFixture.h"

namespace {

// The estimate, counting what it is asked: every measurement and the code points it reads.
class CountingMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        ++calls;
        measured += text.size();
        return estimate.Measure(text, style);
    }
    mutable size_t calls = 0;
    mutable size_t measured = 0;
    media::ApproxTextMetrics estimate;
};

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string Repeat(std::string_view part, size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) out += part;
    return out;
}

class FitTest : public uitest::UiTest {
protected:
    // At size 10 the estimate gives every code point 6 units: a 63-unit line holds 10 of them.
    eng::Text* Label(float width, float fontSize = 10) {
        return eng::UIFactory::CreateText("Label", nullptr, "", {width, 40}, fontSize);
    }
    float Width(const eng::Text& t, std::string_view s) const {
        media::TextStyle style;
        style.size = t.fontSize;
        style.bold = t.bold;
        style.rich = t.richText;
        return media::ApproxTextMetrics().Measure(s, style).width;
    }
    bool Fits(const eng::Text& t, std::string_view s) const {
        return Width(t, s) <= t.GetRectTransform()->Size().x;
    }
    // A cut one-line text is the longest that fits: the next code point that is not a space, kept
    // too, makes it too wide.
    void ExpectLongestCut(const eng::Text& t, const std::string& value) {
        const std::string& shown = t.text;
        ASSERT_GE(shown.size(), 3u);
        ASSERT_EQ(shown.substr(shown.size() - 3), "...");
        EXPECT_TRUE(Fits(t, shown));
        std::string plain = media::StripRichText(value);
        std::string kept = shown.substr(0, shown.size() - 3);
        ASSERT_EQ(plain.compare(0, kept.size(), kept), 0) << "the cut keeps the text's beginning";
        size_t next = plain.find_first_not_of(' ', kept.size());
        ASSERT_NE(next, std::string::npos);
        size_t end = next + 1;
        while (end < plain.size() && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) ++end;
        EXPECT_FALSE(Fits(t, plain.substr(0, end) + "...")) << "a longer cut fits too: " << shown;
    }
};

TEST_F(FitTest, DescriptionsWrapIntoTheirLinesAndOnlyWhatIsLeftOverIsCut) {
    struct Case {
        const char* name;
        std::string value;
        int lines;
        std::string shown;
    };
    const std::vector<Case> cases = {
        // 17 code points: more than four fifths of two lines, yet two lines hold them.
        {"fits though longer than most of its lines", "aaaa bbbb cccc dd", 2, "aaaa bbbb cccc dd"},
        {"two full lines", "aaaaaaaaaa bbbbbbbbbb", 2, "aaaaaaaaaa bbbbbbbbbb"},
        {"one line", "short", 2, "short"},
        {"empty", "", 2, ""},
        {"trailing blanks do not count as more", "aaaa bbbb cccc dd  \n", 2, "aaaa bbbb cccc dd  \n"},
        {"colours are kept when it fits", "<color=#FF0000>red</color> and more", 2,
         "<color=#FF0000>red</color> and more"},
        {"cut at a space on the last line", "aaaa bbbb cccc dddd eeee", 2, "aaaa bbbb\ncccc..."},
        {"the last line keeps its words when the ellipsis fits", "aaaa bbbb ccc eeeeeeeee", 2,
         "aaaa bbbb\nccc..."},
        {"a word wider than a line is split", "abcdefghijklmnop", 2, "abcdefghij\nklmnop"},
        {"a word wider than two lines is split, then cut", "abcdefghijklmnopqrstuvwxyz", 2,
         "abcdefghij\nklmnopq..."},
        {"line breaks in the text start lines", "one\ntwo\nthree", 2, "one\ntwo..."},
        {"three lines", "aaaa bbbb cccc dddd eeee ffff gggg", 3, "aaaa bbbb\ncccc dddd\neeee..."},
        {"whole code points",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 "
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         2, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9..."},
        {"colours go with a cut", "<color=#FF0000>aaaa bbbb</color> cccc dddd eeee", 2, "aaaa bbbb\ncccc..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Text* t = Label(63);
        zellora::ui::FitLines(t, c.value, c.lines);
        EXPECT_EQ(t->text, c.shown);
        EXPECT_TRUE(t->wrap);
        // What is drawn needs no more lines than it has (a changed text is laid out line by line).
        if (t->text != c.value) {
            std::vector<std::string> lines = Lines(t->text);
            EXPECT_LE(lines.size(), static_cast<size_t>(c.lines));
            for (const std::string& line : lines) EXPECT_TRUE(Fits(*t, line)) << line;
        }
    }
}

TEST_F(FitTest, OneLineTextsAreCutToTheLongestThatFits) {
    struct Case {
        const char* name;
        std::string value;
        float width;
    };
    const std::vector<Case> cases = {
        {"letters", Repeat("W", 40), 63},
        {"words", "A Package With A Really Very Long Name 12", 100},
        {"two-byte code points", Repeat("\xC3\xA9", 30), 63},
        {"three-byte code points", Repeat("\xE2\x82\xAC", 30), 90},
        {"colour tags", "<color=#FFBB39>" + Repeat("F", 30) + "</color>", 63},
        {"one code point over", Repeat("x", 11), 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Text* t = Label(c.width);
        zellora::ui::FitText(t, c.value, 10, 10);
        ExpectLongestCut(*t, c.value);
    }
    // A text that fits is left alone, at the largest size that fits.
    eng::Text* t = Label(63);
    zellora::ui::FitText(t, Repeat("x", 10), 20, 5);
    EXPECT_EQ(t->text, Repeat("x", 10));
    EXPECT_TRUE(Fits(*t, t->text));
    EXPECT_LT(t->fontSize, 20);
    EXPECT_GT(t->fontSize, 9.5f);
}

// Fonts narrower than the estimate: 4 units a code point at size 10.
class NarrowMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        media::TextSize wide = media::ApproxTextMetrics().Measure(text, style);
        return {wide.width * 4 / 6, wide.height};
    }
};

// In the game the lines are measured with the fonts the frames are drawn with, so a description
// that the estimate would cut is shown whole when the drawn text has room for it.
TEST_F(FitTest, LinesAreMeasuredWithTheFontsTheFramesAreDrawnWith) {
    NarrowMetrics narrow;
    const std::string value = "aaaa bbbb cccc dddd eeee";
    eng::Text* t = Label(63);
    zellora::ui::FitLines(t, value, 2);
    EXPECT_EQ(t->text, "aaaa bbbb\ncccc...") << "headless, by the estimate";
    platform.drawnText = &narrow;
    zellora::ui::FitLines(t, value, 2);
    EXPECT_EQ(t->text, value);
    zellora::ui::FitLines(t, value + " ffff gggg hhhh", 2);
    EXPECT_EQ(t->text, "aaaa bbbb cccc\ndddd eeee...");
    // Metrics given by the caller come first.
    media::ApproxTextMetrics estimate;
    zellora::ui::FitLines(t, value, 2, &estimate);
    EXPECT_EQ(t->text, "aaaa bbbb\ncccc...");
    platform.drawnText = nullptr;
}

// Fonts that wrap as they draw: 4 units a code point at size 10, lines of 1.17 sizes broken
// greedily at spaces.
class WrappingMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        float advance = style.size * 0.4f, x = 0, widest = 0;
        int lines = 1;
        size_t i = 0;
        while (i <= text.size()) {
            size_t end = std::min(text.find(' ', i), text.size());
            float w = advance * static_cast<float>(end - i), gap = x > 0 ? advance : 0;
            if (style.wrapWidth > 0 && x > 0 && x + gap + w > style.wrapWidth) {
                ++lines;
                x = w;
            } else {
                x += gap + w;
            }
            widest = std::max(widest, x);
            i = end + 1;
        }
        return {widest, static_cast<float>(lines) * media::LineHeight(style.size)};
    }
};

// A description allowed to shrink is shown whole in its box at a smaller size rather than cut to
// its lines; one that is not allowed is cut as before.
TEST_F(FitTest, ADescriptionThatMayShrinkIsKeptWhole) {
    WrappingMetrics wrapping;
    platform.drawnText = &wrapping;
    const std::string value = "aaaa bbbb cccc dddd eeee ffff gggg hhhh";
    eng::Text* t = eng::UIFactory::CreateText("Desc", nullptr, "", {63, 24}, 10);
    zellora::ui::FitLines(t, value, 2);
    EXPECT_EQ(t->text, "aaaa bbbb cccc\ndddd eeee...");
    EXPECT_TRUE(t->Fit(wrapping).cut);
    t->minFontSize = 6;
    zellora::ui::FitLines(t, value, 2);
    EXPECT_EQ(t->text, value);
    eng::TextFit fit = t->Fit(wrapping);
    EXPECT_TRUE(fit.Fits());
    EXPECT_TRUE(fit.shrunk);
    EXPECT_GE(fit.drawnSize, 6);
    EXPECT_LE(fit.drawnSize, 8.5f);
    // Too long for the box even at its smallest size: cut, at its size.
    zellora::ui::FitLines(t, Repeat("aaaa ", 30), 2);
    EXPECT_EQ(t->text.substr(t->text.size() - 3), "...");
    EXPECT_FALSE(t->Fit(wrapping).Fits());
    platform.drawnText = nullptr;
}

// Fonts whose texts overhang by a few units whatever their size, so the width is not in proportion
// to the size.
class OverhangMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        media::TextSize size = media::ApproxTextMetrics().Measure(text, style);
        size.width += 8;
        return size;
    }
};

// A name that the size in proportion to its box does not quite fit is shown whole a hair smaller,
// not cut: a translated package name was cut with room to spare above its floor.
TEST_F(FitTest, ANameIsShrunkToItsFloorBeforeItIsCut) {
    OverhangMetrics overhang;
    eng::Text* t = Label(63);
    zellora::ui::FitText(t, Repeat("x", 10), 10, 5, &overhang);
    EXPECT_EQ(t->text, Repeat("x", 10));
    EXPECT_LT(t->fontSize, 9.17f);
    EXPECT_GT(t->fontSize, 9);
    // Too long even at the floor: cut at the floor, where the most of it fits.
    zellora::ui::FitText(t, Repeat("x", 40), 10, 5, &overhang);
    EXPECT_EQ(t->fontSize, 5);
    EXPECT_EQ(t->text, Repeat("x", 15) + "...");
}

// Fonts where "W" takes the whole font size, far over the estimate's 0.6 (other letters as estimated),
// counting the measurements.
class WideMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        ++calls;
        media::TextSize size = media::ApproxTextMetrics().Measure(text, style);
        size.width += static_cast<float>(std::count(text.begin(), text.end(), 'W')) * style.size * 0.4f;
        return size;
    }
    mutable size_t calls = 0;
};

// Names are fitted with the fonts the frames are drawn with: a name of wide letters, fitted by the
// estimate, ran past its place (under the chip beside it) as drawn.
TEST_F(FitTest, NamesAreMeasuredWithTheFontsTheFramesAreDrawnWith) {
    WideMetrics wide;
    platform.drawnText = &wide;
    for (size_t length : {size_t{40}, size_t{1'000'000}}) {
        SCOPED_TRACE(length);
        std::string name = Repeat("W", length);
        wide.calls = 0;
        eng::Text* t = Label(280, 34);
        zellora::ui::FitText(t, name, 34, 22);
        media::TextStyle style;
        style.size = t->fontSize;
        EXPECT_LE(wide.Measure(t->text, style).width, 280) << t->text;
        EXPECT_TRUE(zellora::ui::TextFits(*t));
        EXPECT_EQ(t->text.substr(t->text.size() - 3), "...");
        // The most that fits is kept: one letter more runs over.
        EXPECT_GT(wide.Measure("W" + t->text, style).width, 280 * 0.98f) << t->text;
        EXPECT_LE(wide.calls, 32u);
    }
    // A name the fonts hold whole at a smaller size is shrunk, not cut.
    eng::Text* t = Label(280, 34);
    zellora::ui::FitText(t, Repeat("W", 10), 34, 22);
    EXPECT_EQ(t->text, Repeat("W", 10));
    EXPECT_TRUE(zellora::ui::TextFits(*t));
    EXPECT_LT(t->fontSize, 28);
    platform.drawnText = nullptr;
}

// A name of a hundred thousand or a million code points is fitted in a few measurements of short
// texts, however long it is (one at a time, 128k took 14 s and a million never ended).
TEST_F(FitTest, AVeryLongNameIsFittedInAFewMeasurements) {
    for (size_t length : {size_t{100'000}, size_t{1'000'000}}) {
        for (std::string_view part :
             {std::string_view("W"), std::string_view("Summit "), std::string_view("\xC3\xA9")}) {
            SCOPED_TRACE(std::to_string(length) + " x '" + std::string(part) + "'");
            std::string name = Repeat(part, length / part.size());
            CountingMetrics metrics;
            eng::Text* t = Label(280, 34);
            zellora::ui::FitText(t, name, 34, 22, &metrics);
            ExpectLongestCut(*t, name);
            EXPECT_FLOAT_EQ(t->fontSize, 22);
            EXPECT_LE(metrics.calls, 30u);
            // The whole name is read twice, to choose the size; the cut reads only short texts.
            EXPECT_LE(metrics.measured, 2 * name.size() + 4000);
        }
    }
    for (size_t length : {size_t{100'000}, size_t{1'000'000}}) {
        SCOPED_TRACE(std::to_string(length) + " of description");
        std::string desc = Repeat("long words ", length / 11) + Repeat("x", length);
        CountingMetrics metrics;
        eng::Text* t = Label(280, 19);
        zellora::ui::FitLines(t, desc, 2, &metrics);
        std::vector<std::string> lines = Lines(t->text);
        ASSERT_EQ(lines.size(), 2u);
        for (const std::string& line : lines) EXPECT_TRUE(Fits(*t, line)) << line;
        EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "...");
        EXPECT_LE(metrics.calls, 40u);
        EXPECT_LE(metrics.measured, 4000u);
    }
}

}  // namespace
