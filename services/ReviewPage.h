#pragma once
// The store's page of the game, opened so that the player can rate it. The link is the settings
// "ReviewPage" value "storeLink", with "{identifier}" standing for the app's own identifier.
#include <string>

#include "engine/Translate.h"

namespace zellora {

class ReviewPage {
public:
    static constexpr const char* kNoStoreMessage = TR_NOOP("The store page could not be opened");

    // Opens the link through the platform's URL opener; a failure is logged and a toast tells the
    // player.
    static void OpenStore();
    // The link with the running app's identifier filled in; empty (logged) when the setting is
    // missing.
    static std::string StoreLink();
};

}  // namespace zellora
