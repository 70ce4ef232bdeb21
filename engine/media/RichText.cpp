/*
 * Splits tagged text into lines of coloured runs in one left-to-right pass, and turns colour
 * values into Color. ParseRichText keeps unfinished plain text as a range of the input and cuts it
 * at newlines and accepted tags; a stack of open colours decides what each piece gets.
 * StripRichText goes through the same parser, so both agree on which tags count.
 */
#include "engine/media/RichText.h"

#include <array>
#include <utility>

namespace media {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
constexpr std::array<NamedColor, 12> kNames{{{"red", 0xFF0000},
                                             {"green", 0x008000},
                                             {"blue", 0x0000FF},
                                             {"yellow", 0xFFFF00},
                                             {"white", 0xFFFFFF},
                                             {"black", 0x000000},
                                             {"orange", 0xFFA500},
                                             {"purple", 0x800080},
                                             {"grey", 0x808080},
                                             {"gray", 0x808080},
                                             {"cyan", 0x00FFFF},
                                             {"magenta", 0xFF00FF}}};

// The comparison covers the unset colour too, so two untagged pieces also join. Empty pieces are
// normal here, since a flush happens at a newline or tag even when nothing precedes it.
void Append(RichLine& line, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    if (!line.empty() && line.back().color == color) {
        line.back().text.append(text);
        return;
    }
    line.push_back({std::string(text), color});
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        // Must come before the loop: an even length guarantees that value[i + 1] exists.
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        // The fourth byte starts at 255, so six digits give an opaque colour: "#FF8000" becomes
        // 255, 128, 0, 255.
        std::array<uint8_t, 4> bytes{0, 0, 0, 255};
        for (size_t i = 0; i < value.size(); i += 2) {
            int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    // Names match exactly, so "Red" is refused although hex digits may be in either case.
    for (const NamedColor& n : kNames)
        if (n.name == value) return Color::Hex(n.rgb);
    return std::nullopt;
}

std::vector<RichLine> ParseRichText(std::string_view text) {
    // Starting with one line keeps lines.back() valid, and empty input yields one empty line.
    std::vector<RichLine> lines(1);
    // Not reset at a newline, so an open colour carries on into the following lines.
    std::vector<Color> stack;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    size_t i = 0;
    size_t plainStart = 0;
    // Has to run before the stack changes, because the pending text takes the colour that is on
    // top now.
    auto flush = [&](size_t end) {
        Append(lines.back(), text.substr(plainStart, end - plainStart), current());
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            flush(i);
            lines.emplace_back();
            plainStart = ++i;
            continue;
        }
        if (c == '<') {
            // A refused tag moves the scan on by one character and leaves plainStart alone, so it
            // stays in the plain text. In "<<color=red>x" the first '<' is kept as text and the
            // tag after it still counts.
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                constexpr std::string_view kOpen = "color=";
                if (tag.starts_with(kOpen)) {
                    std::string_view value = tag.substr(kOpen.size());
                    // Quoted values are accepted as well.
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    if (auto color = ParseColor(value)) {
                        flush(i);
                        stack.push_back(*color);
                        plainStart = i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && !stack.empty()) {
                    flush(i);
                    stack.pop_back();
                    plainStart = i = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    flush(text.size());
    return lines;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    bool first = true;
    for (const RichLine& line : ParseRichText(text)) {
        if (!first) out += '\n';
        first = false;
        for (const TextRun& run : line) out += run.text;
    }
    return out;
}

}  // namespace media
