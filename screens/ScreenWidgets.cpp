/*
 * Builds widgets in layers: Sprite and Label wrap the engine's factory, Button puts press
 * behaviour on a Sprite, and Switch, Hexagon and PopupShell are composed from those. Child names
 * matter, since ButtonText finds a label by the name Button gave it. The text fitters work from an
 * estimated width and read the rectangle's current size, so the size has to be set before they are
 * called.
 */
#include "screens/ScreenWidgets.h"

#include <algorithm>

#include "art/GameArt.h"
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
    return t;
}

eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon) {
    eng::Image* face = Sprite(name, parent, sprite, at, size);
    face->raycastTarget = true;
    eng::Button* b = face->GetGameObject()->AddComponent<eng::Button>();
    // For a 300 x 96 button the icon is 55.68 wide and centred at x = -108.16. The label moves
    // right by 27.84 and narrows by twice that, which keeps its right edge on the button's edge at
    // 150.
    float side = std::min(size.x, size.y) * 0.58f;
    if (!icon.empty()) {
        // With a label the icon sits at the left end, the label in the rest.
        float x = label.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 14;
        Sprite("Icon", face->GetTransform(), icon, {x, 3}, {side, side});
    }
    if (!label.empty()) {
        float shift = icon.empty() ? 0.0f : side * 0.5f;
        // The font is 40% of the height but at most 32: a height of 72 gives 28.8, while 96 would
        // give 38.4 and is capped.
        eng::Text* t = Label("Text", face->GetTransform(), label, {shift, 4}, {size.x - shift * 2, size.y},
                             std::min(size.y * 0.4f, 32.0f), eng::Color::White(), true);
        t->wrap = false;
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
// The size is passed in rather than read from the text, so a candidate size can be tried without
// changing the widget.
float Measured(const eng::Text& text, std::string_view value, float size) {
    media::TextStyle style;
    style.size = size;
    style.bold = text.bold;
    style.rich = text.richText;
    return media::ApproxTextMetrics().Measure(value, style).width;
}
}  // namespace

bool TextFits(const eng::Text& text) {
    const eng::RectTransform* r = text.GetRectTransform();
    // A text without a rectangle counts as fitting, and half a unit of slack absorbs rounding.
    return !r || Measured(text, text.text, text.fontSize) <= r->Size().x + 0.5f;
}

void FitText(eng::Text* text, const std::string& value, float fullSize, float minFontSize) {
    if (!text) return;
    text->wrap = false;
    text->text = value;
    float width = text->GetRectTransform() ? text->GetRectTransform()->Size().x : 0;
    // With no usable width there is nothing to fit against, so the text stays whole at full size.
    if (width <= 0) {
        text->fontSize = fullSize;
        return;
    }
    // A hair under the exact fit, so rounding cannot tip a fitting text into a cut.
    float fitting = 0.99f * fullSize * width / std::max(1.0f, Measured(*text, value, fullSize));
    // A text measuring 400 at size 32 in a width of 300 gets 23.76. With a minimum of 26 it stays
    // at 26 and goes on to be cut. The inner min keeps the clamp's bounds in order when the
    // minimum exceeds the full size.
    text->fontSize = std::clamp(fitting, std::min(minFontSize, fullSize), fullSize);
    if (Measured(*text, value, text->fontSize) <= width) return;
    // Cut whole code points (never inside a UTF-8 sequence) until the text and its ellipsis fit.
    std::string plain = text->PlainText();
    const std::string ellipsis = "...";
    size_t end = plain.size();
    // UTF-8 continuation bytes start with the bits 10, so the inner loop backs up to a lead byte.
    // In "aé", three bytes long, end goes from 3 past 2 to 1 and leaves "a".
    while (end > 0) {
        do --end;
        while (end > 0 && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80);
        std::string cut = plain.substr(0, end);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (Measured(*text, cut + ellipsis, text->fontSize) <= width) {
            text->text = cut + ellipsis;
            return;
        }
    }
    // Reached when even the bare ellipsis is too wide, or when there was no plain text to cut; it
    // is written regardless.
    text->text = ellipsis;
}

// Treats the lines as one long strip and leaves the font size alone. A width of 300 with 3 lines
// gives room for 720 units of text.
void FitLines(eng::Text* text, const std::string& value, int lines) {
    if (!text) return;
    text->wrap = true;
    text->text = value;
    float width = text->GetRectTransform() ? text->GetRectTransform()->Size().x : 0;
    // Wrapping at spaces leaves part of each line empty; a fifth of it is kept in hand.
    float room = width * static_cast<float>(lines) * 0.8f;
    if (width <= 0 || Measured(*text, value, text->fontSize) <= room) return;
    std::string plain = text->PlainText();
    size_t end = plain.size();
    while (end > 0 && Measured(*text, plain.substr(0, end) + "...", text->fontSize) > room) {
        // Drops a word at a time: "drag the piece" is cut at 8, then at 4. Searching from end - 1
        // skips the space just cut at, so each pass gets shorter. Without a usable space one code
        // point goes instead.
        size_t space = plain.rfind(' ', end - 1);
        end = space == std::string::npos || space == 0 ? end - 1 : space;
        while (end > 0 && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) --end;
    }
    text->text = plain.substr(0, end) + "...";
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
