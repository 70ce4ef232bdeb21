/*
 * Plays the part of a rewarded-video network, with its start, behaviour and current video kept in
 * the active scene's state. A video goes from LoadAd to Loaded, through Show to the countdown
 * screen, and by Close to Shown; it must be loaded again before it can be shown again. Methods
 * change the state themselves or post the change, and listeners are called from posted events that
 * DeliverEvent runs later. An epoch number drops load results that a newer load or Destroy has
 * overtaken, while show, reward and close events outlive both.
 */
#include "services/VideoAds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneState.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "services/RewardedVideoScreen.h"
#include "services/ServiceSettings.h"

namespace zellora {

namespace {

// Whether the network was started, its behaviour and the video on screen, kept by the scene.
struct VideoAdsState {
    bool _initialized = false;
    std::unique_ptr<VideoAdBehaviour> _behaviour;
    std::weak_ptr<RewardedVideo> _showing;
};
VideoAdsState& State() {
    return eng::ActiveState<VideoAdsState>();
}

// Takes its arguments by value, because the coroutine goes on after Initialize has returned and
// the behaviour may have been replaced by then.
eng::Task DeliverReport(std::vector<AdapterStatus> adapters, VideoAds::InitCallback onComplete) {
    co_await eng::NextFrame();
    if (onComplete) onComplete(adapters);
}

// Holds the video until the event is delivered, so a video dropped by its owner in the meantime
// still reports what it already did.
eng::Task DeliverEvent(double delaySeconds, std::shared_ptr<RewardedVideo> video, uint64_t epoch,
                       bool lastsPastDestroy, std::function<bool(RewardedVideo&, uint64_t, bool)> event) {
    // Waits even when the delay is 0, which is what keeps listeners from running inside the call
    // that posted the event.
    co_await eng::WaitForSecondsRealtime(static_cast<float>(delaySeconds));
    event(*video, epoch, lastsPastDestroy);
}

VideoAdBehaviour::Outcome ReadOutcome(const ServiceSettings& s, std::string_view key) {
    return s.Choice(key, "succeed", {"succeed", "fail"}) == "fail" ? VideoAdBehaviour::Outcome::Fail
                                                                   : VideoAdBehaviour::Outcome::Succeed;
}

}  // namespace

VideoAdBehaviour VideoAdBehaviour::FromSettings(const ServiceSettings& s) {
    VideoAdBehaviour b;
    b.load = ReadOutcome(s, "load");
    b.loadSeconds = s.Number("loadSeconds", b.loadSeconds, 0, 600);
    b.loadErrorMessage = s.String("loadErrorMessage", b.loadErrorMessage);
    b.show = ReadOutcome(s, "show");
    b.showErrorMessage = s.String("showErrorMessage", b.showErrorMessage);
    b.videoSeconds = s.Number("videoSeconds", b.videoSeconds, 0, 600);
    b.rewardOrder = s.Choice("rewardOrder", "beforeClose", {"beforeClose", "afterClose"}) == "afterClose"
                        ? RewardOrder::AfterClose
                        : RewardOrder::BeforeClose;
    b.reward.type = s.String("rewardType", b.reward.type);
    b.reward.amount = s.Number("rewardAmount", b.reward.amount, 0, 1e9);

    // Read last, so the early returns below hand back the values read above together with the
    // default adapter.
    const auto& json = s.Json();
    auto it = json.find("adapters");
    if (it == json.end()) {
        s.Warn("no \"adapters\"; reporting the default adapter");
        return b;
    }
    if (!it->is_array()) {
        s.Warn("\"adapters\" is not a list; reporting the default adapter");
        return b;
    }
    std::vector<AdapterStatus> adapters;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& a = (*it)[i];
        // The tests run in this order because reading a missing key from a const JSON object is
        // undefined: contains must come before the lookup.
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("ready") ||
            !a["ready"].is_boolean()) {
            s.Warn("adapter " + std::to_string(i) +
                   " is not {\"name\": text, \"ready\": true or false}; skipped");
            continue;
        }
        adapters.push_back({a["name"].get<std::string>(),
                            a["ready"].get<bool>() ? AdapterState::Ready : AdapterState::NotReady});
    }
    // Replaces the default even when the list is empty or had no usable entry; the report then
    // names no adapters.
    b.adapters = std::move(adapters);
    return b;
}

void VideoAds::Initialize(InitCallback onComplete) {
    State()._initialized = true;
    DeliverReport(Behaviour().adapters, std::move(onComplete));
}

// The reference lasts until SetBehaviour or ForgetBehaviour replaces the object, so events posted
// for later copy the values they need.
const VideoAdBehaviour& VideoAds::Behaviour() {
    if (!State()._behaviour)
        State()._behaviour =
            std::make_unique<VideoAdBehaviour>(VideoAdBehaviour::FromSettings(ServiceSettings("VideoAds")));
    return *State()._behaviour;
}

void VideoAds::SetBehaviour(VideoAdBehaviour behaviour) {
    State()._behaviour = std::make_unique<VideoAdBehaviour>(std::move(behaviour));
}

// The record is not cleared when a video closes, hence the IsShowing test. The returned pointer
// does not keep the video alive.
RewardedVideo* VideoAds::Showing() {
    auto video = State()._showing.lock();
    return video && video->IsShowing() ? video.get() : nullptr;
}

void VideoAds::SetShowing(std::weak_ptr<RewardedVideo> video) {
    State()._showing = std::move(video);
}

void VideoAds::ForgetBehaviour() {
    State()._behaviour.reset();
}

bool VideoAds::IsInitialized() {
    return State()._initialized;
}

// Uses new because the constructor is private and out of reach of make_shared. The video must live
// in a shared_ptr: Post and Show call shared_from_this.
std::shared_ptr<RewardedVideo> RewardedVideo::Create(std::string adUnitId) {
    return std::shared_ptr<RewardedVideo>(new RewardedVideo(std::move(adUnitId)));
}

void RewardedVideo::Post(double delaySeconds, bool lastsPastDestroy,
                         std::function<void(RewardedVideo&)> event) {
    // The epoch is taken now and compared at delivery. A first LoadAd posts with epoch 1; if a
    // second one raises it to 2 before delivery, the first result finds 1 != 2 and is dropped.
    DeliverEvent(delaySeconds, shared_from_this(), _epoch, lastsPastDestroy,
                 [event = std::move(event)](RewardedVideo& video, uint64_t epoch, bool lasts) {
                     if (!lasts && epoch != video._epoch) return false;
                     event(video);
                     return true;
                 });
}

void RewardedVideo::LoadAd(const VideoAdRequest&) {
    if (_state == State::Destroyed || _state == State::Showing) {
        eng::Log::Warning("Rewarded video " + _adUnitId + ": load ignored, the video is " +
                          (_state == State::Showing ? "on screen" : "destroyed"));
        return;
    }
    // Raised before the posts below, so they carry the new number and results of an earlier load
    // go stale.
    ++_epoch;
    _state = State::Loading;
    const VideoAdBehaviour& b = VideoAds::Behaviour();
    if (_adUnitId.empty()) {
        Post(0, false, [](RewardedVideo& v) {
            // The state changes at delivery, together with the event, so IsLoaded and the listener
            // agree.
            v._state = State::FailedToLoad;
            if (auto h = v.OnAdFailedToLoad) h("The ad unit identifier is empty");
        });
        return;
    }
    if (b.load == VideoAdBehaviour::Outcome::Fail) {
        Post(b.loadSeconds, false, [message = b.loadErrorMessage](RewardedVideo& v) {
            v._state = State::FailedToLoad;
            if (auto h = v.OnAdFailedToLoad) h(message);
        });
        return;
    }
    Post(b.loadSeconds, false, [](RewardedVideo& v) {
        v._state = State::Loaded;
        // Calls a copy of the listener, which may therefore replace or clear the member while it
        // runs.
        if (auto h = v.OnAdLoaded) h();
    });
}

void RewardedVideo::Show() {
    if (_state != State::Loaded) {
        std::string why = _state == State::Destroyed ? "the video was destroyed" : "the video is not loaded";
        Post(0, true, [why](RewardedVideo& v) {
            if (auto h = v.OnAdFailedToShow) h(why);
        });
        return;
    }
    const VideoAdBehaviour& b = VideoAds::Behaviour();
    // A video is shown once, whether it played or not.
    _state = State::Shown;
    if (b.show == VideoAdBehaviour::Outcome::Fail) {
        Post(0, true, [message = b.showErrorMessage](RewardedVideo& v) {
            if (auto h = v.OnAdFailedToShow) h(message);
        });
        return;
    }
    _state = State::Showing;
    // The timing and reward fields are set before the screen opens, since SecondsLeft, Tick and
    // Close work from them. They are copies: a behaviour changed during the video does not affect
    // it.
    _shownAt = eng::Time::RealtimeExact();
    _duration = b.videoSeconds;
    _reward = b.reward;
    _rewardAfterClose = b.rewardOrder == VideoAdBehaviour::RewardOrder::AfterClose;
    _rewardEarned = false;
    _rewardRaised = false;
    VideoAds::SetShowing(weak_from_this());
    if (eng::GameObject* screen = RewardedVideoScreen::Open(shared_from_this())) _screen = screen->Handle();
    Post(0, true, [](RewardedVideo& v) {
        if (auto h = v.OnAdOpening) h();
    });
}

double RewardedVideo::SecondsLeft() const {
    if (_state != State::Showing) return 0;
    // A video of 5 seconds shown at 12.0 has 2.5 left at 14.5, and 0 from 17.0 on.
    return std::max(0.0, _duration - (eng::Time::RealtimeExact() - _shownAt));
}

// Earning happens once per showing. The reward is raised here for BeforeClose; for AfterClose it
// is just noted, and Close raises it.
void RewardedVideo::Tick() {
    if (_state != State::Showing || _rewardEarned || SecondsLeft() > 0) return;
    _rewardEarned = true;
    if (!_rewardAfterClose) RaiseReward();
}

void RewardedVideo::RaiseReward() {
    if (_rewardRaised) return;
    _rewardRaised = true;
    Post(0, true, [reward = _reward](RewardedVideo& v) {
        if (auto h = v.OnUserEarnedReward) h(reward);
    });
}

void RewardedVideo::Close() {
    if (_state != State::Showing) return;
    // The last frame's step may not have seen the time run out yet.
    Tick();
    _state = State::Shown;
    CloseScreen();
    // Posted after Tick has posted a reward due before the close, and ahead of one due after it.
    Post(0, true, [](RewardedVideo& v) {
        if (auto h = v.OnAdClosed) h();
    });
    if (_rewardEarned && _rewardAfterClose) RaiseReward();
}

void RewardedVideo::Destroy() {
    if (_state == State::Destroyed) return;
    // Makes pending load results stale; events posted as lasting past destroy ignore the epoch and
    // still arrive.
    ++_epoch;
    _state = State::Destroyed;
    CloseScreen();
}

void RewardedVideo::CloseScreen() {
    // Goes through the handle, since Destroy also comes here for a video that has no screen open.
    if (eng::GameObject* screen = eng::ObjectRegistry::Resolve(_screen)) eng::GameObject::Destroy(screen);
    _screen = {};
}

}  // namespace zellora
