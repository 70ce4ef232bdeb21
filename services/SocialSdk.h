#pragma once
// Our stand-in for the social network's SDK: initialisation that completes in a later frame, and
// the app activation report, logged with the app's identifier. What it has done is the active
// scene's, so a new scene starts with the SDK not yet initialised.
#include <functional>

namespace eng {
class Task;
}

namespace zellora {

class SocialSdk {
public:
    static bool IsInitialized();
    // `onInitComplete` runs in a later frame, once the SDK is initialised.
    static void Init(std::function<void()> onInitComplete);
    // Refused, with a logged line, before the SDK is initialised.
    static void ActivateApp();
    static int Activations();

private:
    static eng::Task CompleteInit(std::function<void()> onInitComplete);
};

}  // namespace zellora
