#pragma once
// Starts the social network's SDK when created and reports an app activation to it.
#include "ui/Singleton.h"

namespace zellora {

class SocialManager : public Singleton<SocialManager> {
protected:
    void Awake() override;
};

}  // namespace zellora
