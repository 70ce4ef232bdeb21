#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateAt(GetTransform()).interactable;
}

void Button::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    _pressed = true;
    onPointerDown.Invoke(data);
}

void Button::OnPointerUp(PointerEventData& data) {
    bool was = _pressed;
    _pressed = false;
    if (!was || !IsInteractable()) return;
    onPointerUp.Invoke(data);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
