/*
 * Holds start-up back until the consent dialog has been closed once. ShowGDPR stores its callback
 * and opens the dialog, whose closing leads to OnMenuClosed. That records the consent, runs the
 * callback and then the starts queued by AfterConsent, in the order they came.
 */
#include "services/GDPRManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/ServiceSettings.h"

namespace zellora {

ConsentLinks GDPRManager::LinksFromSettings() {
    ServiceSettings settings("GDPRManager");
    return {settings.String("termsOfServiceUrl", ""), settings.String("privacyPolicyUrl", "")};
}

void GDPRManager::ShowGDPR(std::function<void()> onSettled) {
    callback = std::move(onSettled);
    if (eng::Prefs::GetInt(policyKey, 0) != 1) {
        // Asked again while it is up: the dialog on screen reports to the latest caller.
        if (ConsentDialog::Current()) return;
        ConsentDialog::Show(LinksFromSettings(), [] { OnMenuClosed(); });
        return;
    }
    if (callback) callback.Value()();
}

void GDPRManager::OnMenuClosed() {
    // Recorded before the callbacks run, so an AfterConsent call made inside one starts at once
    // instead of joining the queue.
    eng::Prefs::SetInt(policyKey, 1);
    if (callback) callback.Value()();
    auto waiting = std::move(eng::ActiveState<ConsentState>().waiting);
    eng::ActiveState<ConsentState>().waiting.clear();
    for (auto& start : waiting)
        if (start) start();
}

void GDPRManager::AfterConsent(std::function<void()> start) {
    if (eng::Prefs::GetInt(policyKey, 0) == 1) {
        if (start) start();
        return;
    }
    eng::ActiveState<ConsentState>().waiting.push_back(std::move(start));
}

}  // namespace zellora
