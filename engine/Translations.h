#pragma once
// One language's texts, read from a compiled translation file (the .mo files msgfmt writes): the
// original English texts, each with its translation or its plural forms, and the plural rule of
// the file's header. Our own reader, so the browser build (which has no system library for it)
// reads the same files the same way. A damaged file is refused whole, by a message saying what is
// wrong and where; nothing in it is trusted before it is checked.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/PluralRule.h"
#include "engine/Result.h"

namespace eng {

class Translations {
public:
    // Between a context and its text in a file's keys, as the file format has it.
    static constexpr char kContextSeparator = '\x04';

    static Result<Translations> Parse(std::span<const uint8_t> bytes);

    // The translation of `text` (in `context`, when not empty); null when the file has none.
    const std::string* Find(std::string_view context, std::string_view text) const;
    // The form for `count` of the plural text whose singular is `singular`; null when the file has
    // none.
    const std::string* FindPlural(std::string_view context, std::string_view singular, uint64_t count) const;

    const PluralRule& Rule() const { return _rule; }
    size_t Size() const { return _texts.size(); }

private:
    struct Entry {
        // One form for a plain text, the plural forms for a plural one.
        std::vector<std::string> forms;
        bool plural = false;
    };
    static std::string Key(std::string_view context, std::string_view text);

    std::unordered_map<std::string, Entry> _texts;
    PluralRule _rule;
};

}  // namespace eng
