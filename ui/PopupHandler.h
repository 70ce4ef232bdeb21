#pragma once
// The base of every popup: the steps the popup manager calls while it opens and closes, and the
// back key. A popup's object carries a canvas (its drawing order), a rectangle whose height is the
// slide distance, and a direct child "Form", the panel that slides.
#include <any>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/KeyNavigator.h"

namespace zellora {

class PopupHandler : public eng::Component, public eng::INavigationScreen {
public:
    // The button the arrow keys and Tab start on in this popup; none: the first in reading order.
    eng::Ref<eng::GameObject> focusDefault;

    // Whether opening and closing slide the "Form" panel.
    bool isPopupAnimation = true;

    // Just activated; `param` is the value given to the show or queue call.
    virtual void OnEnter(const std::any& /*param*/) {}
    // A close has begun, before the closing animation.
    virtual void OnLeave() {}
    // The opening animation has finished.
    virtual void OnDidEnter() {}
    // Closed and hidden.
    virtual void OnDidLeave() {}
    // The back key, while this is the topmost popup and input is not locked.
    virtual void OnEscape() {}

    eng::GameObject* DefaultFocus() override { return focusDefault.Get(); }

protected:
    // Popups that need a late update of their own call this one too: it handles the back key.
    void LateUpdate() override;
};

}  // namespace zellora
