/*
 * Picks one of the game's language codes by trying locale names in order of preference. Choose
 * hands the command line, the kept choice and the system's locales in turn to Match, and the first
 * code found ends the search. A name that matches nothing lets the next source speak, so a
 * mistyped code never stops the choice.
 */
#include "engine/LanguageChoice.h"

#include <cctype>

#include "engine/Translate.h"

namespace eng::Language {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for a negative char, which
// a byte of UTF-8 text can be.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

std::optional<std::string> Match(std::string_view locale, std::span<const std::string> available) {
    // "de_DE.UTF-8@euro": the encoding and the modifier say nothing of the language.
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    for (char& ch : name)
        if (ch == '-') ch = '_';
    if (name.empty()) return std::nullopt;
    // "C.UTF-8" has been cut to "C" by now, so it means English too.
    if (name == "C" || name == "POSIX") name = std::string(kEnglish);
    std::string wanted = Lower(name);
    // The exact match goes first: with "pt_BR" and "pt_PT" on offer, "pt-PT" must get the second,
    // while the looser search below would stop at "pt_BR".
    for (const std::string& code : available)
        if (Lower(code) == wanted) return code;
    // The language without its country: "de_AT" is German, and a language the game has in one
    // country's form serves the others ("pt_PT" and "pt" read "pt_BR").
    std::string language = wanted.substr(0, wanted.find('_'));
    for (const std::string& code : available) {
        std::string other = Lower(code);
        if (other.substr(0, other.find('_')) == language) return code;
    }
    return std::nullopt;
}

std::vector<std::string> FromEnvironment(const std::function<const char*(const char*)>& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        if (value && *value) return {value};
    }
    return {};
}

Choice Choose(const std::optional<std::string>& commandLine, const std::optional<std::string>& kept,
              const std::vector<std::string>& system, std::span<const std::string> available) {
    if (commandLine)
        if (std::optional<std::string> code = Match(*commandLine, available)) return {*code, "the command line"};
    if (kept)
        if (std::optional<std::string> code = Match(*kept, available)) return {*code, "the kept choice"};
    for (const std::string& locale : system)
        if (std::optional<std::string> code = Match(locale, available))
            return {*code, "the system (" + locale + ")"};
    return {std::string(kEnglish), "English, the default"};
}

}  // namespace eng::Language
