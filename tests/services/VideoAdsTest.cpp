/*
 * Drives rewarded videos by stepping the engine's frames and real time, and compares the events
 * they report with an expected list. The fixture turns each callback of a video into a line of
 * text in one shared list, so kind, order and number of events are checked together. The first
 * test covers how settings become a behaviour; the others cover the life of a video from load
 * through show and close to destroy.
 */
#include "services/VideoAds.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "services/ServiceSettings.h"
#include "services/ServicesFixture.h"

using zellora::AdapterState;
using zellora::RewardedVideo;
using zellora::ServiceSettings;
using zellora::VideoAdBehaviour;
using zellora::VideoAds;

class VideoAdsTest : public PlatformServicesTest {
protected:
    // A video whose events are written into `events`.
    std::shared_ptr<RewardedVideo> Make(std::string adUnit = "unit") {
        // Two videos made by one test write into the same list, so a count there covers both.
        auto v = RewardedVideo::Create(std::move(adUnit));
        v->OnAdLoaded = [this] { events.push_back("loaded"); };
        v->OnAdFailedToLoad = [this](const std::string& m) { events.push_back("failed to load: " + m); };
        v->OnAdOpening = [this] { events.push_back("opening"); };
        v->OnAdFailedToShow = [this](const std::string& m) { events.push_back("failed to show: " + m); };
        v->OnAdClosed = [this] { events.push_back("closed"); };
        v->OnUserEarnedReward = [this](const zellora::VideoReward& r) {
            events.push_back("reward " + r.type);
        };
        return v;
    }
    std::vector<std::string> events;
};

TEST_F(VideoAdsTest, MalformedSettingsKeepTheirDefaultsWithAMessageEach) {
    struct Case {
        nlohmann::json settings;
        const char* message;
    };
    const Case cases[] = {
        {{{"load", "maybe"}}, "\"load\" is not one of \"succeed\", \"fail\"; using \"succeed\""},
        {{{"videoSeconds", -1}}, "\"videoSeconds\" is not a number from 0 to 600; using 5"},
        {{{"loadSeconds", "soon"}}, "\"loadSeconds\" is not a number from 0 to 600; using 1"},
        {{{"rewardOrder", 3}}, "\"rewardOrder\" is not one of \"beforeClose\", \"afterClose\""},
        {{{"adapters", "all"}}, "\"adapters\" is not a list; reporting the default adapter"},
        {{{"adapters", {{{"name", 5}}}}},
         "adapter 0 is not {\"name\": text, \"ready\": true or false}; skipped"},
    };
    VideoAdBehaviour defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.dump());
        nlohmann::json settings = *eng::Resources::LoadSettings("VideoAds");
        // The patch replaces just the key of this case; the other keys keep their shipped values.
        settings.merge_patch(c.settings);
        eng::Resources::RegisterSettings("VideoAds", settings);
        log.Clear();
        VideoAdBehaviour b = VideoAdBehaviour::FromSettings(ServiceSettings("VideoAds"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("Settings \"VideoAds\": ") + c.message));
        // These four checks run for every case, also for the values the case leaves alone. The
        // shipped settings must therefore agree with the built-in defaults: a different
        // "videoSeconds" in the asset alone would fail here.
        EXPECT_EQ(b.load, defaults.load);
        EXPECT_EQ(b.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(b.loadSeconds, defaults.loadSeconds);
        EXPECT_EQ(b.rewardOrder, defaults.rewardOrder);
    }
    // No settings at all: every value its default, and one line says so.
    eng::Resources::ClearRegistrations();
    // Clearing the registrations alone would leave the shipped asset to be found under its root.
    eng::Resources::ClearRoots();
    log.Clear();
    VideoAdBehaviour b = VideoAdBehaviour::FromSettings(ServiceSettings("VideoAds"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Settings \"VideoAds\": missing or not valid JSON"));
    ASSERT_EQ(b.adapters.size(), 1u);
    EXPECT_EQ(b.adapters[0].state, AdapterState::Ready);
}

TEST_F(VideoAdsTest, EventsNeverComeInsideTheCallThatCausedThem) {
    VideoAdBehaviour b;
    // Even with no time to wait for, an event has to be held back until a frame runs.
    b.loadSeconds = 0;
    b.videoSeconds = 0;
    VideoAds::SetBehaviour(b);
    auto v = Make();
    v->LoadAd({});
    EXPECT_TRUE(events.empty());
    Frames();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    v->Show();
    EXPECT_EQ(events.size(), 1u);
    Frames(2);
    // The list still ends with the reward after this call; "closed" comes with the next frame.
    v->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward Reward"}));
    Frames();
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(VideoAdsTest, MisuseOfAVideoIsReportedNotObeyed) {
    auto v = Make();
    // Not loaded yet.
    v->Show();
    Frames();
    EXPECT_EQ(events, std::vector<std::string>{"failed to show: the video is not loaded"});

    v->LoadAd({});
    // A load takes one second by default, so it is finished after this.
    After(1);
    ASSERT_TRUE(v->IsLoaded());
    v->Show();
    v->LoadAd({});
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "Rewarded video unit: load ignored, the video is on screen"));
    // Shown once: a second show fails.
    v->Show();
    Frames();
    EXPECT_EQ(events.back(), "failed to show: the video is not loaded");

    // Destroyed while on screen: the screen goes and nothing more is reported.
    events.clear();
    v->Destroy();
    Frames();
    EXPECT_EQ(eng::GameObject::Find("RewardedVideo"), nullptr);
    EXPECT_EQ(VideoAds::Showing(), nullptr);
    v->Close();
    v->LoadAd({});
    // Longer than the default load and video together, 1 and 5 seconds, so a late event would have
    // shown up.
    After(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(VideoAdsTest, AReloadOrDestroyDropsTheLoadUnderWay) {
    auto v = Make();
    v->LoadAd({});
    After(0.5);
    v->LoadAd({});
    // The first load would have been ready about 1 second in, and 1.1 have passed. The second
    // began at 0.5 and is ready at about 1.5, which the next step to 1.6 passes. A single "loaded"
    // shows that the first was dropped.
    After(0.6);
    EXPECT_TRUE(events.empty());
    After(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    auto w = Make();
    w->LoadAd({});
    w->Destroy();
    After(2);
    // The one event is still that of the first video.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(w->IsLoaded());
}
