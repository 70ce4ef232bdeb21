#include "engine/media/TextMetrics.h"

#include <algorithm>
#include <string>

#include "engine/media/RichText.h"

namespace media {

namespace {
size_t CodePoints(std::string_view s) {
    // Continuation bytes do not start a code point.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

TextSize ApproxTextMetrics::Measure(std::string_view text, const TextStyle& style) const {
    std::string plain = style.rich ? StripRichText(text) : std::string(text);
    float advance = (style.bold ? 0.66f : 0.6f) * style.size;
    // Whole code points a line holds when wrapping (at least one); 0 never wraps.
    const size_t room =
        style.wrapWidth > 0 ? std::max<size_t>(1, static_cast<size_t>(style.wrapWidth / advance)) : 0;
    size_t lines = 0, longest = 0;
    std::string_view all(plain);
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = std::min(all.find('\n', start), all.size());
        std::string_view paragraph = all.substr(start, end - start);
        start = end + 1;
        if (room == 0) {
            longest = std::max(longest, CodePoints(paragraph));
            ++lines;
            continue;
        }
        // Greedy at spaces as the fonts wrap; a word longer than a line breaks where it is full.
        size_t x = 0, i = 0;
        while (i <= paragraph.size()) {
            size_t stop = std::min(paragraph.find(' ', i), paragraph.size());
            size_t n = CodePoints(paragraph.substr(i, stop - i));
            i = stop + 1;
            if (x > 0 && x + 1 + n > room) {
                longest = std::max(longest, x);
                ++lines;
                x = 0;
            } else if (x > 0) {
                ++x;
            }
            while (n > room) {
                longest = room;
                ++lines;
                n -= room;
            }
            x += n;
        }
        longest = std::max(longest, x);
        ++lines;
    }
    return {static_cast<float>(longest) * advance, static_cast<float>(lines) * LineHeight(style.size)};
}

}  // namespace media
