#include "services/SocialManager.h"

#include "services/GDPRManager.h"
#include "services/SocialSdk.h"

namespace zellora {

void SocialManager::Awake() {
    // An activation tells the social network about the player: it waits for consent.
    GDPRManager::AfterConsent([] {
        if (SocialSdk::IsInitialized()) {
            SocialSdk::ActivateApp();
            return;
        }
        SocialSdk::Init([] { SocialSdk::ActivateApp(); });
    });
}

}  // namespace zellora
