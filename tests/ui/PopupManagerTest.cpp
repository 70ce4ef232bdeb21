/*
 * Checks how popups stack, queue, slide and close by comparing one ordered record, into which
 * handler calls, each popup's own callback and the manager's shown and closed events all go.
 * ShowPopup opens on top of what is there; QueuePopup waits until no popup is open. Order layers
 * count up from 10 and drop back only when everything is closed. Slides take time, so tests that
 * need a settled popup wait 0.6 s after opening and 0.3 s after closing.
 */
#include "ui/PopupManager.h"

#include "ScreenFixture.h"

using zellora::PopupManager;
using Calls = std::vector<std::string>;

namespace {
class PopupTest : public uitest::ScreenTest {
protected:
    PopupTest() {
        PopupManager::ShowPopupCallback.AddListener([this] { calls.push_back("shown"); });
        PopupManager::ClosePopupCallback.AddListener([this] { calls.push_back("closed"); });
    }
    zellora::PopupCallback Record(std::string who) {
        // The name is copied into the callback, because the parameter is gone by the time the
        // popup closes.
        return
            [this, who](const std::any& v) { calls.push_back(who + ".callback(" + uitest::Show(v) + ")"); };
    }
    std::string Current() {
        zellora::PopupHandler* p = PopupManager::CurrentPopup();
        return p ? p->Name() : "none";
    }
};
}  // namespace

TEST_F(PopupTest, AQueuedPopupOpensWhenTheLastOpenOneHasClosed) {
    // Nothing is open, so the queued popup opens at once and leaves the queue. It takes layer 10 +
    // 1 = 11.
    PopupManager::QueuePopup("PausePopup", 1, Record("pause"));
    EXPECT_EQ(Order("PausePopup"), 11);
    PopupManager::QueuePopup("TutorialPopup", 2);
    EXPECT_FALSE(PopupNamed("TutorialPopup")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PopupManager::QueuedPopups().size(), 1u);
    Wait(0.6f);
    TakeCalls();
    PopupManager::ClosePopup("PausePopup", 5);
    Wait(0.3f);
    // The popup's own callback receives the close value between Leave and DidLeave. The queued
    // popup enters only after the closed event.
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Leave", "pause.callback(5)", "PausePopup.DidLeave", "closed",
                                  "TutorialPopup.Enter(2)", "shown"}));
    EXPECT_FALSE(PopupNamed("PausePopup")->GetGameObject()->ActiveSelf());
    // The counter is not reset between a closing popup and the queued one that follows it, so the
    // layer is 12 and not 11 again.
    EXPECT_EQ(Order("TutorialPopup"), 12);
    EXPECT_EQ(Current(), "TutorialPopup");
    Wait(0.6f);
    PopupManager::ClosePopup("TutorialPopup");
    Wait(0.3f);
    EXPECT_EQ(PopupManager::OrderLayer(), 10);
    EXPECT_EQ(Current(), "none");
}

TEST_F(PopupTest, AShownPopupStacksAndTheCounterResetsOnlyWhenAllAreClosed) {
    PopupManager::ShowPopup("PausePopup");
    PopupManager::ShowPopup("TutorialPopup");
    EXPECT_EQ(Order("PausePopup"), 11);
    EXPECT_EQ(Order("TutorialPopup"), 12);
    EXPECT_EQ(Current(), "TutorialPopup");
    Wait(0.6f);
    PopupManager::ClosePopup("TutorialPopup");
    Wait(0.3f);
    EXPECT_EQ(Current(), "PausePopup");
    // Closing the upper popup does not give its layer back. While one popup is still open the
    // counter stays at 12, and the next popup gets 13.
    EXPECT_EQ(PopupManager::OrderLayer(), 12);
    PopupManager::ShowPopup("FlatPopup");
    EXPECT_EQ(Order("FlatPopup"), 13);
    PopupManager::ClosePopup("FlatPopup");
    PopupManager::ClosePopup("PausePopup");
    Wait(0.3f);
    EXPECT_EQ(PopupManager::OrderLayer(), 10);
}

TEST_F(PopupTest, MisuseIsLoggedAndSkipped) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* line;
    };
    std::vector<Case> cases = {
        {"close one not open", [] { PopupManager::ClosePopup("TutorialPopup", 1); }, "Don't close popup"},
        {"show one already open", [] { PopupManager::ShowPopup("PausePopup", 9); }, "Already is PausePopup"},
        {"show an unknown name", [] { PopupManager::ShowPopup("Nope"); }, "Nope is NotValid"},
    };
    PopupManager::ShowPopup("PausePopup", 1, Record("pause"));
    Wait(0.6f);
    for (Case& c : cases) {
        log.Clear();
        TakeCalls();
        c.act();
        Wait(0.3f);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.what;
        // A refused call must run no handler and no callback, and the popup that is open must stay
        // the only one.
        EXPECT_TRUE(calls.empty()) << c.what;
        EXPECT_EQ(PopupManager::OpenPopups().size(), 1u) << c.what;
    }
    // A queued one is not open either, and a repeated queue is logged but kept.
    PopupManager::QueuePopup("TutorialPopup");
    log.Clear();
    PopupManager::QueuePopup("TutorialPopup");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Already is TutorialPopup"));
    EXPECT_EQ(PopupManager::QueuedPopups().size(), 2u);
    // Closing looks only at open popups, so a name that is merely queued is refused.
    PopupManager::ClosePopup("TutorialPopup");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Don't close popup"));
}

TEST_F(PopupTest, APopupWithoutAnimationOpensAndClosesWithinTheCall) {
    PopupManager::ShowPopup("FlatPopup", 4, Record("flat"));
    EXPECT_EQ(TakeCalls(), (Calls{"FlatPopup.Enter(4)", "shown", "FlatPopup.DidEnter"}));
    EXPECT_EQ(transition->lockCount, 0);
    PopupManager::ClosePopup("FlatPopup", 8);
    // Without a slide there is nothing to wait for, so the whole sequence is recorded before
    // ClosePopup returns and input is never left locked.
    EXPECT_EQ(TakeCalls(), (Calls{"FlatPopup.Leave", "flat.callback(8)", "FlatPopup.DidLeave", "closed"}));
    EXPECT_FALSE(transition->isLock);
}

TEST_F(PopupTest, TheFormSlidesDownInAndUpOutWithInputLocked) {
    eng::Transform* form = PopupNamed("PausePopup")->GetTransform()->Find("Form");
    PopupManager::ShowPopup("PausePopup");
    EXPECT_FLOAT_EQ(form->LocalPosition().y, 960);
    EXPECT_TRUE(transition->isLock);
    Wait(0.25f);
    EXPECT_LT(form->LocalPosition().y, 960);
    // Closing half-way finishes the slide-in first, then slides back up.
    PopupManager::ClosePopup("PausePopup");
    // Locks are counted: the unfinished slide-in holds one and the requested slide-out another.
    // Input comes back only when both are released.
    EXPECT_EQ(transition->lockCount, 2);
    engine.RunFrames(1);
    // The slide-in has jumped to its end, so after one frame the form is still close to its
    // resting place on the way up.
    EXPECT_LT(form->LocalPosition().y, 100);
    Wait(0.3f);
    EXPECT_FALSE(PopupNamed("PausePopup")->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(form->LocalPosition().y, 960);
    EXPECT_EQ(transition->lockCount, 0);
    // Leave runs within the close call, while DidEnter waits for the slide-in to be finished, so
    // Leave is recorded first.
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Enter(none)", "shown", "PausePopup.Leave",
                                  "PausePopup.DidEnter", "PausePopup.DidLeave", "closed"}));
}

TEST_F(PopupTest, TheBackKeyReachesOnlyTheTopmostSettledPopup) {
    PopupManager::ShowPopup("PausePopup");
    PopupManager::ShowPopup("TutorialPopup");
    platform.PressBack();
    engine.RunFrames(1);
    Wait(0.6f);
    TakeCalls();
    platform.PressBack();
    engine.RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"TutorialPopup.Escape"}));
    // During an animation nobody hears it.
    PopupManager::ClosePopup("TutorialPopup");
    platform.PressBack();
    engine.RunFrames(1);
    Wait(0.3f);
    EXPECT_EQ(TakeCalls(), (Calls{"TutorialPopup.Leave", "TutorialPopup.DidLeave", "closed"}));
}

TEST_F(PopupTest, APopupThatClosesAtOnceOnTheBackKeyTakesThePressAlone) {
    PopupManager::ShowPopup("TutorialPopup");
    Wait(0.6f);
    // The upper popup's late update runs first (it was made first) and closes it within the frame.
    uitest::TestPopup* pause = PopupNamed("PausePopup");
    pause->isPopupAnimation = false;
    pause->closeOnEscape = true;
    PopupManager::ShowPopup("PausePopup");
    TakeCalls();
    // The upper popup closes without a slide, so the lower one becomes the topmost within the same
    // frame. It must not hear the same press as well.
    platform.PressBack();
    engine.RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Escape", "PausePopup.Leave", "PausePopup.DidLeave", "closed"}));
    EXPECT_EQ(Current(), "TutorialPopup");
}

TEST_F(PopupTest, TheCallbackHearsTheCloseValueAndMayQueueTheNextPopup) {
    PopupManager::ShowPopup("PausePopup", 1, [this](const std::any& v) {
        calls.push_back("pause.callback(" + uitest::Show(v) +
                        ") open=" + std::to_string(PopupManager::OpenPopups().size()));
        // The closing popup still counts as open here (open=1), so this request has to wait. It is
        // served after the closed event, as the order below shows.
        PopupManager::QueuePopup("TutorialPopup", 3);
    });
    Wait(0.6f);
    TakeCalls();
    PopupManager::ClosePopup("PausePopup", true);
    Wait(0.3f);
    EXPECT_EQ(TakeCalls(), (Calls{"PausePopup.Leave", "pause.callback(true) open=1", "PausePopup.DidLeave",
                                  "closed", "TutorialPopup.Enter(3)", "shown"}));
    EXPECT_EQ(Order("TutorialPopup"), 12);
}

TEST_F(PopupTest, AnUnknownNameInTheQueueDoesNotHoldUpTheOnesBehindIt) {
    PopupManager::ShowPopup("FlatPopup");
    PopupManager::QueuePopup("Ghost");
    PopupManager::QueuePopup("TutorialPopup", 6);
    // This popup closes without a slide, so passing over the unknown name and opening the next one
    // both happen within this call.
    PopupManager::ClosePopup("FlatPopup");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Ghost is NotValid"));
    EXPECT_EQ(Current(), "TutorialPopup");
    EXPECT_TRUE(PopupManager::QueuedPopups().empty());
}
