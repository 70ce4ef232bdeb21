/*
 * Exercises the path of a translated text, from the bytes of a translation file to the string
 * shown, and the ways it can fail. Bytes built with MoFile, or compiled by msgfmt, go through
 * Translations::Parse, which also checks the plural rule. The result is installed with
 * Language::Use, after which Tr, TrC and TrN look texts up and Fill puts values in. The language
 * in force and the registered resources outlive a single test, so tests that change them use the
 * fixture, whose TearDown puts both back. PluralRule and Fill are also tested alone, since they
 * need no language.
 */
#include "engine/Translate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PluralRule.h"
#include "engine/Resources.h"
#include "engine/Translations.h"
#include "fixtures/MoFile.h"

namespace {

using testfixtures::MoFile;

// Form 0 is for counts ending in 1 but not 11, form 1 for those ending in 2 to 4 but not 12 to 14,
// form 2 for the rest. For 12, n%10 is 2, but n%100 is neither below 10 nor at least 20, so the
// result is 2.
const char* const kRussianRule =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

// Makes the translation of a file's header entry, one field to a line. Parse takes the character
// set and the plural rule from it, so damaged variants can be made by changing only the rule
// passed in.
std::string Header(const std::string& plural) {
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + plural + "\n";
}

// A small Russian file: a plain text, a text in a context, a plural one and an untranslated one.
std::vector<uint8_t> RussianFile() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes that separate plural forms; as a plain C string the
    // literal would end at the first one. \x04 joins a context to its text, and the escape stops
    // there only because M is no hex digit: a word starting with A to F would be swallowed into
    // it.
    return MoFile({
        {"", Header(kRussianRule)},
        {"Settings", "Настройки"},
        {"month\x04May", "Май"},
        {"{0} level\0{0} levels"s, "{0} уровень\0{0} уровня\0{0} уровней"s},
        {"Not translated", ""},
    });
}

// For tests that switch the language, which is shared by the whole process.
class TranslateTest : public ::testing::Test {
protected:
    // Switching to English works whatever the test left behind, as it needs no registered file.
    // Language::Use also tells the listeners, so a test must remove its own before it returns.
    void TearDown() override {
        ASSERT_TRUE(eng::Language::Use(eng::Language::kEnglish).Ok());
        eng::Resources::ClearRegistrations();
    }
};

TEST(PluralRule, PicksTheFormOfEachCount) {
    struct Case {
        const char* rule;
        std::vector<std::pair<uint64_t, int>> forms;
    };
    // Each pair is a count and the form expected for it. The teens and numbers such as 111 are
    // there because they break the pattern of their last digit: 21 takes form 0 in Russian, while
    // 11 and 111 take form 2.
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {11, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        {kRussianRule,
         {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 0}, {22, 1}, {25, 2}, {101, 0},
          {111, 2}, {1000001, 0}}},
        // Polish, without spaces and parentheses, where precedence decides.
        {"nplurals=3;plural=n==1?0:n%10>=2&&n%10<=4&&(n%100<10||n%100>=20)?1:2;",
         {{1, 0}, {2, 1}, {5, 2}, {12, 2}, {22, 1}}},
        // Arabic's six forms.
        {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {11, 4}, {100, 5}, {102, 5}}},
        // Arithmetic precedence and "!".
        {"nplurals=3; plural=!(n - 2*3 + 1) ? 2 : n/2%2;", {{5, 2}, {4, 0}, {2, 1}, {3, 1}}},
    };
    for (const Case& c : cases) {
        eng::Result<eng::PluralRule> rule = eng::PluralRule::Parse(c.rule);
        ASSERT_TRUE(rule.Ok()) << c.rule << ": " << rule.Error();
        // In the last rule, n=5 gives 5 - 6 + 1 = 0, which "!" turns to true, hence form 2. For
        // n=3 the sum isn't zero, so 3/2%2 decides: 1%2 = 1. Binding "-" before "*" would make the
        // first sum 10 and the result wrong.
        for (auto [n, form] : c.forms) EXPECT_EQ(rule->FormFor(n), form) << c.rule << " n=" << n;
    }
}

TEST(PluralRule, RefusesBrokenRulesByMessage) {
    // 5000 parentheses would cost a recursive parser as many nested calls, so the depth must be
    // limited by an error and not by the stack.
    std::string deep = "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
    struct Case {
        std::string rule;
        const char* message;
    };
    // Some of these rules are well formed and fail only when evaluated, so Parse has to try counts
    // and name the first that fails: "n > 1 ? 2 : 0" is fine for 0 and 1, then gives 2, which is
    // outside 0 to nplurals - 1.
    const Case cases[] = {
        {"plural=n != 1;", "no nplurals"},
        {"nplurals=2;", "no plural="},
        {"nplurals=0; plural=0;", "nplurals must be 1 to 8"},
        {"nplurals=x; plural=0;", "nplurals must be 1 to 8"},
        {"nplurals=2; plural=(n != 1;", "\"(\" without its \")\""},
        {"nplurals=2; plural=n ? 1;", "\"?\" without its \":\""},
        {"nplurals=2; plural=n = 1;", "unexpected \"=\""},
        {"nplurals=2; plural=n | 1;", "unexpected \"|\""},
        {"nplurals=2; plural=m != 1;", "unexpected \"m\""},
        {"nplurals=2; plural=n !=;", "the rule ends early"},
        {"nplurals=2; plural=n % 0;", "divides by zero for n = 0"},
        {"nplurals=2; plural=1 / (n - 3);", "divides by zero for n = 3"},
        {"nplurals=2; plural=n > 1 ? 2 : 0;", "gives form 2 for n = 2, but nplurals is 2"},
        {"nplurals=2; plural=99999999999999999999999;", "number too large"},
        {deep, "nested too deep"},
    };
    for (const Case& c : cases) {
        eng::Result<eng::PluralRule> rule = eng::PluralRule::Parse(c.rule);
        ASSERT_FALSE(rule.Ok()) << c.rule;
        // The message is searched for as a part, so wording around it may change without breaking
        // the test.
        EXPECT_NE(rule.Error().find(c.message), std::string::npos) << c.rule << ": " << rule.Error();
    }
}

TEST_F(TranslateTest, ReadsTextsContextsAndRussiansThreePluralForms) {
    // Both byte orders must give the same texts. The second pass installs its own over those of
    // the first.
    for (bool bigEndian : {false, true}) {
        using namespace std::string_literals;
        std::vector<uint8_t> bytes = bigEndian ? MoFile({{"", Header(kRussianRule)},
                                                         {"Settings", "Настройки"},
                                                         {"month\x04May", "Май"},
                                                         {"{0} level\0{0} levels"s, "{0} уровень\0{0} уровня\0{0} уровней"s},
                                                         {"Not translated", ""}},
                                                        true)
                                               : RussianFile();
        eng::Result<eng::Translations> texts = eng::Translations::Parse(bytes);
        ASSERT_TRUE(texts.Ok()) << texts.Error();
        // This overload takes texts already parsed, so no resource needs registering.
        eng::Language::Use("ru", std::move(*texts));
        EXPECT_EQ(eng::Language::Current(), "ru");
        EXPECT_EQ(eng::Tr("Settings"), "Настройки");
        EXPECT_EQ(eng::TrC("month", "May"), "Май");
        // The context is part of the key: the bare word is another text.
        EXPECT_EQ(eng::Tr("May"), "May");
        struct Count {
            int64_t n;
            const char* shown;
        };
        // The count is used twice: TrN picks the form by it, and Fill then writes it into the
        // placeholder.
        for (Count c : {Count{1, "1 уровень"}, Count{3, "3 уровня"}, Count{5, "5 уровней"}, Count{11, "11 уровней"},
                        Count{21, "21 уровень"}, Count{0, "0 уровней"}})
            EXPECT_EQ(eng::Fill(eng::TrN("{0} level", "{0} levels", c.n), {c.n}), c.shown);
        // What the file lacks, or leaves empty, stays English, with English's plural rule.
        EXPECT_EQ(eng::Tr("Not translated"), "Not translated");
        EXPECT_EQ(eng::Tr("Nowhere in the file"), "Nowhere in the file");
        EXPECT_EQ(eng::TrN("{0} star", "{0} stars", 1), "{0} star");
        // 21 tells the two rules apart: the Russian one would pick form 0, while English, with n
        // != 1, takes the plural.
        EXPECT_EQ(eng::TrN("{0} star", "{0} stars", 21), "{0} stars");
        // The file has "Settings" without a context, and that translation must not be borrowed for
        // a text asked for in one.
        EXPECT_EQ(eng::TrC("weekday", "Settings"), "Settings");
    }
}

TEST_F(TranslateTest, RefusesDamagedFilesByMessageAndStaysEnglish) {
    using namespace std::string_literals;
    std::vector<uint8_t> good = RussianFile();
    // Returns a copy of the good file with four bytes overwritten, lowest byte first to match its
    // byte order. For example, with(4, 2u << 16) writes 0, 0, 2, 0 at bytes 4 to 7, which puts 2
    // in the upper half of the revision, its major number.
    auto with = [&](size_t offset, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i) bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    // The file's last byte is the zero that ends its last translation. Overwriting it leaves the
    // length within the file but the string without an end.
    std::vector<uint8_t> unterminated = good;
    unterminated.back() = 'x';
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The offsets follow the file's layout: a header of 28 bytes, then five entries of 8 bytes for
    // the originals, then as many for the translations, each a length followed by an offset. So 28
    // + 4 is the offset of original 0, and 28 + 5 * 8 + 8 = 76 is the length of translation 1.
    const Case cases[] = {
        {"empty", {}, "not a translation file: 0 bytes"},
        {"cut in its header", std::vector<uint8_t>(good.begin(), good.begin() + 20), "not a translation file: 20 bytes"},
        {"not a translation file", std::vector<uint8_t>(64, 'a'), "its first bytes are wrong"},
        {"a later revision", with(4, 2u << 16), "revision 2, not 0 or 1"},
        {"too many texts", with(8, 0x10000000), "runs past the end of the file"},
        {"a string's offset outside", with(28 + 4, 0xfffffff0), "original text 0 runs past the end of the file"},
        {"a translation's length outside", with(28 + 5 * 8 + 8, 0x7fffffff), "translation 1 runs past"},
        {"a string without its zero", unterminated, "translation 4 runs past the end of the file"},
        {"a damaged plural rule", MoFile({{"", Header("nplurals=2; plural=n %% 2;")}}), "plural rule"},
        {"too few plural forms",
         MoFile({{"", Header(kRussianRule)}, {"{0} level\0{0} levels"s, "{0} уровень\0{0} уровня"s}}),
         "\"{0} level\" has 2 plural forms, but the plural rule has 3"},
        {"plural forms without a rule", MoFile({{"{0} level\0{0} levels"s, "a\0b\0c"s}}),
         "has 3 plural forms, but a file without a plural rule has 2"},
        {"another character set", MoFile({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}}),
         "in ISO-8859-1, not UTF-8"},
    };
    for (const Case& c : cases) {
        eng::Result<eng::Translations> texts = eng::Translations::Parse(c.bytes);
        ASSERT_FALSE(texts.Ok()) << c.what;
        EXPECT_NE(texts.Error().find(c.message), std::string::npos) << c.what << ": " << texts.Error();

        // Through the resources the game reads: the message names the file, the texts stay English.
        eng::Language::Use("ru", *eng::Translations::Parse(good));
        eng::Resources::RegisterBytes("lang/xx.mo", c.bytes);
        eng::Status used = eng::Language::Use("xx");
        ASSERT_FALSE(used.Ok()) << c.what;
        // rfind with position 0 can match only at the start, so this checks a prefix.
        EXPECT_EQ(used.Error().rfind("lang/xx.mo: ", 0), 0u) << used.Error();
        EXPECT_NE(used.Error().find("the texts stay in English"), std::string::npos) << used.Error();
        // Russian was installed just before, so "en" here shows that a failed switch drops the
        // earlier texts too, and doesn't merely leave the language as it was.
        EXPECT_EQ(eng::Language::Current(), "en");
        EXPECT_EQ(eng::Tr("Settings"), "Settings");
    }
}

TEST_F(TranslateTest, SwitchesByCodeThroughTheResources) {
    eng::Resources::RegisterBytes("lang/ru.mo", RussianFile());
    int calls = 0;
    // The listener holds a reference to the local counter, so it must be removed before this test
    // returns.
    int id = eng::Language::AddListener([&] { ++calls; });
    struct Case {
        const char* code;
        bool ok;
        const char* current;
        const char* settings;
        const char* message;
    };
    // The order of the rows matters: "de" comes right after Russian, so its fall back to English
    // is a real change. "en" succeeds with no file registered for it. A malformed code is reported
    // as such, with no file name in the message.
    const Case cases[] = {
        {"ru", true, "ru", "Настройки", ""},
        {"en", true, "en", "Settings", ""},
        {"ru", true, "ru", "Настройки", ""},
        {"de", false, "en", "Settings", "lang/de.mo: the game has no such language file"},
        {"../etc/x", false, "en", "Settings", "\"../etc/x\" is no language code"},
        {"", false, "en", "Settings", "\"\" is no language code"},
    };
    int expectedCalls = 0;
    for (const Case& c : cases) {
        eng::LogCapture log;
        eng::Status used = eng::Language::Use(c.code);
        EXPECT_EQ(used.Ok(), c.ok) << c.code << ": " << used.Error();
        EXPECT_NE(used.Error().find(c.message), std::string::npos) << used.Error();
        EXPECT_EQ(eng::Language::Current(), c.current);
        EXPECT_EQ(eng::Tr("Settings"), c.settings);
        // The macro evaluates its arguments once, so the expected number grows by one for each
        // row.
        EXPECT_EQ(calls, ++expectedCalls) << "every switch, a refused one too, tells the listeners";
    }
    // Without this, the switch in TearDown would call the listener after its counter is gone. The
    // checks in the loop are EXPECTs, so a failing row still gets here.
    eng::Language::RemoveListener(id);
    ASSERT_TRUE(eng::Language::Use("ru").Ok());
    EXPECT_EQ(calls, expectedCalls);
}

TEST(Fill, PutsValuesInTheirPlaceholders) {
    struct Case {
        const char* text;
        std::string shown;
    };
    // Each text is filled with two values, 3 and "Meadow", so {2} is out of range and must stay as
    // written.
    const Case cases[] = {
        {"{0} of {1}", "3 of Meadow"},
        {"{1}: {0}", "Meadow: 3"},
        {"{0}{0}", "33"},
        {"no placeholder", "no placeholder"},
        // What is no placeholder of a value stays as it is.
        {"{2} {x} {} {0", "{2} {x} {} {0"},
        {"<color=#FFBB39>{1}</color>", "<color=#FFBB39>Meadow</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Fill(c.text, {3, "Meadow"}), c.shown) << c.text;
    // An index may have two digits: {10} is the eleventh value, "k".
    EXPECT_EQ(eng::Fill("{0} and {10}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}), "a and k");
}

// The code points of a UTF-8 text.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once, by
    // its first byte: "Май" is six bytes but three code points.
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

TEST_F(TranslateTest, PseudoLanguageIsLongerAccentedAndKeepsPlaceholdersAndTags) {
    ASSERT_TRUE(eng::Language::Use(eng::Language::kPseudo).Ok());
    struct Case {
        const char* english;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"Settings", {}},
        {"Level {0} of {1}", {"{0}", "{1}"}},
        {"<color=#FFBB39>Fake</color>", {"<color=#FFBB39>", "</color>"}},
        {"Tap Accept to agree to them.\nThen play.", {"\n", "."}},
        {"Ok", {}},
    };
    for (const Case& c : cases) {
        std::string shown = eng::Tr(c.english);
        std::string plain = shown;
        std::string englishPlain = c.english;
        // Takes the kept parts out of both texts, so that the checks below see only what should
        // have changed. Each part listed must occur in the English text, or the erase there
        // throws.
        for (const std::string& kept : c.kept) {
            size_t at = plain.find(kept);
            ASSERT_NE(at, std::string::npos) << shown << " lost " << kept;
            plain.erase(at, kept.size());
            englishPlain.erase(englishPlain.find(kept), kept.size());
        }
        EXPECT_EQ(shown.front(), '[') << shown;
        EXPECT_EQ(shown.back(), ']') << shown;
        // No plain ASCII letter is left outside the kept parts: an English text among pseudo ones is
        // one that missed the marker.
        for (char ch : plain) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(ch))) << shown;
        // At least 1.4 times as long, in whole numbers, with the brackets counted. "Settings" has
        // 8 code points, so 112 must be reached, which takes 12.
        EXPECT_GE(CodePoints(plain) * 10, CodePoints(englishPlain) * 14) << shown;
    }
    EXPECT_EQ(eng::Tr(""), "");
    // Filling after the change must equal changing the filled text, so the added length may not
    // depend on "{0}" being longer than "2".
    EXPECT_EQ(eng::Fill(eng::TrN("{0} level", "{0} levels", 2), {2}), eng::Language::Pseudo("2 levels"));
    EXPECT_EQ(eng::TrC("month", "May"), eng::Language::Pseudo("May"));
}

// The files the build makes with msgfmt (the hash table, sorted keys, contexts) read the same.
TEST_F(TranslateTest, ReadsWhatMsgfmtWrites) {
    // The skip also leaves the test body, so nothing below runs without the tool.
    if (std::system("msgfmt --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "msgfmt is not installed";
    // The process id keeps test processes running at the same time out of each other's directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zellora-translate-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before msgfmt reads it. The doubled backslashes write \n as two characters, which
    // msgfmt turns into a line break.
    std::ofstream(dir / "ru.po") << "msgid \"\"\nmsgstr \"\"\n"
                                    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                    "\"Plural-Forms: "
                                 << kRussianRule
                                 << "\\n\"\n\n"
                                    "msgid \"Settings\"\nmsgstr \"Настройки\"\n\n"
                                    "msgctxt \"month\"\nmsgid \"May\"\nmsgstr \"Май\"\n\n"
                                    "#, fuzzy\nmsgid \"Accept\"\nmsgstr \"Принять?\"\n\n"
                                    "msgid \"{0} level\"\nmsgid_plural \"{0} levels\"\n"
                                    "msgstr[0] \"{0} уровень\"\nmsgstr[1] \"{0} уровня\"\nmsgstr[2] \"{0} уровней\"\n";
    std::string command = "msgfmt -o " + (dir / "ru.mo").string() + " " + (dir / "ru.po").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    eng::Result<std::vector<uint8_t>> bytes = eng::Files::ReadAll((dir / "ru.mo").string());
    // The bytes are in memory by now. Removing the directory before the checks means that one
    // failing below leaves nothing behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    eng::Result<eng::Translations> texts = eng::Translations::Parse(*bytes);
    ASSERT_TRUE(texts.Ok()) << texts.Error();
    eng::Language::Use("ru", std::move(*texts));
    EXPECT_EQ(eng::Tr("Settings"), "Настройки");
    EXPECT_EQ(eng::TrC("month", "May"), "Май");
    // msgfmt leaves a doubtful (fuzzy) translation out.
    EXPECT_EQ(eng::Tr("Accept"), "Accept");
    // 22%10 is 2 and 22%100 is at least 20, so the rule gives form 1, which is msgstr[1].
    EXPECT_EQ(eng::TrN("{0} level", "{0} levels", 22), "{0} уровня");
}

}  // namespace
