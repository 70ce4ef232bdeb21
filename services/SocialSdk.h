#pragma once
// Our stand-in for the social network's SDK: initialisation that completes in a later frame, and
// the app activation report, logged with the app's identifier.
#include <functional>

namespace eng {
class Task;
}

namespace zellora {

class SocialSdk {
public:
    static bool IsInitialized() { return _initialized; }
    // `onInitComplete` runs in a later frame, once the SDK is initialised.
    static void Init(std::function<void()> onInitComplete);
    // Refused, with a logged line, before the SDK is initialised.
    static void ActivateApp();
    static int Activations() { return _activations; }
    static void Reset();

private:
    static eng::Task CompleteInit(std::function<void()> onInitComplete);
    static inline bool _initialized = false;
    static inline int _activations = 0;
};

}  // namespace zellora
