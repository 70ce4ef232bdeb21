#pragma once
// The rewarded video the game keeps ready: one video object at a time, loaded at start and again
// after every close and every failure to show, and the answer to the caller waiting for it.
//
// The video network's events are not taken to come on the main thread: the handlers only log, set
// the two flags, call the waiting callback and request the next video. A caller's callback must
// wait a frame before it touches screens, records or the wallet (AdManager::AfterOneFrame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/SceneState.h"
#include "services/VideoAds.h"

namespace zellora {

// The video kept ready, the caller waiting for it and the two flags of the video on screen, kept
// by the scene.
struct RewardState {
    std::shared_ptr<RewardedVideo> rewardedAd;
    std::function<void(bool)> closeCallback;
    bool isRewarded = false;
    bool isClosed = false;
    // Rises with every request, so a retry planned for an older one is dropped.
    uint64_t requests = 0;
    bool loadFailed = false;
    double retryDelay = 10;
};

class AdReward {
public:
    static inline eng::SceneField<&RewardState::rewardedAd> rewardedAd;
    static inline eng::SceneField<&RewardState::closeCallback> closeCallback;
    static inline eng::SceneField<&RewardState::isRewarded> isRewarded;
    static inline eng::SceneField<&RewardState::isClosed> isClosed;

    static void Init();
    // Replaces the video object and starts loading.
    static void RequestRewardedAd();
    // Shows the loaded video; `callback` gets true once the reward is earned and the video closed,
    // false at once when no video is loaded or later when it fails to show, and nothing when the
    // video is closed early.
    static void ShowRewardAd(std::function<void(bool)> callback);
    static void DestroyRewardedAd();

    static void HandleRewardedAdLoaded();
    static void HandleRewardedAdFailedToLoad(const std::string& message);
    static void HandleRewardedAdOpening();
    static void HandleRewardedAdFailedToShow(const std::string& message);
    static void HandleRewardedAdClosed();
    static void HandleUserEarnedReward(const VideoReward& reward);

    // The ad unit identifier from the settings "AdManager".
    static std::string AdUnitId();

    // A failed load is tried again after this many seconds, twice as long after each further
    // failure up to the longest; a player asking for a video while none is loaded starts a load
    // at once.
    static constexpr double kFirstRetrySeconds = 10;
    static constexpr double kLongestRetrySeconds = 120;

private:
    // Forgets the callback before running it, so a callback that asks for another video keeps it.
    static void Answer(bool value);
    static void RetryLater();
    static RewardState& State() { return eng::ActiveState<RewardState>(); }
};

}  // namespace zellora
