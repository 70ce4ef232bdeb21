/*
 * Offers two ways out: OnClickExit quits, while Escape counts as staying, because it takes the
 * close button's path.
 */
#pragma once
// Asks before quitting the app.
#include <any>

#include "ui/PopupHandler.h"

namespace zellora {

class ExitPopup : public PopupHandler {
public:
    static ExitPopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    void OnClickExit();
    void OnClickClose();
};

}  // namespace zellora
