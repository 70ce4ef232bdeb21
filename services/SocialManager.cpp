#include "services/SocialManager.h"

#include "services/SocialSdk.h"

namespace zellora {

void SocialManager::Awake() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    SocialSdk::Init([] { SocialSdk::ActivateApp(); });
}

}  // namespace zellora
