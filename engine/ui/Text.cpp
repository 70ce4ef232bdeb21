#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/media/RichText.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// Widths come in whole pixels and wrapping goes by whole pixels: a pixel over is rounding.
constexpr float kPixelSlack = 1;

struct Placed {
    Rect rect;
    float scale = 0;
};

Placed PlaceOf(const RectTransform* rt) {
    if (!rt) return {};
    return {rt->WorldRect(), std::fabs(rt->LossyScale().y)};
}

media::TextStyle StyleOf(const Text& t, float size, const Placed& p) {
    media::TextStyle style;
    style.size = size * p.scale;
    style.bold = t.bold;
    style.rich = t.richText;
    style.wrapWidth = t.wrap ? p.rect.width : 0;
    return style;
}

// Pixels: the text's extent and whether it overruns the rectangle's width or height. Every line's
// em square must be inside the rectangle; the space a line keeps under its descenders may hang out.
struct Extent {
    media::TextSize size;
    bool tooWide = false;
    bool tooTall = false;
};

Extent Measure(const Text& t, const media::TextMetrics& metrics, float fontSize, const Placed& p) {
    media::TextStyle style = StyleOf(t, fontSize, p);
    Extent e;
    e.size = metrics.Measure(t.text, style);
    media::TextStyle oneLine = style;
    oneLine.wrapWidth = 0;
    float lineSkip = std::max(1.0f, metrics.Measure("x", oneLine).height);
    float lines = std::max(1.0f, std::round(e.size.height / lineSkip));
    e.tooWide = e.size.width > p.rect.width + kPixelSlack;
    e.tooTall = (lines - 1) * lineSkip + style.size > p.rect.height + kPixelSlack;
    return e;
}

std::string PathOf(const Transform* t) {
    std::string path;
    for (; t; t = t->Parent()) {
        const std::string& name = t->GetGameObject()->Name();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

// The part of the rectangle `r` the text's lines take, placed as the text aligns them; each line's
// em square high.
Rect DrawnRect(const Text& t, const Rect& r, const TextFit& fit, float scale) {
    int a = static_cast<int>(t.alignment);
    int col = a % 3, row = a / 3;
    float w = fit.needed.x * scale;
    float lineSkip = media::LineHeight(fit.drawnSize) * scale;
    float lines = std::max(1.0f, std::round(fit.needed.y * scale / std::max(1.0f, lineSkip)));
    float h = (lines - 1) * lineSkip + fit.drawnSize * scale;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    return {x, y, w, h};
}

// The first of the graphics the text keeps clear of that its drawn lines cover by more than a few
// units; empty when none.
std::string CoveredGraphic(const Text& t, const TextFit& fit, float scale) {
    const RectTransform* rt = t.GetRectTransform();
    if (!rt) return {};
    Rect drawn = DrawnRect(t, rt->WorldRect(), fit, scale);
    // An icon's sprite keeps a clear margin of a few units; widths are whole pixels.
    const float margin = 3 * scale + kPixelSlack;
    for (const Ref<Graphic>& ref : t.keepClearOf) {
        const Graphic* g = ref.Get();
        if (!g || !g->GetGameObject()->ActiveInHierarchy() || !g->Enabled()) continue;
        const RectTransform* other = g->GetRectTransform();
        if (!other) continue;
        Rect r = other->WorldRect();
        float across = std::min(r.x + r.width, drawn.x + drawn.width) - std::max(r.x, drawn.x);
        float up = std::min(r.y + r.height, drawn.y + drawn.height) - std::max(r.y, drawn.y);
        if (across > margin && up > margin) return g->GetGameObject()->Name();
    }
    return {};
}

bool OutsideMask(const UIElement& e) {
    if (!e.clipped) return false;
    if (e.clip.width <= 0 || e.clip.height <= 0) return true;
    const RectTransform* rt = e.graphic->GetRectTransform();
    if (!rt) return false;
    Rect r = rt->WorldRect();
    return r.x >= e.clip.x + e.clip.width || r.x + r.width <= e.clip.x || r.y >= e.clip.y + e.clip.height ||
           r.y + r.height <= e.clip.y;
}

}  // namespace

std::string Text::PlainText() const {
    return richText ? media::StripRichText(text) : text;
}

void Text::NoteFitted(const std::string& given, float givenSize) {
    _fitted = {text, fontSize, text != given, givenSize};
}

float Text::DrawnSize(const media::TextMetrics& metrics) const {
    if (!(minFontSize > 0) || minFontSize >= fontSize || text.empty()) return fontSize;
    Placed p = PlaceOf(GetRectTransform());
    if (!(p.scale > 0)) return fontSize;
    // Kept by the box in pixels: the fonts' widths are not in proportion to their size (hinting),
    // so a fit found while a popup grows in would not hold once it is shown at its size.
    BestFit key{text, fontSize, minFontSize, p.rect.width, p.rect.height, p.scale, wrap, bold, &metrics, 0};
    if (_bestFit.size > 0 && key.text == _bestFit.text && key.fontSize == _bestFit.fontSize &&
        key.minFontSize == _bestFit.minFontSize && key.width == _bestFit.width &&
        key.height == _bestFit.height && key.scale == _bestFit.scale && key.wrap == _bestFit.wrap &&
        key.bold == _bestFit.bold && key.metrics == _bestFit.metrics)
        return _bestFit.size;
    auto fits = [&](float size) {
        Extent e = Measure(*this, metrics, size, p);
        // A single line only has to fit across; its height is its rectangle's business.
        return !e.tooWide && (!wrap || !e.tooTall);
    };
    float size = fontSize;
    if (!fits(size)) {
        // Whole pixel sizes are all the fonts draw: the largest one that fits, by halving.
        float low = minFontSize, high = fontSize;
        if (fits(low)) {
            while ((high - low) * p.scale > 0.5f) {
                float mid = (low + high) * 0.5f;
                (fits(mid) ? low : high) = mid;
            }
        }
        size = low;
    }
    key.size = size;
    _bestFit = std::move(key);
    return size;
}

TextFit Text::Fit(const media::TextMetrics& metrics) const {
    TextFit fit;
    fit.setSize = fontSize;
    fit.drawnSize = fontSize;
    Placed p = PlaceOf(GetRectTransform());
    if (!(p.scale > 0) || text.empty()) return fit;
    fit.drawnSize = DrawnSize(metrics);
    fit.box = {p.rect.width / p.scale, p.rect.height / p.scale};
    Extent e = Measure(*this, metrics, fit.drawnSize, p);
    fit.needed = {e.size.width / p.scale, e.size.height / p.scale};
    fit.tooWide = e.tooWide;
    fit.tooTall = e.tooTall;
    bool noted = _fitted.givenSize > 0 && _fitted.shown == text && _fitted.shownSize == fontSize;
    if (noted) {
        fit.cut = _fitted.cut;
        fit.setSize = std::max(fit.setSize, _fitted.givenSize);
    }
    fit.shrunk = fit.drawnSize < fit.setSize - 0.01f;
    fit.overlaps = CoveredGraphic(*this, fit, p.scale);
    return fit;
}

void Text::Draw(UIDrawContext& ctx) const {
    RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return;
    media::Color c = ToMediaColor(color, ctx.alpha);
    if (c.a == 0) return;
    // Texts are drawn upright; a turned text keeps its rectangle's bounds.
    Rect r = rt->WorldRect();
    float scale = std::fabs(rt->LossyScale().y);
    if (scale <= 0) return;
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;
    media::TextStyle style;
    style.size = DrawnSize(DrawnTextMetrics()) * scale;
    style.color = c;
    style.bold = bold;
    style.rich = richText;
    style.align = col == 0 ? media::HAlign::Left : col == 1 ? media::HAlign::Center : media::HAlign::Right;
    style.valign = row == 0 ? media::VAlign::Top : row == 1 ? media::VAlign::Middle : media::VAlign::Bottom;
    style.wrapWidth = wrap ? r.width : 0;
    media::Vec2 anchor{r.x + r.width * 0.5f * col, r.y + r.height * (1 - 0.5f * row)};
    ctx.list.Text(text, anchor, style);
}

const media::TextMetrics& DrawnTextMetrics() {
    static const media::ApproxTextMetrics estimate;
    if (Engine* engine = Engine::Instance())
        if (const media::TextMetrics* drawn = engine->GetPlatform().DrawnText()) return *drawn;
    return estimate;
}

std::vector<TextReport> DrawnTexts(Scene& scene, const media::TextMetrics& metrics) {
    Canvas::UpdateCanvases(scene);
    std::vector<Canvas*> canvases;
    Canvas::ActiveCanvases(scene, canvases);
    std::vector<UIElement> elements;
    for (Canvas* c : canvases) c->Gather(elements);
    std::vector<TextReport> out;
    for (const UIElement& e : elements) {
        auto* t = dynamic_cast<Text*>(e.graphic);
        if (!t || e.alpha <= 0 || t->color.a <= 0 || OutsideMask(e)) continue;
        if (t->text.find_first_not_of(" \n") == std::string::npos) continue;
        out.push_back({t, PathOf(t->GetTransform()), t->text, t->Fit(metrics)});
    }
    return out;
}

std::string Describe(const TextReport& r) {
    const TextFit& f = r.fit;
    std::string what;
    auto add = [&what](bool on, const char* word) {
        if (on) what += what.empty() ? word : std::string(", ") + word;
    };
    add(f.tooWide, "too wide");
    add(f.tooTall, "too many lines");
    add(f.cut, "cut");
    add(f.shrunk, "shrunk");
    add(!f.overlaps.empty(), ("over " + f.overlaps).c_str());
    char sizes[160];
    std::snprintf(sizes, sizeof sizes, " needs %.0f x %.0f in a %.0f x %.0f box at size %.1f (set %.1f)",
                  f.needed.x, f.needed.y, f.box.x, f.box.y, f.drawnSize, f.setSize);
    return r.path + ": \"" + r.text + "\"" + sizes + (what.empty() ? "" : " (" + what + ")");
}

}  // namespace eng
