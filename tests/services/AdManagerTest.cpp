#include "services/AdManager.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIFactory.h"
#include "services/AdReward.h"
#include "services/ServicesFixture.h"

using zellora::AdManager;
using zellora::AdReward;
using zellora::RewardedVideo;
using zellora::VideoAds;

class AdManagerTest : public PlatformServicesTest {
protected:
    // The shipped network settings with `changes` laid over them.
    void Behave(const nlohmann::json& changes) {
        nlohmann::json settings = *eng::Resources::LoadSettings("VideoAds");
        settings.merge_patch(changes);
        eng::Resources::RegisterSettings("VideoAds", settings);
        VideoAds::ForgetBehaviour();
    }
    AdManager* StartAds() {
        ads = engine.GetScene().CreateObject("AdManager")->AddComponent<AdManager>();
        Frames();
        return ads;
    }
    // The shipped settings load a video in one second.
    void WaitForLoad() { After(1.0); }
    // Plays the video on screen for `seconds`, then presses its close button.
    void WatchAndClose(double seconds) {
        After(seconds);
        ASSERT_NE(VideoAds::Showing(), nullptr);
        VideoAds::Showing()->Close();
    }
    std::function<void(bool)> Recorder() {
        return [this](bool value) {
            answers.push_back(value);
            answerFrames.push_back(eng::Time::FrameCount());
        };
    }
    bool Logged(const std::string& text) const { return log.Contains(eng::LogLevel::Info, text); }

    AdManager* ads = nullptr;
    std::vector<bool> answers;
    std::vector<int64_t> answerFrames;
};

TEST_F(AdManagerTest, BreaksArePacedByRealTimeNotGameTime) {
    // Frames take no time of their own here, so the seconds below are exact.
    platform.SetTimeStep(0);
    StartAds();
    // Game time stands still: only real time may pace the breaks.
    eng::Time::SetTimeScale(0);
    struct Step {
        double after;
        bool taken;
    };
    // From the start: 30 s no, 91 s yes, at once again no, 90 s later still no, past 90 s yes.
    for (Step s : {Step{30, false}, Step{61, true}, Step{0, false}, Step{90, false}, Step{0.5, true}}) {
        After(s.after);
        std::vector<bool> got;
        ads->PacedBreak([&got](bool taken) { got.push_back(taken); });
        EXPECT_EQ(got, std::vector<bool>{s.taken}) << "after " << s.after << " more seconds";
    }
    eng::Time::SetTimeScale(1);
    // A caller that does not want the answer is served too.
    After(91);
    ads->PacedBreak(nullptr);
    std::vector<bool> got;
    ads->PacedBreak([&got](bool taken) { got.push_back(taken); });
    EXPECT_EQ(got, std::vector<bool>{false});
}

TEST_F(AdManagerTest, TheIntervalIsASetting) {
    nlohmann::json settings = *eng::Resources::LoadSettings("AdManager");
    settings["intervalTime"] = 10;
    eng::Resources::RegisterSettings("AdManager", settings);
    StartAds();
    EXPECT_FLOAT_EQ(ads->intervalTime, 10);
    After(11);
    bool taken = false;
    ads->PacedBreak([&taken](bool t) { taken = t; });
    EXPECT_TRUE(taken);
}

TEST_F(AdManagerTest, StartReportsTheAdaptersAndLoadsTheSettingsAdUnit) {
    Behave({{"adapters",
             {{{"name", "HouseVideos"}, {"ready", true}}, {{"name", "Backfill"}, {"ready", false}}}}});
    StartAds();
    Frames();
    EXPECT_TRUE(Logged("Adapter: HouseVideos is initialized."));
    EXPECT_TRUE(Logged("Adapter: Backfill not ready."));
    ASSERT_TRUE(AdReward::rewardedAd);
    EXPECT_EQ(AdReward::rewardedAd->AdUnitId(),
              eng::Resources::LoadSettings("AdManager")->at("rewardedAdUnitId"));
    EXPECT_FALSE(AdReward::rewardedAd->IsLoaded());
    WaitForLoad();
    EXPECT_TRUE(AdReward::rewardedAd->IsLoaded());
    EXPECT_TRUE(Logged("HandleRewardedAdLoaded event received"));
}

// Every way a video can go, from the caller's side.
TEST_F(AdManagerTest, EveryVideoOutcomeAnswersTheCallerOnceOrNotAtAll) {
    struct Case {
        const char* name;
        nlohmann::json behaviour;
        // Seconds the player watches before closing; negative: the video never shows.
        double watch;
        std::vector<bool> answers;
        const char* logLine;
    };
    const Case cases[] = {
        {"reward, then close",
         {{"rewardOrder", "beforeClose"}},
         6,
         {true},
         "HandleRewardedAdRewarded event received for 1 Reward"},
        {"close, then reward",
         {{"rewardOrder", "afterClose"}},
         6,
         {true},
         "HandleRewardedAdRewarded event received for 1 Reward"},
        {"closed early", {}, 2, {}, "HandleRewardedAdClosed event received"},
        {"fails to show",
         {{"show", "fail"}, {"showErrorMessage", "Screen busy"}},
         -1,
         {false},
         "HandleRewardedAdFailedToShow event received with message: Screen busy"},
        {"fails to load",
         {{"load", "fail"}, {"loadErrorMessage", "Nothing to show"}},
         -1,
         {false},
         "HandleRewardedAdFailedToLoad event received with message: Nothing to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Behave(c.behaviour);
        log.Clear();
        answers.clear();
        StartAds();
        WaitForLoad();
        ads->ShowRewardAd(Recorder());
        if (c.watch >= 0) {
            Frames();
            EXPECT_TRUE(Logged("HandleRewardedAdOpening event received"));
            WatchAndClose(c.watch);
        }
        Frames(3);
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(Logged(c.logLine));
        eng::GameObject::Destroy(ads->GetGameObject());
        Frames();
        // The next case starts with no video kept and no network started.
        engine.GetScene().States().Clear();
        Frames();
    }
}

TEST_F(AdManagerTest, TheSecondOfRewardAndCloseCompletesTheAnswer) {
    for (const char* order : {"beforeClose", "afterClose"}) {
        SCOPED_TRACE(order);
        Behave({{"rewardOrder", order}});
        answers.clear();
        StartAds();
        WaitForLoad();
        ads->ShowRewardAd(Recorder());
        After(6);
        Frames();
        // Watched to the end but still on screen: no answer yet, whatever the order.
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(AdReward::isRewarded, std::string(order) == "beforeClose");
        VideoAds::Showing()->Close();
        Frames();
        EXPECT_TRUE(AdReward::isClosed);
        EXPECT_TRUE(AdReward::isRewarded);
        EXPECT_EQ(answers, std::vector<bool>{true});
        eng::GameObject::Destroy(ads->GetGameObject());
        Frames();
        // The next case starts with no video kept and no network started.
        engine.GetScene().States().Clear();
        Frames();
    }
}

TEST_F(AdManagerTest, AClosedOrFailedVideoIsReplacedAtOnceAndAFailedLoadIsRetriedLater) {
    StartAds();
    WaitForLoad();
    std::shared_ptr<RewardedVideo> first = AdReward::rewardedAd;
    ads->ShowRewardAd(Recorder());
    WatchAndClose(1);
    Frames();
    ASSERT_NE(AdReward::rewardedAd, first);
    EXPECT_TRUE(first->IsDestroyed());
    // The early close left the caller waiting; the fresh video loads, and a new ask replaces it.
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(AdReward::closeCallback, nullptr);
    WaitForLoad();
    EXPECT_TRUE(AdReward::rewardedAd->IsLoaded());
    ads->ShowRewardAd(Recorder());
    WatchAndClose(6);
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A failure to show also brings a fresh video.
    Behave({{"show", "fail"}});
    WaitForLoad();
    std::shared_ptr<RewardedVideo> failing = AdReward::rewardedAd;
    ads->ShowRewardAd(Recorder());
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_NE(AdReward::rewardedAd, failing);

    // A failure to load answers every ask false at once, and is tried again later: after the
    // first delay, then twice as long.
    Behave({{"load", "fail"}});
    AdReward::RequestRewardedAd();
    std::vector<double> retries;
    std::shared_ptr<RewardedVideo> seen = AdReward::rewardedAd;
    for (double t = 0.25; t <= 50; t += 0.25) {
        After(0.25);
        if (AdReward::rewardedAd != seen) retries.push_back(t);
        seen = AdReward::rewardedAd;
    }
    // Each load takes about a second to fail, then comes the wait.
    ASSERT_GE(retries.size(), 2u) << ::testing::PrintToString(retries);
    EXPECT_NEAR(retries[0], 1 + AdReward::kFirstRetrySeconds, 1.0) << ::testing::PrintToString(retries);
    EXPECT_GT(retries[1] - retries[0], retries[0] + 0.8 * AdReward::kFirstRetrySeconds)
        << ::testing::PrintToString(retries);
    EXPECT_FALSE(AdReward::rewardedAd->IsLoaded());
    // A player who asks while none is loaded is answered at once and starts a load now.
    answers.clear();
    Behave({{"load", "succeed"}});
    std::shared_ptr<RewardedVideo> failed = AdReward::rewardedAd;
    ASSERT_FALSE(failed->IsLoaded());
    ads->ShowRewardAd(Recorder());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(AdReward::closeCallback, nullptr);
    EXPECT_NE(AdReward::rewardedAd, failed);
    WaitForLoad();
    EXPECT_TRUE(AdReward::rewardedAd->IsLoaded());
}

TEST_F(AdManagerTest, AnEmptyAdUnitFailsToLoadWithAMessage) {
    eng::Resources::RegisterSettings("AdManager", {{"rewardedAdUnitId", ""}});
    StartAds();
    Frames();
    EXPECT_TRUE(
        Logged("HandleRewardedAdFailedToLoad event received with message: The ad unit identifier is empty"));
    ads->ShowRewardAd(Recorder());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdManagerTest, AnswersReachTheCallerOneFrameAfterTheNetworkReportsThem) {
    StartAds();
    WaitForLoad();
    int64_t reportedAt = -1;
    auto wrapped = AdManager::AfterOneFrame(Recorder());
    ads->ShowRewardAd([&](bool value) {
        reportedAt = eng::Time::FrameCount();
        wrapped(value);
    });
    WatchAndClose(6);
    Frames(3);
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(answerFrames[0], reportedAt + 1);

    // An answer for a screen that is gone by then is dropped; one for a live screen is not.
    struct Screen : eng::Component {};
    Screen* gone = engine.GetScene().CreateObject("GonePopup")->AddComponent<Screen>();
    Screen* live = engine.GetScene().CreateObject("LivePopup")->AddComponent<Screen>();
    auto toGone = AdManager::AfterOneFrame(Recorder(), gone);
    auto toLive = AdManager::AfterOneFrame(Recorder(), live);
    eng::GameObject::Destroy(gone->GetGameObject());
    Frames();
    toGone(true);
    toLive(false);
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(AdManagerTest, TheVideoScreenCountsDownAndClosesFromItsButton) {
    eng::UIFactory::CreateEventSystem();
    StartAds();
    WaitForLoad();
    ads->ShowRewardAd(Recorder());
    Frames();
    eng::GameObject* screen = eng::GameObject::Find("RewardedVideo");
    ASSERT_NE(screen, nullptr);
    eng::Text* countdown = eng::GameObject::Find("RewardedVideo/Countdown")->GetComponent<eng::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    After(2.5);
    EXPECT_EQ(countdown->text, "Reward in 3 s");
    After(3);
    EXPECT_EQ(countdown->text, "Reward earned");

    eng::Rect button =
        static_cast<eng::RectTransform*>(eng::GameObject::Find("RewardedVideo/CloseButton")->GetTransform())
            ->WorldRect();
    float x = button.x + button.width / 2, y = button.y + button.height / 2;
    platform.Press(0, x, y);
    Frames();
    platform.Release(0, x, y);
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(eng::GameObject::Find("RewardedVideo"), nullptr);
}
