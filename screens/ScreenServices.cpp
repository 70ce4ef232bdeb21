/*
 * Each service forwards to a hook that may be unset. Calls that carry a callback answer it
 * themselves when their hook is empty, so a caller waiting for the reply still goes on; the others
 * then do nothing.
 */
#include "screens/ScreenServices.h"

#include "engine/Log.h"

namespace zellora {

void ScreenServices::ShowConsent(Done done) {
    if (showConsent) {
        showConsent(std::move(done));
        return;
    }
    // Without a hook the callback runs at once, before this method returns.
    if (done) done();
}

void ScreenServices::ShowRewardAd(Answer answer) {
    if (showRewardAd) {
        showRewardAd(std::move(answer));
        return;
    }
    // No video can be shown: nothing is paid for.
    eng::Log::Info("Rewarded video not available");
    if (answer) answer(false);
}

void ScreenServices::PacedBreak(Answer answer) {
    if (pacedBreak) {
        pacedBreak(std::move(answer));
        return;
    }
    if (answer) answer(false);
}

void ScreenServices::LogEvent(const std::string& name, const Parameters& parameters) {
    if (logEvent) logEvent(name, parameters);
}

void ScreenServices::OpenStore() {
    if (openStore) openStore();
}

void ScreenServices::Reset() {
    showConsent = nullptr;
    showRewardAd = nullptr;
    pacedBreak = nullptr;
    logEvent = nullptr;
    openStore = nullptr;
}

}  // namespace zellora
