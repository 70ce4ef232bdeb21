/*
 * Keeps one rewarded video loaded and turns its events into an answer for the waiting caller.
 * ShowRewardAd stores the callback and clears both flags; the reward and the close then each set
 * one, and whichever comes second answers true. A close or a failed show also requests the next
 * video, while a failed load plans a retry with a growing delay. All of this state belongs to the
 * active scene.
 */
#include "services/AdReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Task.h"
#include "services/ServiceSettings.h"

namespace zellora {

namespace {

// "1" for whole amounts, else the shortest text that reads back the same.
std::string AmountText(double amount) {
    char buf[64];
    if (std::isfinite(amount) && amount == std::floor(amount) && std::fabs(amount) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", amount);
        return buf;
    }
    // Seventeen significant digits are enough to restore a double exactly, so the loop ends with a
    // faithful text at the latest there. For 0.25, one digit gives 0.2, which reads back
    // differently, and two digits give 0.25.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, amount);
        if (std::strtod(buf, nullptr) == amount) break;
    }
    return buf;
}

}  // namespace

std::string AdReward::AdUnitId() {
    return ServiceSettings("AdManager").String("rewardedAdUnitId", "");
}

void AdReward::Init() {
    RequestRewardedAd();
}

void AdReward::RequestRewardedAd() {
    ++State().requests;
    State().loadFailed = false;
    if (rewardedAd) DestroyRewardedAd();
    rewardedAd = RewardedVideo::Create(AdUnitId());
    // The handlers are attached before LoadAd, so an event raised as soon as loading starts
    // already finds them.
    rewardedAd->OnAdLoaded = [] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
    rewardedAd->OnAdOpening = [] { HandleRewardedAdOpening(); };
    rewardedAd->OnAdFailedToShow = [](const std::string& m) { HandleRewardedAdFailedToShow(m); };
    rewardedAd->OnAdClosed = [] { HandleRewardedAdClosed(); };
    rewardedAd->OnUserEarnedReward = [](const VideoReward& r) { HandleUserEarnedReward(r); };
    rewardedAd->LoadAd(VideoAdRequest{});
}

void AdReward::ShowRewardAd(std::function<void(bool)> callback) {
    // Replaces a callback still waiting from a video that was closed early. The flags are cleared
    // with it, so a reward from the previous video cannot count for this one.
    closeCallback = std::move(callback);
    isRewarded = false;
    isClosed = false;
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // The player wants one now: a failed load is not left to its timer.
    if (State().loadFailed) RequestRewardedAd();
    Answer(false);
}

void AdReward::RetryLater() {
    uint64_t request = State().requests;
    double delay = State().retryDelay;
    // The delay was read before doubling, so repeated failures wait 10, 20, 40, 80, then 120
    // seconds each time until a load succeeds and sets it back to 10.
    State().retryDelay = std::min(State().retryDelay * 2, kLongestRetrySeconds);
    // The values are passed as parameters, which the coroutine copies into its own frame; captures
    // would be lost with the temporary lambda at the first wait.
    [](uint64_t planned, double seconds) -> eng::Task {
        co_await eng::WaitForSecondsRealtime(static_cast<float>(seconds));
        if (State().requests == planned && State().loadFailed) RequestRewardedAd();
    }(request, delay);
}

void AdReward::DestroyRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

void AdReward::Answer(bool value) {
    auto callback = std::move(closeCallback.Value());
    // A moved-from std::function has no guaranteed state, so the field is emptied explicitly; the
    // handlers test it to see whether a caller still waits.
    closeCallback = nullptr;
    if (callback) callback(value);
}

void AdReward::HandleRewardedAdLoaded() {
    eng::Log::Info("HandleRewardedAdLoaded event received");
    State().retryDelay = kFirstRetrySeconds;
}

void AdReward::HandleRewardedAdFailedToLoad(const std::string& message) {
    eng::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    State().loadFailed = true;
    RetryLater();
}

void AdReward::HandleRewardedAdOpening() {
    eng::Log::Info("HandleRewardedAdOpening event received");
}

void AdReward::HandleRewardedAdFailedToShow(const std::string& message) {
    eng::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    if (closeCallback) Answer(false);
    RequestRewardedAd();
}

void AdReward::HandleUserEarnedReward(const VideoReward& reward) {
    eng::Log::Info("HandleRewardedAdRewarded event received for " + AmountText(reward.amount) + " " +
                   reward.type);
    isRewarded = true;
    if (closeCallback && isClosed.Value()) Answer(true);
}

void AdReward::HandleRewardedAdClosed() {
    eng::Log::Info("HandleRewardedAdClosed event received");
    isClosed = true;
    // Without a reward the callback stays stored, so a reward event arriving after the close can
    // still answer it.
    if (closeCallback && isRewarded.Value()) Answer(true);
    RequestRewardedAd();
}

}  // namespace zellora
