/*
 * Checks how a language code is picked from the locales a system reports. One test matches single
 * locale strings against the game's codes; the other feeds a command line code, a kept choice and
 * a made-up environment through the full choice. Environment variables are first turned into a
 * list of wishes, which the choice consults only after the two explicit codes.
 */
#include "engine/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Portuguese is here only as pt_BR, so plain "pt" and "pt_PT" both fall back to it.
const std::vector<std::string> kCodes = {"en", "de", "fr", "es", "pt_BR", "ru", "pseudo"};

TEST(LanguageChoice, MatchesLocalesToTheGamesLanguages) {
    struct Case {
        const char* locale;
        std::optional<std::string> code;
    };
    // Encoding, modifier, letter case and the kind of separator do not matter: "pt_br.utf8" gives
    // pt_BR and "fr-CA" gives fr. C and POSIX count as English, whereas a language the game lacks
    // gives no code.
    const Case cases[] = {
        {"de", "de"},
        {"de_DE.UTF-8", "de"},
        {"de_AT@euro", "de"},
        {"fr-CA", "fr"},
        {"pt_BR", "pt_BR"},
        {"pt_br.utf8", "pt_BR"},
        {"pt", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"ru_RU.KOI8-R", "ru"},
        {"en_GB.UTF-8", "en"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"pseudo", "pseudo"},
        {"ja_JP.UTF-8", std::nullopt},
        {"", std::nullopt},
        {".UTF-8", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Language::Match(c.locale, kCodes), c.code) << c.locale;
}

TEST(LanguageChoice, TakesTheCommandLineThenTheKeptChoiceThenTheSystemThenEnglish) {
    using Env = std::map<std::string, std::string>;
    // The sources in order of rank with the code that should win; what is the label shown on
    // failure.
    struct Case {
        const char* what;
        std::optional<std::string> commandLine;
        std::optional<std::string> kept;
        Env environment;
        std::string code;
    };
    const Case cases[] = {
        {"the command line first", "ru", "fr", {{"LC_ALL", "de_DE.UTF-8"}}, "ru"},
        {"then the kept choice", std::nullopt, "fr", {{"LC_ALL", "de_DE.UTF-8"}}, "fr"},
        {"an unknown code on the command line passes", "xx", "fr", {}, "fr"},
        {"a kept code the game lacks passes", std::nullopt, "ja", {{"LANG", "es_ES.UTF-8"}}, "es"},
        {"LC_ALL over LC_MESSAGES and LANG", std::nullopt, std::nullopt,
         {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "ru"},
        {"LC_MESSAGES over LANG", std::nullopt, std::nullopt, {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {"LANG alone", std::nullopt, std::nullopt, {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"an empty variable is not set", std::nullopt, std::nullopt, {{"LC_ALL", ""}, {"LANG", "de_DE"}}, "de"},
        {"C decides for English", std::nullopt, std::nullopt, {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en"},
        {"the first variable set decides, one the game lacks too", std::nullopt, std::nullopt,
         {{"LC_MESSAGES", "ja_JP"}, {"LANG", "de_DE"}}, "en"},
        {"nothing set", std::nullopt, std::nullopt, {}, "en"},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, with null for a variable that is not set. The returned pointer
        // belongs to the case's map, which outlives the call.
        std::vector<std::string> system = eng::Language::FromEnvironment([&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(eng::Language::Choose(c.commandLine, c.kept, system, kCodes).code, c.code) << c.what;
    }
    // The browser's list is in the player's order: its first language the game has wins.
    EXPECT_EQ(eng::Language::Choose(std::nullopt, std::nullopt, {"ja-JP", "fr-CH", "de"}, kCodes).code, "fr");
    // The result also says where the code came from, here that no source offered a usable one.
    EXPECT_EQ(eng::Language::Choose(std::nullopt, std::nullopt, {"ja-JP"}, kCodes).source, "English, the default");
}

}  // namespace
