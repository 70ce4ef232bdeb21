/*
 * Estimates a text's size from its longest line and its number of lines, without a font.
 */
#include "engine/media/TextMetrics.h"

#include <algorithm>
#include <string>

#include "engine/media/RichText.h"

namespace media {

TextSize ApproxTextMetrics::Measure(std::string_view text, const TextStyle& style) const {
    std::string plain = style.rich ? StripRichText(text) : std::string(text);
    int lines = 1, longest = 0, current = 0;
    for (unsigned char c : plain) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Continuation bytes do not start a code point.
        if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    // Width per character as a share of the size: five characters at size 20 measure 60, or 66 in
    // bold.
    float advance = style.bold ? 0.66f : 0.6f;
    return {longest * advance * style.size, lines * LineHeight(style.size)};
}

}  // namespace media
