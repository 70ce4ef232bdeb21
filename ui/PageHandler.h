#pragma once
// The base of every page: the enter and leave steps the page manager calls, and the back key.
#include <any>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/KeyNavigator.h"

namespace zellora {

class PageHandler : public eng::Component, public eng::INavigationScreen {
public:
    // The button the arrow keys and Tab start on in this page; none: the first in reading order.
    eng::Ref<eng::GameObject> focusDefault;

    // The page has just been made visible; `param` is the value given to the change.
    virtual void OnEnter(const std::any& /*param*/) {}
    // The fade into the page has finished (for the first page: right after OnEnter).
    virtual void OnDidEnter(const std::any& /*param*/) {}
    // The page is about to be hidden; the screen is already black.
    virtual void OnLeave() {}
    // The back key, while no popup is open and input is not locked.
    virtual void OnEscape() {}

    eng::GameObject* DefaultFocus() override { return focusDefault.Get(); }

protected:
    // Pages that need a late update of their own call this one too: it handles the back key.
    void LateUpdate() override;
};

}  // namespace zellora
