#pragma once
// A notice shown once after an update.
#include <any>

#include "ui/PopupHandler.h"

namespace zellora {

class UpdatePopup : public PopupHandler {
public:
    static UpdatePopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    void OnClickClose();
};

}  // namespace zellora
