#pragma once
// The outside services the screens call: the consent dialog (GDPRManager), rewarded video and the
// paced break (AdManager), analytics (AnalyticsManager) and the store page (ReviewPage). A hook set
// here answers instead of the service, for tests that choose the answers.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zellora {

class ScreenServices {
public:
    using Answer = std::function<void(bool)>;
    using Done = std::function<void()>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Shows the consent dialog when it is needed and calls `done` once it is closed (at once when
    // it is not needed).
    static inline std::function<void(Done)> showConsent;
    // A rewarded video; the answer is true when it was watched to its reward.
    static inline std::function<void(Answer)> showRewardAd;
    // A break between levels when one is due; the answer is true when a break was taken.
    static inline std::function<void(Answer)> pacedBreak;
    // One analytics event with its parameters.
    static inline std::function<void(const std::string&, const Parameters&)> logEvent;
    // The game's page in the store, for rating.
    static inline Done openStore;

    static void ShowConsent(Done done);
    static void ShowRewardAd(Answer answer);
    static void PacedBreak(Answer answer);
    static void LogEvent(const std::string& name, const Parameters& parameters);
    static void OpenStore();
    // Back to the real services.
    static void Reset();
};

}  // namespace zellora
