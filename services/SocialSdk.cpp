#include "services/SocialSdk.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Task.h"

namespace zellora {

eng::Task SocialSdk::CompleteInit(std::function<void()> onInitComplete) {
    co_await eng::NextFrame();
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    CompleteInit(std::move(onInitComplete));
}

void SocialSdk::ActivateApp() {
    if (!_initialized) {
        eng::Log::Warning("Social app activation refused: the SDK is not initialised");
        return;
    }
    ++_activations;
    eng::Log::Info("Social app activation sent for " + eng::Application::Identifier());
}

void SocialSdk::Reset() {
    _initialized = false;
    _activations = 0;
}

}  // namespace zellora
