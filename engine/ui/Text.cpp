/*
 * Turns a text component into one draw-list call, converting its layout settings into world units
 * and its nine-point alignment into an anchor point. Nothing is issued for an empty string, a
 * fully transparent colour or a zero vertical scale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/media/RichText.h"

namespace eng {

std::string Text::PlainText() const {
    return richText ? media::StripRichText(text) : text;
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
    // The enum runs row by row from the top, so LowerRight, 8, gives column 2 and row 2.
    int col = a % 3, row = a / 3;
    media::TextStyle style;
    style.size = fontSize * scale;
    style.color = c;
    style.bold = bold;
    style.rich = richText;
    style.align = col == 0 ? media::HAlign::Left : col == 1 ? media::HAlign::Center : media::HAlign::Right;
    style.valign = row == 0 ? media::VAlign::Top : row == 1 ? media::VAlign::Middle : media::VAlign::Bottom;
    style.wrapWidth = wrap ? r.width : 0;
    // The anchor lies on the rectangle at the alignment point. Y grows upwards, so row 0 takes the
    // full height and row 2 adds none.
    media::Vec2 anchor{r.x + r.width * 0.5f * col, r.y + r.height * (1 - 0.5f * row)};
    ctx.list.Text(text, anchor, style);
}

}  // namespace eng
