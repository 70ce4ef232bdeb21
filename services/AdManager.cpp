/*
 * Starts the video network, has AdReward load the first video, and decides by real time whether a
 * break between levels is due. Start sets the clock that PacedBreak measures from, and each break
 * taken sets it again. AfterOneFrame is the bridge for answers coming from the network: it hands
 * them to a coroutine that waits a frame before running the caller's callback.
 */
#include "services/AdManager.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "services/AdReward.h"
#include "services/ServiceSettings.h"
#include "services/VideoAds.h"

namespace zellora {

namespace {

eng::Task AnswerNextFrame(std::function<void(bool)> callback, bool value, bool owned,
                          eng::ObjectHandle owner) {
    co_await eng::NextFrame();
    // Tells "no owner was given" from "the owner is gone": only the second drops the answer.
    if (owned && !eng::ObjectRegistry::IsAlive(owner)) co_return;
    if (callback) callback(value);
}

}  // namespace

void AdManager::Awake() {
    ServiceSettings settings("AdManager");
    if (settings.Has("intervalTime"))
        intervalTime = static_cast<float>(settings.Number("intervalTime", intervalTime, 0, 86400));
}

void AdManager::Start() {
    VideoAds::Initialize([](const std::vector<AdapterStatus>& adapters) {
        for (const AdapterStatus& a : adapters) {
            if (a.state == AdapterState::NotReady)
                eng::Log::Info("Adapter: " + a.name + " not ready.");
            else
                eng::Log::Info("Adapter: " + a.name + " is initialized.");
        }
    });
    AdReward::RequestRewardedAd();
    time = eng::Time::RealtimeSinceStartup();
}

void AdManager::PacedBreak(std::function<void(bool)> callback) {
    float now = eng::Time::RealtimeSinceStartup();
    // With an interval of 90, a request after exactly 90 seconds is refused and one after 91 is
    // granted. A refusal leaves the time alone, so asking often does not postpone the next break.
    if (now - time > intervalTime) {
        if (callback) callback(true);
        time = now;
    } else if (callback) {
        callback(false);
    }
}

void AdManager::ShowRewardAd(std::function<void(bool)> callback) {
    AdReward::ShowRewardAd(std::move(callback));
}

std::function<void(bool)> AdManager::AfterOneFrame(std::function<void(bool)> callback,
                                                   eng::Component* owner) {
    // The lambda keeps a handle rather than the pointer, since the owner may be destroyed while
    // the video plays.
    eng::ObjectHandle handle = owner ? owner->Handle() : eng::ObjectHandle{};
    bool owned = owner != nullptr;
    return [callback = std::move(callback), handle, owned](bool value) {
        AnswerNextFrame(callback, value, owned, handle);
    };
}

}  // namespace zellora
