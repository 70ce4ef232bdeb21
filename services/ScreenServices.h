#pragma once
// The outside services the screens call: the consent dialog (GDPRManager), rewarded video and the
// paced break (AdManager), analytics (AnalyticsManager) and the store page (ReviewPage). A hook set
// here answers instead of the service, for tests that choose the answers; the hooks are the active
// scene's, so a new scene starts with the real services.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneState.h"

namespace zellora {

struct ScreenServiceHooks {
    using Answer = std::function<void(bool)>;
    using Done = std::function<void()>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::function<void(Done)> showConsent;
    std::function<void(Answer)> showRewardAd;
    std::function<void(Answer)> pacedBreak;
    std::function<void(const std::string&, const Parameters&)> logEvent;
    Done openStore;
};

class ScreenServices {
public:
    using Answer = ScreenServiceHooks::Answer;
    using Done = ScreenServiceHooks::Done;
    using Parameters = ScreenServiceHooks::Parameters;

    // Shows the consent dialog when it is needed and calls `done` once it is closed (at once when
    // it is not needed).
    static inline eng::SceneField<&ScreenServiceHooks::showConsent> showConsent;
    // A rewarded video; the answer is true when it was watched to its reward.
    static inline eng::SceneField<&ScreenServiceHooks::showRewardAd> showRewardAd;
    // A break between levels when one is due; the answer is true when a break was taken.
    static inline eng::SceneField<&ScreenServiceHooks::pacedBreak> pacedBreak;
    // One analytics event with its parameters.
    static inline eng::SceneField<&ScreenServiceHooks::logEvent> logEvent;
    // The game's page in the store, for rating.
    static inline eng::SceneField<&ScreenServiceHooks::openStore> openStore;

    static void ShowConsent(Done done);
    static void ShowRewardAd(Answer answer);
    static void PacedBreak(Answer answer);
    static void LogEvent(const std::string& name, const Parameters& parameters);
    static void OpenStore();
};

}  // namespace zellora
