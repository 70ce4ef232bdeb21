/*
 * Feeds short scripts to a script runner bound to a running game and checks that each passes or
 * fails with the expected message. All cases share one game and one runner, so what a script does
 * to the game stays for the scripts after it. The table therefore has an order: first the cases on
 * the main page, then those that need the board opened by "play normal01 1", then those that need
 * the level solved.
 */
#include "screens/GameFixture.h"

#include "engine/driver/ScriptRunner.h"
#include "steps/ScriptSteps.h"

namespace screentest {
namespace {

// Script steps of the game: what they check, and a clear message for every misuse.
TEST_F(GameTest, GameStepsCheckTheGameAndExplainBadInput) {
    Start();
    SkipTutorials();
    eng::ScriptRunner runner(*driver);
    // The runner gets the game's own steps, such as play and solve, from this call, so it comes
    // before the first script.
    zellora::ScriptSteps::Register(runner, *driver);
    struct Case {
        // Several steps may stand in one script, separated by line breaks.
        const char* script;
        // Empty: the script passes; else a part of the failure message.
        const char* error;
    };
    // Moving a case can change its result. The check of UndoButton against the board fails with
    // "no board in the scene" before the level is opened and passes afterwards; the record of
    // stage 1 is "none" at first and "clear" after solve, which also makes stage 2 "open".
    for (const Case& c : {
             Case{"expect-page MainPage\nexpect-popup none", ""},
             Case{"play nope 1", "no package \"nope\""},
             Case{"play normal01 0", "case:1: play: \"0\" is not a stage of \"normal01\" from 1 to 20"},
             Case{"play normal01 x", "case:1: play: \"x\" is not a stage of \"normal01\" from 1 to 20"},
             Case{"play normal01", "case:1: play: expected PACKAGE STAGE, found 1 argument"},
             Case{"solve now", "case:1: solve: expected no arguments, found 1 argument"},
             Case{"expect-page", "case:1: expect-page: expected NAME, found 0 arguments"},
             Case{"expect-clear-of-board Page/PlayPage/UndoButton", "no board in the scene"},
             Case{"expect-locked maybe",
                  "case:1: expect-locked: expected one of true|false, found \"maybe\""},
             Case{"expect-locked false", ""},
             Case{"expect-record level normal01 1 none\nexpect-record package normal01 none", ""},
             Case{"expect-record level normal01 21 none",
                  "\"21\" is not a stage of \"normal01\" from 1 to 20"},
             Case{"expect-record level normal01 1 gone",
                  "expected one of clear|open|locked|none, found \"gone\""},
             Case{"expect-record thing", "expected level PACKAGE STAGE"},
             Case{"expect-wallet hint many",
                  "case:1: expect-wallet: \"many\" is not a number of items from 0 to"},
             Case{"expect-wallet hint", "case:1: expect-wallet: expected KEY N, found 1 argument"},
             Case{"expect-wallet hint 99", "expected 99 of \"hint\" in the wallet, found 3"},
             Case{"play normal01 1\nwait 1.2\nexpect-page PlayPage\nexpect-board cleared false\nexpect-board "
                  "covered 0",
                  ""},
             Case{"expect-clear-of-board Page/PlayPage/UndoButton\nexpect-clear-of-board Page/PlayPage/Title",
                  ""},
             Case{"expect-clear-of-board Page/PlayPage",
                  "Page/PlayPage covers the board cell (1, 0) of \"normal01\" stage 1"},
             Case{"expect-clear-of-board Page/PlayPage/Nothing", "Page/PlayPage/Nothing: no such object"},
             Case{"expect-clear-of-board PlayWorld", "PlayWorld: not a control of the screen"},
             Case{"expect-clear-of-board", "expected PATH, found 0 arguments"},
             Case{"expect-board free lots", "\"lots\" is not a number of cells from 0 to"},
             Case{"expect-board full 3", "expected one of cleared|covered|free, found \"full\""},
             Case{"expect-board cleared true", "expected the level cleared, found it not cleared"},
             Case{"solve\nexpect-board cleared true\nexpect-board free 0", ""},
             Case{"solve-step", "the level is already cleared"},
             Case{"expect-record level normal01 1 clear\nexpect-record level \"First Steps\" 2 open", ""},
         }) {
        SCOPED_TRACE(c.script);
        // "case" is the name given to the script; with the line number it forms the "case:1:" at
        // the head of a message.
        bool ok = runner.RunText(c.script, "case").Ok();
        if (*c.error == '\0') {
            EXPECT_TRUE(ok) << runner.Error();
        } else {
            EXPECT_FALSE(ok);
            // A part of the message is enough, so a case without the "case:1:" leaves the place
            // unchecked.
            EXPECT_NE(runner.Error().find(c.error), std::string::npos) << runner.Error();
        }
    }
}

}  // namespace
}  // namespace screentest
