#include "steps/TextSteps.h"

#include "engine/driver/ScriptRunner.h"
#include "screens/GameFixture.h"
#include "steps/ScriptSteps.h"

namespace screentest {
namespace {

// The main page fits as it is; with every word made far longer its texts run out, and the failure
// names them with where the script was.
TEST_F(GameTest, TextStepsNameEveryTextThatDoesNotFit) {
    Start();
    SkipTutorials();
    eng::ScriptRunner runner(*driver);
    zellora::ScriptSteps::Register(runner, *driver);
    struct Case {
        const char* script;
        // Empty: the script passes; else parts of the failure message.
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"expect-page MainPage\nexpect-texts-fit main page\nlist-texts", {}},
        {"lengthen-texts 300\nexpect-texts-fit main page",
         {"case:2: expect-texts-fit: main page: texts that do not fit:", "\n  Page/MainPage/Title: \"",
          "(too wide, shrunk)", "Page/MainPage/Subtitle"}},
        {"lengthen-texts 0\nexpect-texts-fit", {}},
        {"lengthen-texts lots", {"case:1: lengthen-texts: \"lots\" is not a percentage from 0 to 400"}},
        {"list-texts now", {"case:1: list-texts: expected no arguments, found 1 argument"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        eng::Status run = runner.RunText(c.script, "case");
        EXPECT_EQ(run.Ok(), c.errors.empty()) << runner.Error();
        for (const std::string& part : c.errors)
            EXPECT_NE(runner.Error().find(part), std::string::npos) << part;
    }
}

TEST(TextSteps, LongerWordsKeepTagsNumbersAndSigns) {
    struct Case {
        const char* text;
        int percent;
        const char* longer;
    };
    const Case cases[] = {
        {"Play", 40, "PláyPl"},
        {"Play", 0, "Pláy"},
        {"Day 7 of 31", 40, "DáyDá 7 öfö 31"},
        {"<color=#FFBB39>Fake</color> 0/20", 40, "<color=#FFBB39>FákéFá</color> 0/20"},
        {"{0} levels left", 100, "{0} lévélslévéls léftléft"},
        {"", 40, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zellora::TextSteps::Lengthen(c.text, c.percent), c.longer) << c.text;
}

}  // namespace
}  // namespace screentest
