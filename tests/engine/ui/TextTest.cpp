#include <algorithm>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderPass.h"

namespace UIFactory = eng::UIFactory;

namespace {

// Monospaced fonts: every code point is half the size wide, a line 1.2 sizes high; lines wrap
// greedily at spaces, a word wider than the line standing alone on its own, as the drawn fonts do.
class MonoMetrics : public media::TextMetrics {
public:
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override {
        float advance = style.size * 0.5f;
        auto width = [&](std::string_view s) {
            return advance * static_cast<float>(std::count_if(s.begin(), s.end(),
                                                              [](char c) { return (c & 0xC0) != 0x80; }));
        };
        float widest = 0;
        int lines = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = std::min(text.find('\n', start), text.size());
            std::string_view para = text.substr(start, end - start);
            float x = 0;
            ++lines;
            size_t i = 0;
            while (i <= para.size()) {
                size_t stop = std::min(para.find(' ', i), para.size());
                float w = width(para.substr(i, stop - i));
                float gap = x > 0 ? advance : 0;
                if (style.wrapWidth > 0 && x > 0 && x + gap + w > style.wrapWidth) {
                    widest = std::max(widest, x);
                    ++lines;
                    x = w;
                } else {
                    x += gap + w;
                }
                i = stop + 1;
            }
            widest = std::max(widest, x);
            start = end + 1;
        }
        return {widest, static_cast<float>(lines) * style.size * 1.2f};
    }
};

class TextFitTest : public UITest {
protected:
    TextFitTest() { canvas = UIFactory::CreateCanvas("Canvas"); }
    eng::Text* Make(const std::string& text, eng::Vector2 box, bool wrap, float minFontSize = 0) {
        eng::Text* t = UIFactory::CreateText("Label", canvas->GetTransform(), text, box, 20);
        t->wrap = wrap;
        t->minFontSize = minFontSize;
        return t;
    }
    eng::Canvas* canvas = nullptr;
    MonoMetrics mono;
};

}  // namespace

// At size 20 a code point is 10 wide and a line 24 high; every line's 20 high em square must be in
// the box.
TEST_F(TextFitTest, MeasuresHowATextSitsInItsBox) {
    struct Case {
        const char* what;
        std::string text;
        eng::Vector2 box;
        bool wrap;
        float minFontSize;
        bool tooWide, tooTall, shrunk;
    };
    const Case cases[] = {
        {"one line inside", "Play", {100, 30}, false, 0, false, false, false},
        {"one line wider than the box", "Continue playing", {100, 30}, false, 0, true, false, false},
        {"one line exactly as wide", "Play again", {100, 20}, false, 0, false, false, false},
        {"two lines in a one-line box", "one two three four", {100, 30}, true, 0, false, true, false},
        {"two lines with room", "one two three four", {100, 50}, true, 0, false, false, false},
        {"a line break the box has no room for", "Play\nagain", {100, 30}, true, 0, false, true, false},
        {"a word too long to wrap", "Donaudampfschifffahrt", {100, 80}, true, 0, true, false, false},
        {"a long word in a short label", "Donaudampfschifffahrt", {100, 30}, false, 0, true, false, false},
        {"shrunk into one line", "Continue playing", {100, 30}, false, 10, false, false, true},
        {"the floor still too wide", "Continue playing now", {100, 30}, false, 15, true, false, true},
        {"shrunk into the lines there are", "one two three four", {100, 30}, true, 8, false, false, true},
        {"a floor at the set size does nothing",
         "Continue playing",
         {100, 30},
         false,
         20,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Text* t = Make(c.text, c.box, c.wrap, c.minFontSize);
        eng::TextFit fit = t->Fit(mono);
        EXPECT_EQ(fit.tooWide, c.tooWide);
        EXPECT_EQ(fit.tooTall, c.tooTall);
        EXPECT_EQ(fit.shrunk, c.shrunk);
        EXPECT_FALSE(fit.cut);
        EXPECT_EQ(fit.Fits(), !c.tooWide && !c.tooTall);
        EXPECT_EQ(fit.box, c.box);
        EXPECT_EQ(fit.setSize, 20);
        if (c.shrunk) {
            EXPECT_LT(fit.drawnSize, 20);
            EXPECT_GE(fit.drawnSize, c.minFontSize);
        }
        eng::GameObject::Destroy(t->GetGameObject());
    }
}

TEST_F(TextFitTest, BestFitTakesTheLargestSizeThatFits) {
    // 16 code points in 100: 12.5 at most.
    eng::Text* t = Make("Continue playing", {100, 30}, false, 8);
    EXPECT_NEAR(t->DrawnSize(mono), 12.5f, 0.5f);
    EXPECT_LE(t->Fit(mono).needed.x, 100.5f);
    // A box grown to hold it draws the set size again; so does a shorter text.
    t->GetRectTransform()->SetSizeDelta({200, 30});
    EXPECT_EQ(t->DrawnSize(mono), 20);
    t->GetRectTransform()->SetSizeDelta({100, 30});
    t->text = "Play";
    EXPECT_EQ(t->DrawnSize(mono), 20);
}

TEST_F(TextFitTest, ACallersCutOrShrinkIsKnownWhileItsTextStays) {
    eng::Text* t = Make("Contin...", {100, 30}, false);
    t->fontSize = 16;
    t->NoteFitted("Continue playing", 20);
    eng::TextFit fit = t->Fit(mono);
    EXPECT_TRUE(fit.cut);
    EXPECT_TRUE(fit.shrunk);
    EXPECT_EQ(fit.setSize, 20);
    EXPECT_FALSE(fit.Fits());
    // Fitted whole, only smaller: shrunk, not cut.
    t->text = "Continue";
    t->NoteFitted("Continue", 20);
    fit = t->Fit(mono);
    EXPECT_FALSE(fit.cut);
    EXPECT_TRUE(fit.shrunk);
    EXPECT_TRUE(fit.Fits());
    // A text set afterwards by other code is not the fitted one.
    t->text = "Next";
    t->fontSize = 20;
    fit = t->Fit(mono);
    EXPECT_FALSE(fit.cut);
    EXPECT_FALSE(fit.shrunk);
}

TEST_F(TextFitTest, TheDrawnSizeIsTheBestFit) {
    eng::Text* t = Make("Continue playing", {100, 30}, false, 6);
    eng::UIRenderPass pass;
    media::DrawList list;
    pass.Draw(engine.GetScene(), list);
    ASSERT_EQ(list.Texts().size(), 1u);
    float drawn = t->DrawnSize(eng::DrawnTextMetrics());
    EXPECT_LT(drawn, 20);
    EXPECT_FLOAT_EQ(list.Texts()[0].style.size, drawn);
}

// A button's label beside its icon: a label that runs over the icon does not fit, even inside its
// box; one that ends short of it, or an icon gone, does.
TEST_F(TextFitTest, ALabelThatRunsOverItsIconDoesNotFit) {
    eng::RectTransform* button = UIFactory::CreateRect("Button", canvas->GetTransform(), {200, 60});
    eng::Image* icon = UIFactory::CreateImage("Icon", button, {40, 40});
    icon->GetRectTransform()->SetAnchoredPosition({-73, 0});
    // The box spans the whole button, the icon's place included; at size 20 a code point is 10 wide.
    eng::Text* label = UIFactory::CreateText("Text", button, "Play", {200, 60}, 20);
    label->keepClearOf.push_back(icon);
    struct Case {
        const char* text;
        eng::TextAnchor alignment;
        const char* overlaps;
    };
    const Case cases[] = {
        {"Play", eng::TextAnchor::MiddleCenter, ""},
        {"Play again and again", eng::TextAnchor::MiddleCenter, "Icon"},
        {"Play", eng::TextAnchor::MiddleLeft, "Icon"},
        {"Play", eng::TextAnchor::MiddleRight, ""},
        // A hair into the icon's clear margin (3 units) is not running over it.
        {"Play the ga", eng::TextAnchor::MiddleCenter, ""},
        {"Play the gam", eng::TextAnchor::MiddleCenter, "Icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        label->alignment = c.alignment;
        eng::TextFit fit = label->Fit(mono);
        EXPECT_EQ(fit.overlaps, c.overlaps);
        EXPECT_EQ(fit.Fits(), std::string(c.overlaps).empty());
    }
    label->text = "Play again and again";
    label->alignment = eng::TextAnchor::MiddleCenter;
    icon->GetGameObject()->SetActive(false);
    EXPECT_TRUE(label->Fit(mono).Fits());
}

TEST_F(TextFitTest, ListsTheTextsOnScreenByPath) {
    eng::RectTransform* panel = UIFactory::CreateRect("Panel", canvas->GetTransform(), {300, 300});
    UIFactory::CreateText("Title", panel, "Continue playing", {100, 30}, 20)->wrap = false;
    UIFactory::CreateText("Fits", panel, "Play", {100, 30}, 20);
    // Not on screen: hidden, see-through, blank.
    UIFactory::CreateText("Hidden", panel, "Continue playing", {10, 10}, 20)
        ->GetGameObject()
        ->SetActive(false);
    UIFactory::CreateText("Clear", panel, "Continue playing", {10, 10}, 20)->color.a = 0;
    UIFactory::CreateText("Blank", panel, " ", {1, 1}, 20);
    std::vector<eng::TextReport> texts = eng::DrawnTexts(engine.GetScene(), mono);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].path, "Canvas/Panel/Title");
    EXPECT_EQ(texts[0].text, "Continue playing");
    EXPECT_FALSE(texts[0].fit.Fits());
    EXPECT_EQ(texts[0].fit.needed, (eng::Vector2{160, 24}));
    EXPECT_TRUE(texts[1].fit.Fits());
    EXPECT_EQ(eng::Describe(texts[0]),
              "Canvas/Panel/Title: \"Continue playing\" needs 160 x 24 in a 100 x 30 box at size 20.0 (set "
              "20.0) (too wide)");
}
