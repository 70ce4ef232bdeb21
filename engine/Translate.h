#pragma once
// Texts in the player's language. Every text a player sees goes through one of these, with the
// English text itself as the key; the build extracts the marked texts for the translators
// (xgettext with the keywords Tr, TrN:1,2, TrC:1c,2, TR_NOOP and TRC_NOOP:1c,2) and compiles their files into the
// resources "lang/CODE.mo". English has no file: its texts are the keys.
//
//   label->text = eng::Tr("Daily Puzzle");
//   label->text = eng::Fill(eng::TrN("{0} level", "{0} levels", n), {n});
//   label->text = eng::TrC("weekday", "Sun");
//   static const char* kWords[] = {TR_NOOP("Great"), TR_NOOP("Perfect")};  ... eng::Tr(kWords[i])
//
// The language is one for the program, like the log: chosen at start, switched from the settings.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Result.h"

// Marks a literal for extraction where it is stored (a table) and translated later with eng::Tr.
#define TR_NOOP(text) text
// The same for a text translated later with eng::TrC in `context`.
#define TRC_NOOP(context, text) text

namespace eng {

class Translations;

std::string Tr(std::string_view text);
// The form of `singular`/`plural` for `count` by the language's plural rule (English: `singular`
// for 1). Placeholders stay: fill them with Fill, usually {0} with the count.
std::string TrN(std::string_view singular, std::string_view plural, int64_t count);
// `text` in `context`, for a word whose translation depends on where it stands ("May" the month).
std::string TrC(std::string_view context, std::string_view text);

// One value for a placeholder: a text or a whole number.
class FillArg {
public:
    FillArg(std::string_view text) : _text(text) {}
    FillArg(const std::string& text) : _text(text) {}
    FillArg(const char* text) : _text(text ? text : "") {}
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    FillArg(T number) : _text(std::to_string(number)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
// `text` with {0}, {1} ... replaced by the values in that order (a translation may reorder them).
// A placeholder without a value, and braces around anything but a number, stay as they are.
std::string Fill(std::string_view text, std::initializer_list<FillArg> values);

namespace Language {

// The language of the texts' keys, which has no file.
inline constexpr std::string_view kEnglish = "en";
// The testers' language: every text accented and longer by about 40 %, placeholders and rich-text
// tags kept, so untranslated texts (plain English) and boxes too tight for a longer translation
// show on any screen.
inline constexpr std::string_view kPseudo = "pseudo";

// The resource a language's file is read from: "lang/CODE.mo".
std::string ResourceName(std::string_view code);
// Switches to `code`: English, the pseudo-language, or a language whose file is in the resources.
// A missing or damaged file leaves English in use and fails, naming the file and what is wrong.
Status Use(std::string_view code);
// Switches to texts already read (tests, or a file from elsewhere).
void Use(std::string code, Translations texts);
// The code in use ("en" at start).
const std::string& Current();

// Called after every switch (the screens relabel themselves); the returned number removes it.
int AddListener(std::function<void()> listener);
void RemoveListener(int id);

// `text` as the pseudo-language shows it.
std::string Pseudo(std::string_view text);

}  // namespace Language

}  // namespace eng
