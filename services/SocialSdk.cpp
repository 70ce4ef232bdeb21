/*
 * Keeps an initialised flag and an activation count for the active scene. Init starts a coroutine
 * that waits a frame, sets the flag and calls back; ActivateApp counts and logs only after that.
 */
#include "services/SocialSdk.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneState.h"
#include "engine/Task.h"

namespace zellora {
namespace {
struct SocialSdkState {
    bool initialized = false;
    int activations = 0;
};
SocialSdkState& State() {
    return eng::ActiveState<SocialSdkState>();
}
}  // namespace

bool SocialSdk::IsInitialized() {
    return State().initialized;
}

int SocialSdk::Activations() {
    return State().activations;
}

eng::Task SocialSdk::CompleteInit(std::function<void()> onInitComplete) {
    co_await eng::NextFrame();
    // Set before the callback runs, so a callback that calls ActivateApp, as SocialManager's does,
    // is not refused.
    State().initialized = true;
    if (onInitComplete) onInitComplete();
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    CompleteInit(std::move(onInitComplete));
}

void SocialSdk::ActivateApp() {
    if (!State().initialized) {
        eng::Log::Warning("Social app activation refused: the SDK is not initialised");
        return;
    }
    ++State().activations;
    eng::Log::Info("Social app activation sent for " + eng::Application::Identifier());
}

}  // namespace zellora
