/*
 * Checks the popup stack and its queue. ShowPopup opens a popup above those already open, while
 * QueuePopup holds one back until none is open. Opening runs Enter, the shown event and DidEnter;
 * closing runs Leave, the popup's callback, DidLeave and the closed event. Animated popups spread
 * these steps over a slide with input locked, the others finish within the call. The steps go into
 * one list, so a test can compare their exact order, and TakeCalls empties it between phases.
 */
#include "ui/PopupManager.h"

#include "ScreenFixture.h"

using zellora::PopupManager;
using Calls = std::vector<std::string>;

namespace {
class PopupTest : public uitest::ScreenTest {
protected:
    // The listeners write into the same list as the popups' own steps, which shows where the two
    // events fall between them.
    PopupTest() {
        Popups().showPopupCallback.AddListener([this] { calls.push_back("shown"); });
        Popups().closePopupCallback.AddListener([this] { calls.push_back("closed"); });
    }
    // Makes a callback that notes its owner and the value the popup was closed with. The name is
    // captured by copy, because the callback runs after Record has returned.
    zellora::PopupCallback Record(std::string who) {
        return
            [this, who](const std::any& v) { calls.push_back(who + ".callback(" + uitest::Show(v) + ")"); };
    }
    // Names the topmost open popup; "none" stands for a null result, so callers can compare
    // strings directly.
    std::string Current() {
        zellora::PopupHandler* p = Popups().CurrentPopup();
        return p ? p->Name() : "none";
    }
};
}  // namespace

TEST_F(PopupTest, AQueuedPopupOpensWhenTheLastOpenOneHasClosed) {
    // Nothing is open, so this one opens at once and the counter goes from 10 to 11. The next one
    // stays in the queue, which holds only waiting popups: size 1, not 2.
    Popups().QueuePopup("PausePopup", 1, Record("pause"));
    EXPECT_EQ(Order("PausePopup"), 11);
    Popups().QueuePopup("TutorialPopup", 2);
    EXPECT_FALSE(PopupNamed("TutorialPopup")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Popups().QueuedPopups().size(), 1u);
    Wait(0.6f);
    TakeCalls();
    Popups().ClosePopup("PausePopup", 5);
    Wait(0.3f);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Leave", "pause.callback(5)", "PausePopup.DidLeave", "closed",
                                  "TutorialPopup.Enter(2)", "shown"}));
    EXPECT_FALSE(PopupNamed("PausePopup")->GetGameObject()->ActiveSelf());
    // 12 and not 11: the queued popup opened straight after the first had closed, so the counter
    // did not go back to 10 in between.
    EXPECT_EQ(Order("TutorialPopup"), 12);
    EXPECT_EQ(Current(), "TutorialPopup");
    Wait(0.6f);
    Popups().ClosePopup("TutorialPopup");
    Wait(0.3f);
    EXPECT_EQ(Popups().OrderLayer(), 10);
    EXPECT_EQ(Current(), "none");
}

TEST_F(PopupTest, AShownPopupStacksAndTheCounterResetsOnlyWhenAllAreClosed) {
    Popups().ShowPopup("PausePopup");
    Popups().ShowPopup("TutorialPopup");
    EXPECT_EQ(Order("PausePopup"), 11);
    EXPECT_EQ(Order("TutorialPopup"), 12);
    EXPECT_EQ(Current(), "TutorialPopup");
    Wait(0.6f);
    Popups().ClosePopup("TutorialPopup");
    Wait(0.3f);
    EXPECT_EQ(Current(), "PausePopup");
    // Closing the upper popup does not lower the counter while another is open, so the next popup
    // gets 13 although 12 is free.
    EXPECT_EQ(Popups().OrderLayer(), 12);
    Popups().ShowPopup("FlatPopup");
    EXPECT_EQ(Order("FlatPopup"), 13);
    Popups().ClosePopup("FlatPopup");
    Popups().ClosePopup("PausePopup");
    Wait(0.3f);
    EXPECT_EQ(Popups().OrderLayer(), 10);
}

TEST_F(PopupTest, MisuseIsLoggedAndSkipped) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* line;
    };
    // The cases share one open PausePopup, and none of them may change that or add to the recorded
    // calls. Each line is only a part of the expected error text.
    std::vector<Case> cases = {
        {"close one not open", [this] { Popups().ClosePopup("TutorialPopup", 1); }, "Don't close popup"},
        {"show one already open", [this] { Popups().ShowPopup("PausePopup", 9); }, "Already is PausePopup"},
        {"show an unknown name", [this] { Popups().ShowPopup("Nope"); }, "Nope is NotValid"},
    };
    Popups().ShowPopup("PausePopup", 1, Record("pause"));
    Wait(0.6f);
    for (Case& c : cases) {
        log.Clear();
        TakeCalls();
        c.act();
        Wait(0.3f);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.what;
        EXPECT_TRUE(calls.empty()) << c.what;
        EXPECT_EQ(Popups().OpenPopups().size(), 1u) << c.what;
    }
    // A queued one is not open either, and a repeated queue is logged but kept.
    Popups().QueuePopup("TutorialPopup");
    log.Clear();
    Popups().QueuePopup("TutorialPopup");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Already is TutorialPopup"));
    EXPECT_EQ(Popups().QueuedPopups().size(), 2u);
    Popups().ClosePopup("TutorialPopup");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Don't close popup"));
}

TEST_F(PopupTest, APopupWithoutAnimationOpensAndClosesWithinTheCall) {
    Popups().ShowPopup("FlatPopup", 4, Record("flat"));
    EXPECT_EQ(TakeCalls(), (Calls{"FlatPopup.Enter(4)", "shown", "FlatPopup.DidEnter"}));
    EXPECT_EQ(transition->lockCount, 0);
    Popups().ClosePopup("FlatPopup", 8);
    EXPECT_EQ(TakeCalls(), (Calls{"FlatPopup.Leave", "flat.callback(8)", "FlatPopup.DidLeave", "closed"}));
    EXPECT_FALSE(transition->isLock);
}

TEST_F(PopupTest, TheFormSlidesDownInAndUpOutWithInputLocked) {
    eng::Transform* form = PopupNamed("PausePopup")->GetTransform()->Find("Form");
    Popups().ShowPopup("PausePopup");
    EXPECT_FLOAT_EQ(form->LocalPosition().y, 960);
    EXPECT_TRUE(transition->isLock);
    Wait(0.25f);
    EXPECT_LT(form->LocalPosition().y, 960);
    // Closing half-way finishes the slide-in first, then slides back up.
    Popups().ClosePopup("PausePopup");
    // The slide-in still holds its lock and closing adds a second, so input stays locked until
    // both are released.
    EXPECT_EQ(transition->lockCount, 2);
    engine.RunFrames(1);
    // After one frame the form is already close to its resting height, not still near the half-way
    // point: the slide-in was cut short.
    EXPECT_LT(form->LocalPosition().y, 100);
    Wait(0.3f);
    EXPECT_FALSE(PopupNamed("PausePopup")->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(form->LocalPosition().y, 960);
    EXPECT_EQ(transition->lockCount, 0);
    // Leave stands before DidEnter because ClosePopup calls it at once, while DidEnter comes only
    // when the cut-short slide-in is completed.
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Enter(none)", "shown", "PausePopup.Leave",
                                  "PausePopup.DidEnter", "PausePopup.DidLeave", "closed"}));
}

TEST_F(PopupTest, TheBackKeyReachesOnlyTheTopmostSettledPopup) {
    Popups().ShowPopup("PausePopup");
    Popups().ShowPopup("TutorialPopup");
    platform.PressBack();
    engine.RunFrames(1);
    Wait(0.6f);
    TakeCalls();
    platform.PressBack();
    engine.RunFrames(1);
    // Both popups are open and settled, yet only the upper one answers.
    EXPECT_EQ(TakeCalls(), (Calls{"TutorialPopup.Escape"}));
    // During an animation nobody hears it.
    Popups().ClosePopup("TutorialPopup");
    platform.PressBack();
    engine.RunFrames(1);
    Wait(0.3f);
    // No Escape appears even though the wait runs past the closing slide, so the press is dropped,
    // not kept for PausePopup underneath.
    EXPECT_EQ(TakeCalls(), (Calls{"TutorialPopup.Leave", "TutorialPopup.DidLeave", "closed"}));
}

TEST_F(PopupTest, APopupThatClosesAtOnceOnTheBackKeyTakesThePressAlone) {
    Popups().ShowPopup("TutorialPopup");
    Wait(0.6f);
    // The upper popup's late update runs first (it was made first) and closes it within the frame.
    uitest::TestPopup* pause = PopupNamed("PausePopup");
    // Without an animation the close is complete inside the Escape step, so TutorialPopup is on
    // top in the very frame that holds the press, and it must not answer too.
    pause->isPopupAnimation = false;
    pause->closeOnEscape = true;
    Popups().ShowPopup("PausePopup");
    TakeCalls();
    platform.PressBack();
    engine.RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Escape", "PausePopup.Leave", "PausePopup.DidLeave", "closed"}));
    EXPECT_EQ(Current(), "TutorialPopup");
}

TEST_F(PopupTest, TheCallbackHearsTheCloseValueAndMayQueueTheNextPopup) {
    // The callback runs between Leave and DidLeave, while the closing popup still counts as open.
    // Its QueuePopup therefore waits, and TutorialPopup opens only after the closed event.
    Popups().ShowPopup("PausePopup", 1, [this](const std::any& v) {
        calls.push_back("pause.callback(" + uitest::Show(v) +
                        ") open=" + std::to_string(Popups().OpenPopups().size()));
        Popups().QueuePopup("TutorialPopup", 3);
    });
    Wait(0.6f);
    TakeCalls();
    Popups().ClosePopup("PausePopup", true);
    Wait(0.3f);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Leave", "pause.callback(true) open=1", "PausePopup.DidLeave",
                                  "closed", "TutorialPopup.Enter(3)", "shown"}));
    // The queue was filled before the last popup had gone, so the counter was not reset and goes
    // on from 11.
    EXPECT_EQ(Order("TutorialPopup"), 12);
}

TEST_F(PopupTest, AnUnknownNameInTheQueueDoesNotHoldUpTheOnesBehindIt) {
    Popups().ShowPopup("FlatPopup");
    Popups().QueuePopup("Ghost");
    Popups().QueuePopup("TutorialPopup", 6);
    Popups().ClosePopup("FlatPopup");
    // FlatPopup closes within the call, so the queue has already passed over "Ghost" and opened
    // TutorialPopup without a frame being run.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Ghost is NotValid"));
    EXPECT_EQ(Current(), "TutorialPopup");
    EXPECT_TRUE(Popups().QueuedPopups().empty());
}

// Each scene has its own popups, and a component reaches its own scene's even while another
// scene is the active one (a static call would have looked in the active scene and found none).
TEST_F(PopupTest, AComponentOpensItsOwnScenesPopupWhileAnotherSceneIsActive) {
    zellora::PopupHandler* pause = PopupNamed("PausePopup");
    {
        // This scene is the active one until the block ends. FlatPopup suits the test because it
        // opens within the call and needs no frames meanwhile.
        eng::Scene other;
        log.Clear();
        zellora::PopupsOf(*pause).ShowPopup("FlatPopup", 4);
        // The input lock is still looked up in the active scene, which has none; that error is not
        // the popups'.
        EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Popup"));
        EXPECT_EQ(zellora::PopupsOf(other).CurrentPopup(), nullptr);
        EXPECT_TRUE(zellora::PopupsOf(other).OpenPopups().empty());
    }
    EXPECT_EQ(Current(), "FlatPopup");
    EXPECT_EQ(TakeCalls(), (Calls{"FlatPopup.Enter(4)", "shown", "FlatPopup.DidEnter"}));
    Popups().ClosePopup("FlatPopup");
    EXPECT_EQ(Current(), "none");
}
