/*
 * Looks up texts in one program-wide state that holds the current language code, its table and a
 * pseudo flag. Tr, TrN and TrC consult that state and fall back to the English text they were
 * given, so a missing translation never yields an empty label. Both forms of Language::Use end in
 * Switch, which replaces the whole state first and only then tells the listeners, so a listener
 * that calls Tr gets the new language. Fill runs last, on the looked-up text, because the
 * placeholders are part of the lookup key.
 */
#include "engine/Translate.h"

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Resources.h"
#include "engine/Translations.h"

namespace eng {

namespace {

struct Active {
    std::string code{Language::kEnglish};
    // Null for English and the pseudo-language, which have no file.
    std::shared_ptr<const Translations> texts;
    bool pseudo = false;
    int nextListener = 1;
    std::map<int, std::function<void()>> listeners;
};

Active& State() {
    // Built on the first call, so a lookup made while other static objects are being set up still
    // finds it ready.
    static Active active;
    return active;
}

void Switch(std::string code, std::shared_ptr<const Translations> texts, bool pseudo) {
    Active& a = State();
    a.code = std::move(code);
    a.texts = std::move(texts);
    a.pseudo = pseudo;
    // A listener may remove itself (or another) while called: call a copy.
    std::map<int, std::function<void()>> listeners = a.listeners;
    // The live map is asked again before each call, so a listener removed during the round is
    // skipped, and one added during it waits for the next switch. Ids are not reused, so a match
    // means the same listener.
    for (auto& [id, listener] : listeners)
        if (State().listeners.count(id) && listener) listener();
}

// The accented look of an ASCII letter (the shipped fonts have all of these), or null.
const char* Accented(char ch) {
    static const char* const kLower[26] = {"å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                           "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static const char* const kUpper[26] = {"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                           "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    if (ch >= 'a' && ch <= 'z') return kLower[ch - 'a'];
    if (ch >= 'A' && ch <= 'Z') return kUpper[ch - 'A'];
    return nullptr;
}

// Length of the placeholder ("{12}") or rich-text tag ("<color=#FFBB39>", "</b>") at `at`, or 0.
size_t Markup(std::string_view text, size_t at) {
    char open = text[at];
    if (open == '{') {
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // At least one digit and a closing brace are needed: "{12}" gives 4, while "{}", "{a}" and
        // an unclosed "{1" give 0 and count as plain text.
        return end > at + 1 && end < text.size() && text[end] == '}' ? end - at + 1 : 0;
    }
    // A '<' followed by a space or a digit, as in "a < b", is plain text and not a tag.
    if (open == '<' && at + 1 < text.size() &&
        (text[at + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[at + 1])))) {
        size_t end = text.find('>', at);
        return end == std::string_view::npos ? 0 : end - at + 1;
    }
    return 0;
}

}  // namespace

std::string Tr(std::string_view text) {
    const Active& a = State();
    if (a.pseudo) return Language::Pseudo(text);
    if (a.texts)
        if (const std::string* found = a.texts->Find({}, text)) return *found;
    return std::string(text);
}

std::string TrN(std::string_view singular, std::string_view plural, int64_t count) {
    const Active& a = State();
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose positive value does
    // not fit the signed type. A count of -1 takes the form for 1.
    uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    if (a.texts)
        if (const std::string* found = a.texts->FindPlural({}, singular, n)) return *found;
    std::string_view english = n == 1 ? singular : plural;
    return a.pseudo ? Language::Pseudo(english) : std::string(english);
}

std::string TrC(std::string_view context, std::string_view text) {
    const Active& a = State();
    if (a.pseudo) return Language::Pseudo(text);
    if (a.texts)
        if (const std::string* found = a.texts->Find(context, text)) return *found;
    return std::string(text);
}

// One pass from left to right: an inserted value is not scanned again, so a value that itself
// contains "{0}" stays as it is.
std::string Fill(std::string_view text, std::initializer_list<FillArg> values) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t at = 0; at < text.size();) {
        size_t length = text[at] == '{' ? Markup(text, at) : 0;
        if (length > 0) {
            size_t index = 0;
            bool fits = true;
            for (size_t i = at + 1; i + 1 < at + length; ++i) {
                index = index * 10 + static_cast<size_t>(text[i] - '0');
                // Once false it stays false, even if a very long number wraps the index. With
                // three values "{12}" passes at 1, fails at 12 and is copied as text; with no
                // values even "{0}" fails.
                if (index >= values.size()) fits = false;
            }
            if (fits) {
                out += values.begin()[index].Text();
                at += length;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}

namespace Language {

std::string ResourceName(std::string_view code) {
    return "lang/" + std::string(code) + ".mo";
}

Status Use(std::string_view code) {
    if (code == kEnglish || code == kPseudo) {
        Switch(std::string(code), nullptr, code == kPseudo);
        return {};
    }
    // The code becomes part of a resource name, so only short names of letters, digits and
    // underscores pass, such as "pt_BR"; a slash or a dot is refused.
    bool plain = !code.empty() && code.size() <= 16;
    for (char ch : code) plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    if (!plain) {
        Switch(std::string(kEnglish), nullptr, false);
        return Fail("\"" + std::string(code) + "\" is no language code; the texts stay in English");
    }
    std::string name = ResourceName(code);
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(name);
    if (!bytes) {
        // Each failure goes through Switch too, so the listeners run and the screens show English
        // instead of the language used before.
        Switch(std::string(kEnglish), nullptr, false);
        return Fail(name + ": the game has no such language file; the texts stay in English");
    }
    Result<Translations> texts = Translations::Parse(*bytes);
    if (!texts) {
        Switch(std::string(kEnglish), nullptr, false);
        return Fail(name + ": " + texts.Error() + "; the texts stay in English");
    }
    Switch(std::string(code), std::make_shared<const Translations>(std::move(*texts)), false);
    return {};
}

// Takes the code as given: it is not checked, and no resource is read.
void Use(std::string code, Translations texts) {
    Switch(std::move(code), std::make_shared<const Translations>(std::move(texts)), false);
}

// The reference is to the live string, which the next switch overwrites; copy it to compare
// languages later.
const std::string& Current() {
    return State().code;
}

int AddListener(std::function<void()> listener) {
    Active& a = State();
    // Ids start at 1, so 0 can stand for "not registered".
    int id = a.nextListener++;
    a.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    State().listeners.erase(id);
}

std::string Pseudo(std::string_view text) {
    if (text.empty()) return {};
    std::string out = "[";
    size_t shown = 0;
    for (size_t at = 0; at < text.size();) {
        // Placeholders and tags are copied unaccented, since Fill still has to find "{0}" in the
        // result. Each counts as one character, whatever its length.
        if (size_t length = Markup(text, at)) {
            out.append(text.substr(at, length));
            at += length;
            ++shown;
            continue;
        }
        char ch = text[at];
        if (const char* accented = Accented(ch)) out += accented;
        else out += ch;
        // A byte that continues a UTF-8 sequence is no character of its own.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++shown;
        ++at;
    }
    // 40 % more characters than the English, the brackets included, so a cut end shows; the
    // filler is a word of its own, as a longer translation has them.
    size_t extra = (shown * 4 + 9) / 10;
    size_t filler = extra > 2 ? extra - 2 : 0;
    static constexpr std::string_view kFiller[] = {"ŵ", "î", "ð", "é"};
    if (filler > 1) {
        out += ' ';
        --filler;
    }
    for (size_t i = 0; i < filler; ++i) out.append(kFiller[i % 4]);
    out += ']';
    return out;
}

}  // namespace Language

}  // namespace eng
