#pragma once
// The consent step of start-up: the consent dialog on every start until the player has closed it
// once (the integer preference "policy" = 1), and start-up continuing only after that.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/SceneState.h"
#include "services/ConsentDialog.h"

namespace zellora {

// What continues the start-up once consent is settled, kept by the scene.
struct ConsentState {
    std::function<void()> callback;
    // The services waiting for consent.
    std::vector<std::function<void()>> waiting;
};

class GDPRManager {
public:
    static constexpr std::string_view policyKey = "policy";
    static inline eng::SceneField<&ConsentState::callback> callback;

    // Shows the dialog when consent is not recorded, and runs `callback` once it is closed; when
    // it is recorded, runs `callback` at once, before returning.
    static void ShowGDPR(std::function<void()> callback);
    // The dialog was closed.
    static void OnMenuClosed();
    // Runs `start` once consent is recorded: at once when it already is, else right after the
    // dialog is closed. Services that send anything about the player wait for it.
    static void AfterConsent(std::function<void()> start);
    // The two links from the settings "GDPRManager".
    static ConsentLinks LinksFromSettings();
};

}  // namespace zellora
