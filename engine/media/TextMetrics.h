#pragma once
// Text measurement for layout. The SDL backend measures with the real fonts; code without a
// backend can use the estimate.
#include <string_view>

#include "engine/media/DrawList.h"

namespace media {

struct TextSize {
    float width = 0;
    float height = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size of the text box the backend would draw (colour tags read when `style.rich`, wrapping included).
    virtual TextSize Measure(std::string_view text, const TextStyle& style) const = 0;
};

// Average advance of the game font, per UTF-8 code point; wrapped at spaces as the fonts wrap.
class ApproxTextMetrics : public TextMetrics {
public:
    TextSize Measure(std::string_view text, const TextStyle& style) const override;
};

// Line height of the game font at a pixel size.
inline float LineHeight(float size) {
    return size * 1.17f;
}

}  // namespace media
