/*
 * Passes each request from the screens either to a replacement function, when one is set, or to
 * the real service. A replacement takes over completely: its branch returns before the service is
 * reached. Callbacks are moved along, so whoever receives one has to call it.
 */
#include "services/ScreenServices.h"

#include "engine/Log.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/GDPRManager.h"
#include "services/ReviewPage.h"

namespace zellora {

void ScreenServices::ShowConsent(Done done) {
    if (showConsent) {
        showConsent(std::move(done));
        return;
    }
    GDPRManager::ShowGDPR(std::move(done));
}

void ScreenServices::ShowRewardAd(Answer answer) {
    if (showRewardAd) {
        showRewardAd(std::move(answer));
        return;
    }
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardAd(std::move(answer));
        return;
    }
    // No video can be shown: nothing is paid for.
    if (answer) answer(false);
}

void ScreenServices::PacedBreak(Answer answer) {
    if (pacedBreak) {
        pacedBreak(std::move(answer));
        return;
    }
    // Without an AdManager the caller still gets its answer, false, and is not left waiting.
    if (AdManager* ads = AdManager::Instance()) {
        ads->PacedBreak(std::move(answer));
        return;
    }
    if (answer) answer(false);
}

void ScreenServices::LogEvent(const std::string& name, const Parameters& parameters) {
    if (logEvent) {
        logEvent(name, parameters);
        return;
    }
    // Copied pair by pair into the list type AnalyticsManager takes, in the order given.
    AnalyticsParams params;
    for (const auto& [key, value] : parameters) params.emplace_back(key, value);
    AnalyticsManager::Log(name, params);
}

void ScreenServices::OpenStore() {
    if (openStore) {
        openStore();
        return;
    }
    ReviewPage::OpenStore();
}

}  // namespace zellora
