#pragma once
// Building blocks of the game's screens: atlas images, labels, sounding buttons, switches and the
// popup shell, laid out in a 540 x 960 reference frame with the origin at the parent's centre.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace media {
class TextMetrics;
}

namespace zellora {

class ButtonToggle;

namespace ui {

inline constexpr float Width = 540;
inline constexpr float Height = 960;

// The screens' palette.
eng::Color Hex(uint32_t rgb, float alpha = 1);
inline constexpr uint32_t Ink = 0x2A2F55;
inline constexpr uint32_t SoftInk = 0x5A6190;

// The smallest share of its set size a label or a button's text shrinks to, when a longer text (a
// translation) would not fit its box at the set size; below it the text runs out and is reported.
inline constexpr float SmallestTextShare = 0.6f;

eng::RectTransform* Rect(const std::string& name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
// An atlas sprite, sliced when the sprite has borders and the rectangle's shape differs from the
// sprite's; a missing sprite leaves a tinted rectangle.
// Decoration: it does not take the pointer.
eng::Image* Sprite(const std::string& name, eng::Transform* parent, const std::string& sprite,
                   eng::Vector2 at, eng::Vector2 size, eng::Color tint = eng::Color::White());
// Wrapped at spaces in its box; a text too long for the box shrinks (down to SmallestTextShare of
// `fontSize`) until its lines fit.
eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                 eng::Vector2 size, float fontSize, eng::Color color = eng::Color::White(),
                 bool bold = false);
// A sprite button with a label or an icon (or both: icon left of the label) that grows and clicks
// when pressed. The label stays on one line, shrinking to fit down to SmallestTextShare of its size.
eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon = "");
// The text of a button made by Button (null without a label).
eng::Text* ButtonText(eng::Button* button);
// A sliding on/off switch; the caller's click handler animates it.
ButtonToggle* Switch(const std::string& name, eng::Transform* parent, eng::Vector2 at,
                     std::function<void()> onClick);
// A flat-topped hex cell sprite (a piece colour's "block_N", "board_cell", ...) `width` wide.
eng::Image* Hexagon(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vector2 at, float width, eng::Color tint = eng::Color::White());

// Keeps a one-line text inside its rectangle's width: the font shrinks down to `minFontSize`, and a
// text still too wide is cut with an ellipsis, keeping the most of it that fits. Measured with
// `metrics`, or else with the fonts the frames are drawn with (the estimate where there are none).
// `fullSize` is the font size when the text fits. However long the text, the cut costs a number of
// measurements that grows with the length of what is kept, not of what is cut.
void FitText(eng::Text* text, const std::string& value, float fullSize, float minFontSize,
             const media::TextMetrics* metrics = nullptr);
// Keeps a wrapping text within `lines` lines of its width: laid into its lines word by word as the
// text is drawn, a word wider than a line split across lines, and only what is left over cut, with
// an ellipsis at a space where it can. A text that fits is kept as it is, as is one that fits its
// box shrunk to no less than its `minFontSize` (measured by the fonts). Measured with `metrics`,
// or else with the fonts the frames are drawn with (the estimate where there are none).
void FitLines(eng::Text* text, const std::string& value, int lines,
              const media::TextMetrics* metrics = nullptr);
// Whether a one-line text, as FitText measures it, fits its rectangle's width.
bool TextFits(const eng::Text& text);

// A popup's object under the popup root: its own canvas, a dimmed backdrop that takes the pointer
// (so nothing under the popup is pressed) and the sliding "Form" panel, which is returned.
eng::Transform* PopupShell(const std::string& name, eng::Transform* popupRoot, eng::Vector2 formSize);
// A page's object under the page root, stretched over the screen.
eng::RectTransform* PageShell(const std::string& name, eng::Transform* pageRoot);

}  // namespace ui
}  // namespace zellora
