#pragma once
// Offers one hint for watching a rewarded video; closes with true once a video paid its reward.
#include <any>

#include "engine/Task.h"
#include "ui/PopupHandler.h"

namespace zellora {

class HintFreePopup : public PopupHandler {
public:
    static HintFreePopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    void OnClickWatchAd();
    void OnClickClose();

private:
    eng::Task AfterVideo(bool rewarded);
};

}  // namespace zellora
