#include "screens/GameFixture.h"

#include "engine/driver/ScriptRunner.h"

namespace screentest {
namespace {

// Script steps of the game: what they check, and a clear message for every misuse.
TEST_F(GameTest, GameStepsCheckTheGameAndExplainBadInput) {
    Start();
    SkipTutorials();
    eng::ScriptRunner runner(*driver);
    zellora::GameSteps::Register(runner, *driver);
    struct Case {
        const char* script;
        // Empty: the script passes; else a part of the failure message.
        const char* error;
    };
    for (const Case& c : {
             Case{"expect-page MainPage\nexpect-popup none", ""},
             Case{"play nope 1", "no package \"nope\""},
             Case{"play normal01 0", "has no stage 0"},
             Case{"play normal01 x", "expected PACKAGE STAGE"},
             Case{"expect-record level normal01 1 none\nexpect-record package normal01 none", ""},
             Case{"expect-record level normal01 21 none", "no stage 21"},
             Case{"expect-record thing", "expected level PACKAGE STAGE"},
             Case{"expect-wallet hint many", "expected KEY N"},
             Case{"expect-wallet hint 99", "expected 99 of \"hint\" in the wallet, found 3"},
             Case{"play normal01 1\nwait 1.2\nexpect-page PlayPage\nexpect-board cleared false\nexpect-board "
                  "covered 0",
                  ""},
             Case{"expect-board free lots", "expected cleared true|false, covered N or free N"},
             Case{"expect-board cleared true", "expected the level cleared, found it not cleared"},
             Case{"solve\nexpect-board cleared true\nexpect-board free 0", ""},
             Case{"solve-step", "the level is already cleared"},
             Case{"expect-record level normal01 1 clear\nexpect-record level \"First Steps\" 2 open", ""},
         }) {
        SCOPED_TRACE(c.script);
        bool ok = runner.RunText(c.script, "case");
        if (*c.error == '\0') {
            EXPECT_TRUE(ok) << runner.Error();
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(runner.Error().find(c.error), std::string::npos) << runner.Error();
        }
    }
}

}  // namespace
}  // namespace screentest
