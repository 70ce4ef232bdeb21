#include "screens/ScreenWidgets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "art/GameArt.h"
#include "engine/Engine.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonToggle.h"
#include "ui/ButtonTween.h"

namespace zellora::ui {

// Takes 8 bits per channel from the low 24 bits: 0x5BD06E gives 91, 208 and 110, or about 0.36,
// 0.82 and 0.43. Higher bits are ignored, because alpha comes separately.
eng::Color Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

eng::RectTransform* Rect(const std::string& name, eng::Transform* parent, eng::Vector2 at,
                         eng::Vector2 size) {
    eng::RectTransform* r = eng::UIFactory::CreateRect(name, parent, size);
    r->SetAnchoredPosition(at);
    return r;
}

eng::Image* Sprite(const std::string& name, eng::Transform* parent, const std::string& sprite,
                   eng::Vector2 at, eng::Vector2 size, eng::Color tint) {
    eng::Image* img = eng::UIFactory::CreateImage(name, parent, size, tint);
    img->GetRectTransform()->SetAnchoredPosition(at);
    // Button and PopupShell turn this back on for the images that have to take presses.
    img->raycastTarget = false;
    if (AtlasManager* atlas = AtlasManager::Instance()) {
        img->sprite = atlas->GetSprite(sprite);
        if (img->sprite.Valid()) {
            const media::SpriteBorder& b = img->sprite.atlas->Sprite(img->sprite.id).border;
            // Sliced only where a plain stretch would show (a changed shape, or corners blown up):
            // a 9-slice costs far more to draw.
            eng::Vector2 px = img->sprite.PixelSize();
            // The rectangle's aspect ratio over the sprite's: 300 x 96 from a 100 x 100 sprite
            // gives 3.125, well past the 1.15 limit. The max avoids dividing by zero for a
            // rectangle without height.
            float stretch = (size.x * px.y) / std::max(1.0f, size.y * px.x);
            bool grown = size.x > px.x * 1.25f || size.y > px.y * 1.25f;
            // A zero size comes from callers that stretch the image afterwards; its final shape is
            // unknown here, so it counts as uneven.
            bool uneven = stretch > 1.15f || stretch < 1.0f / 1.15f || size.x <= 0 || size.y <= 0 || grown;
            if ((b.left || b.right || b.top || b.bottom) && uneven) img->type = eng::Image::Type::Sliced;
        }
    }
    return img;
}

eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                 eng::Vector2 size, float fontSize, eng::Color color, bool bold) {
    eng::Text* t = eng::UIFactory::CreateText(name, parent, text, size, fontSize);
    t->GetRectTransform()->SetAnchoredPosition(at);
    t->color = color;
    t->bold = bold;
    t->minFontSize = fontSize * SmallestTextShare;
    return t;
}

eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon) {
    eng::Image* face = Sprite(name, parent, sprite, at, size);
    face->raycastTarget = true;
    eng::Button* b = face->GetGameObject()->AddComponent<eng::Button>();
    float side = std::min(size.x, size.y) * 0.58f;
    eng::Image* iconImage = nullptr;
    if (!icon.empty()) {
        // With a label the icon sits at the left end, the label in the rest.
        float x = label.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 14;
        iconImage = Sprite("Icon", face->GetTransform(), icon, {x, 3}, {side, side});
    }
    if (!label.empty()) {
        float shift = icon.empty() ? 0.0f : side * 0.5f;
        // Beside an icon the label's box ends at the icon (3 units into its clear margin), on both sides
        // alike so the label stays centred where it was: a longer label shrinks instead of running
        // over the icon.
        float width = icon.empty() ? size.x : size.x - side - 22;
        eng::Text* t = Label("Text", face->GetTransform(), label, {shift, 4}, {width, size.y},
                             std::min(size.y * 0.4f, 32.0f), eng::Color::White(), true);
        // A label that would wrap could not show two lines on most buttons: it shrinks instead.
        t->wrap = false;
        if (iconImage) t->keepClearOf.push_back(iconImage);
    }
    auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
    tween->soundDown = "button_down";
    tween->soundUp = "button_up";
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

eng::Text* ButtonText(eng::Button* button) {
    // A null button gives null as well, so the result has to be checked before use.
    eng::Transform* t = button ? button->GetTransform()->Find("Text") : nullptr;
    return t ? t->GetGameObject()->GetComponent<eng::Text>() : nullptr;
}

ButtonToggle* Switch(const std::string& name, eng::Transform* parent, eng::Vector2 at,
                     std::function<void()> onClick) {
    eng::Button* track = Button(name, parent, "white", "", at, {112, 52}, std::move(onClick));
    // The track's own image is made invisible but stays the pointer target; the visible tracks and
    // the knob are children that do not take the pointer.
    track->GetComponent<eng::Image>()->color = eng::Color::Clear();
    Sprite("Off", track->GetTransform(), "round_rect", {0, 0}, {112, 52}, Hex(0xB8BED3));
    eng::Image* on = Sprite("On", track->GetTransform(), "round_rect", {0, 0}, {112, 52}, Hex(0x5BD06E));
    eng::Image* knob = Sprite("Knob", track->GetTransform(), "indicate_on", {0, 0}, {42, 42});
    auto* toggle = track->GetGameObject()->AddComponent<ButtonToggle>();
    toggle->targets = {knob->GetTransform()};
    // With the knob 42 wide, an offset of 28 puts its outer edge at 49 of the track's 56, leaving
    // a margin of 7 at either end.
    toggle->OnPosition = {28, 0, 0};
    toggle->OffPosition = {-28, 0, 0};
    // The grey track stays; the green one fades in over it while on.
    toggle->enableImages = {on};
    toggle->OnColor = Hex(0x5BD06E);
    // The same green at zero alpha, so a blend between the two colours changes only the opacity.
    toggle->OffColor = Hex(0x5BD06E, 0);
    return toggle;
}

eng::Image* Hexagon(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vector2 at, float width, eng::Color tint) {
    // The height follows the art's pixel ratio, so a cell keeps its shape at any width.
    float h = width * static_cast<float>(art::HexSpriteHeight) / static_cast<float>(art::HexSpriteWidth);
    return Sprite(name, parent, sprite, at, {width, h}, tint);
}

namespace {
const media::TextMetrics& Metrics(const media::TextMetrics* metrics) {
    static const media::ApproxTextMetrics estimate;
    return metrics ? *metrics : estimate;
}

float Measured(const media::TextMetrics& metrics, const eng::Text& text, std::string_view value, float size) {
    media::TextStyle style;
    style.size = size;
    style.bold = text.bold;
    style.rich = text.richText;
    return metrics.Measure(value, style).width;
}

bool Continues(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CodePointCount(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !Continues(c); }));
}

// The bytes of the first `count` code points of `s` (all of it when it has fewer).
size_t CodePointBytes(std::string_view s, size_t count) {
    size_t i = 0;
    for (; i < s.size() && count > 0; --count) {
        ++i;
        while (i < s.size() && Continues(s[i])) ++i;
    }
    return i;
}

std::string_view TrimEnd(std::string_view s, std::string_view blanks = " ") {
    size_t end = s.find_last_not_of(blanks);
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// The largest n in [0, limit] for which `fits(n)` holds, where it holds up to some n and not after
// (n = 0 is taken to fit). Steps double from the start, then halve between the last n that fitted
// and the first that did not: about 2 log2(n) calls, however large `limit` is.
template <class Fits>
size_t LongestFitting(size_t limit, Fits fits) {
    size_t good = 0, bad = limit + 1;
    while (good < limit) {
        size_t probe = std::min(limit, std::max<size_t>(1, good * 2));
        if (!fits(probe)) {
            bad = probe;
            break;
        }
        good = probe;
    }
    while (bad - good > 1) {
        size_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

// `line` cut to its longest beginning that fits with an ellipsis after it; at a space when
// `atSpace` and the kept part has one.
std::string CutWithEllipsis(std::string_view line, bool atSpace,
                            const std::function<bool(std::string_view)>& fits) {
    const std::string ellipsis = "...";
    auto cut = [&](size_t n) {
        return std::string(TrimEnd(line.substr(0, CodePointBytes(line, n)))) + ellipsis;
    };
    size_t n = LongestFitting(CodePointCount(line), [&](size_t k) { return fits(cut(k)); });
    size_t bytes = CodePointBytes(line, n);
    if (atSpace && bytes < line.size()) {
        size_t space = line.rfind(' ', bytes);
        if (space != std::string_view::npos && !TrimEnd(line.substr(0, space)).empty())
            return std::string(TrimEnd(line.substr(0, space))) + ellipsis;
    }
    return cut(n);
}
}  // namespace

namespace {
// The measure a text's layout is fitted with: the caller's metrics, else the fonts the frames are
// drawn with at the size they are drawn (with a hair in hand for a window scaled later), else the
// estimate (headless).
struct Measure {
    const media::TextMetrics* metrics;
    const media::TextMetrics* drawn = nullptr;
    float scale = 1;
    float room = 0;
};

Measure MeasureFor(const eng::Text& text, const media::TextMetrics* metrics) {
    Measure m{&Metrics(metrics)};
    const eng::RectTransform* rect = text.GetRectTransform();
    float width = rect ? rect->Size().x : 0;
    m.room = width;
    if (!metrics)
        if (eng::Engine* engine = eng::Engine::Instance()) m.drawn = engine->GetPlatform().DrawnText();
    if (m.drawn && rect) {
        m.metrics = m.drawn;
        m.scale = std::fabs(rect->LossyScale().y);
        if (!(m.scale > 0)) m.scale = 1;
        m.room = width * m.scale * 0.98f;
    }
    return m;
}

bool FitsAt(const Measure& m, const eng::Text& text, std::string_view value, float size) {
    return Measured(*m.metrics, text, value, size * m.scale) <= m.room;
}
}  // namespace

bool TextFits(const eng::Text& text) {
    const eng::RectTransform* r = text.GetRectTransform();
    if (!r) return true;
    Measure m = MeasureFor(text, nullptr);
    // A rounding hair over the room is taken as fitting.
    return Measured(*m.metrics, text, text.text, text.fontSize * m.scale) <= m.room + 0.5f * m.scale;
}

void FitText(eng::Text* text, const std::string& value, float fullSize, float minFontSize,
             const media::TextMetrics* metrics) {
    if (!text) return;
    text->wrap = false;
    text->text = value;
    float width = text->GetRectTransform() ? text->GetRectTransform()->Size().x : 0;
    if (width <= 0) {
        text->fontSize = fullSize;
        return;
    }
    Measure m = MeasureFor(*text, metrics);
    // A hair under the exact fit, so rounding cannot tip a fitting text into a cut.
    float full = Measured(*m.metrics, *text, value, fullSize * m.scale);
    float fitting = 0.99f * fullSize * m.room / std::max(1.0f, full);
    text->fontSize = std::clamp(fitting, std::min(minFontSize, fullSize), fullSize);
    // The floor stays with the text: should its box narrow (or its text grow) it keeps shrinking.
    text->minFontSize = std::min(minFontSize, text->fontSize);
    if (FitsAt(m, *text, value, text->fontSize)) {
        text->NoteFitted(value, fullSize);
        return;
    }
    // The width is not quite in proportion to the size (hinting, whole pixels): smaller sizes down to
    // the floor are tried before anything is cut, the largest that fits by halving.
    float floor = std::min(minFontSize, fullSize);
    if (text->fontSize > floor && FitsAt(m, *text, value, floor)) {
        float low = floor, high = text->fontSize;
        while ((high - low) * m.scale > 0.25f) {
            float mid = (low + high) * 0.5f;
            (FitsAt(m, *text, value, mid) ? low : high) = mid;
        }
        text->fontSize = low;
        text->minFontSize = std::min(text->minFontSize, low);
        text->NoteFitted(value, fullSize);
        return;
    }
    // Too long even at the floor: cut at the floor, which keeps the most of it.
    text->fontSize = floor;
    text->minFontSize = floor;
    // Whole code points are cut (never inside a UTF-8 sequence), at least one.
    std::string plain = text->PlainText();
    std::string_view shorter(plain.data(),
                             CodePointBytes(plain, std::max<size_t>(1, CodePointCount(plain)) - 1));
    text->text = CutWithEllipsis(shorter, false,
                                 [&](std::string_view s) { return FitsAt(m, *text, s, text->fontSize); });
    text->NoteFitted(value, fullSize);
}

void FitLines(eng::Text* text, const std::string& value, int lines, const media::TextMetrics* metrics) {
    if (!text) return;
    text->wrap = true;
    text->text = value;
    const eng::RectTransform* rect = text->GetRectTransform();
    float width = rect ? rect->Size().x : 0;
    if (width <= 0 || lines <= 0) return;
    Measure measure = MeasureFor(*text, metrics);
    const media::TextMetrics* drawn = measure.drawn;
    float scale = measure.scale, room = measure.room;
    auto fits = [&](std::string_view s) { return FitsAt(measure, *text, s, text->fontSize); };
    // The fonts wrap as they draw: a short text is tried whole in one measurement first (a long one
    // would be laid out whole for nothing).
    if (drawn && value.size() <= 1024) {
        media::TextStyle style;
        style.size = text->fontSize * scale;
        style.bold = text->bold;
        style.rich = text->richText;
        float line = drawn->Measure("x", style).height;
        style.wrapWidth = room;
        media::TextSize whole = drawn->Measure(value, style);
        if (whole.width <= room && whole.height <= line * static_cast<float>(lines) + 0.5f) return;
        // A text allowed to shrink is kept whole when it fits its box at a smaller size.
        if (text->minFontSize > 0 && text->Fit(*drawn).Fits()) return;
    }
    std::string whole = text->PlainText();
    std::string_view plain = TrimEnd(whole, " \n");
    // Greedy, as the text is drawn: each line takes the most words that fit; a word wider than a
    // line alone is split where the line is full.
    std::vector<std::string_view> shown;
    bool split = false;
    size_t pos = 0;
    while (shown.size() < static_cast<size_t>(lines) && pos < plain.size()) {
        size_t end = std::min(plain.find('\n', pos), plain.size());
        std::string_view rest = plain.substr(pos, end - pos);
        size_t bytes = CodePointBytes(rest, LongestFitting(CodePointCount(rest), [&](size_t n) {
                                          return fits(rest.substr(0, CodePointBytes(rest, n)));
                                      }));
        if (bytes == rest.size()) {
            shown.push_back(rest);
            pos = end + 1;
            continue;
        }
        size_t space = rest.rfind(' ', bytes);
        if (space != std::string_view::npos && space > 0) {
            shown.push_back(rest.substr(0, space));
            pos += space;
            // The spaces at a break are not drawn.
            while (pos < end && plain[pos] == ' ') ++pos;
            if (pos == end) ++pos;
        } else {
            bytes = std::max(bytes, CodePointBytes(rest, 1));
            shown.push_back(rest.substr(0, bytes));
            pos += bytes;
            split = true;
        }
    }
    bool more = pos < plain.size();
    text->NoteFitted(value, text->fontSize);
    if (!more && !split) return;
    std::string out;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) out += '\n';
        if (more && i + 1 == shown.size())
            out += fits(std::string(shown[i]) + "...") ? std::string(shown[i]) + "..."
                                                       : CutWithEllipsis(shown[i], true, fits);
        else
            out += shown[i];
    }
    text->text = out;
    // A word split across lines is all there: only a text left over counts as cut.
    text->NoteFitted(more ? value : out, text->fontSize);
}

eng::Transform* PopupShell(const std::string& name, eng::Transform* popupRoot, eng::Vector2 formSize) {
    eng::RectTransform* popup = eng::UIFactory::CreateRect(name, popupRoot, {Width, Height});
    popup->Stretch();
    popup->GetGameObject()->AddComponent<eng::Canvas>();
    eng::Image* dim = Sprite("Dim", popup, "white", {0, 0}, {0, 0}, eng::Color{0.02f, 0.03f, 0.1f, 0.62f});
    dim->GetRectTransform()->Stretch();
    dim->raycastTarget = true;
    eng::Image* form = Sprite("Form", popup, "panel", {0, 0}, formSize);
    form->raycastTarget = true;
    // The popup's own object is this panel's parent, which is where TutorialPopup adds its
    // component.
    return form->GetTransform();
}

eng::RectTransform* PageShell(const std::string& name, eng::Transform* pageRoot) {
    eng::RectTransform* page = eng::UIFactory::CreateRect(name, pageRoot, {Width, Height});
    page->Stretch();
    return page;
}

}  // namespace zellora::ui
