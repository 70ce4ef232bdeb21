#pragma once
// Our stand-in rewarded-video network: initialisation with an adapter report, and rewarded videos
// that load, show a short countdown screen with a close button, and report what happened through
// six events. How it behaves (load or fail to load, show or fail to show, how long a video runs,
// the reward, whether the reward comes before or after the close) is the settings asset
// "VideoAds", so every outcome can be reached by a player or a test.
//
// Events are never raised inside the call that caused them: they are delivered later, from the
// frame loop, and a listener must not assume when. A listener may destroy the video.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace zellora {

class ServiceSettings;

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::Ready;
};

struct VideoReward {
    std::string type;
    double amount = 0;
};

// The default request: no targeting.
struct VideoAdRequest {};

struct VideoAdBehaviour {
    enum class Outcome { Succeed, Fail };
    enum class RewardOrder { BeforeClose, AfterClose };

    Outcome load = Outcome::Succeed;
    double loadSeconds = 1;
    std::string loadErrorMessage = "No video is available right now";
    Outcome show = Outcome::Succeed;
    std::string showErrorMessage = "The video could not be shown";
    // How long a video runs before its reward is earned.
    double videoSeconds = 5;
    RewardOrder rewardOrder = RewardOrder::BeforeClose;
    VideoReward reward{"Reward", 1};
    std::vector<AdapterStatus> adapters{{"HouseVideos", AdapterState::Ready}};

    // Missing or malformed values keep their defaults, each with a logged line.
    static VideoAdBehaviour FromSettings(const ServiceSettings& settings);
};

class RewardedVideo;

class VideoAds {
public:
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;

    // Starts the network; `onComplete` gets the adapter report in a later frame.
    static void Initialize(InitCallback onComplete);
    static bool IsInitialized();

    // Read from the settings "VideoAds" on first use.
    static const VideoAdBehaviour& Behaviour();
    static void SetBehaviour(VideoAdBehaviour behaviour);
    // The next use reads the settings "VideoAds" again.
    static void ForgetBehaviour();
    // The video on screen, or null.
    static RewardedVideo* Showing();

private:
    friend class RewardedVideo;
    static void SetShowing(std::weak_ptr<RewardedVideo> video);
};

class RewardedVideo : public std::enable_shared_from_this<RewardedVideo> {
public:
    // An empty identifier is taken; its load fails with a message.
    static std::shared_ptr<RewardedVideo> Create(std::string adUnitId);
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    const std::string& AdUnitId() const { return _adUnitId; }
    // Starts loading; loaded or failed-to-load follows. Ignored while showing or once destroyed.
    void LoadAd(const VideoAdRequest& request);
    bool IsLoaded() const { return _state == State::Loaded; }
    // Shows a loaded video: opening follows, or failed-to-show. A video is shown once.
    void Show();
    // Stops loading and takes the video off the screen. Events already raised by a finished video
    // (its close and its reward) are still delivered.
    void Destroy();
    bool IsDestroyed() const { return _state == State::Destroyed; }

    // While on screen.
    bool IsShowing() const { return _state == State::Showing; }
    double SecondsLeft() const;
    bool RewardEarned() const { return _rewardEarned; }
    // The close button: closed follows (and the reward, when earned and it comes after the close).
    void Close();
    // Called every frame by the video screen: earns the reward when the time is up.
    void Tick();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& message)> OnAdFailedToShow;
    std::function<void(const VideoReward& reward)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

private:
    enum class State { Idle, Loading, Loaded, FailedToLoad, Showing, Shown, Destroyed };
    explicit RewardedVideo(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}
    // Runs `event` after `delaySeconds` of real time (at least a frame later). Unless it is
    // `lastsPastDestroy`, it is dropped when the video is destroyed or reloaded meanwhile.
    void Post(double delaySeconds, bool lastsPastDestroy, std::function<void(RewardedVideo&)> event);
    void RaiseReward();
    void CloseScreen();

    std::string _adUnitId;
    State _state = State::Idle;
    // Rises on every load and on destroy; timed work of an older value is stale.
    uint64_t _epoch = 0;
    double _shownAt = 0;
    double _duration = 0;
    VideoReward _reward;
    bool _rewardAfterClose = false;
    bool _rewardEarned = false;
    bool _rewardRaised = false;
    // The countdown screen while showing.
    eng::ObjectHandle _screen;
};

}  // namespace zellora
