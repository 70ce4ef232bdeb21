#pragma once
// Rich-text colour tags in UI strings: "<color=#RRGGBB>" (or #RRGGBBAA, or a few colour names such
// as "red") up to "</color>", nestable. Anything that is not a well-formed tag stays visible text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Image.h"

namespace media {

struct TextRun {
    std::string text;
    // Unset: the text's own colour.
    std::optional<Color> color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One line of runs per '\n'; adjacent runs of one colour are merged; empty runs are dropped, so an
// empty line is an empty vector.
using RichLine = std::vector<TextRun>;
std::vector<RichLine> ParseRichText(std::string_view text);
// The text without its tags.
std::string StripRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace media
