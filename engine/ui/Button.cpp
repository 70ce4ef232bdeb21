/*
 * Turns the event system's pointer calls into button events, let through while the button is
 * interactable, and tracks the pressed and hovered state.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace eng {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateAt(GetTransform()).interactable;
}

void Button::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    _pressed = true;
    onPointerDown.Invoke(data);
}

// The pressed state ends even if the button was switched off meanwhile, but the event needs a
// press this button accepted.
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

void Button::OnPointerEnter(PointerEventData&) {
    ShowHover(IsInteractable());
}

void Button::OnPointerExit(PointerEventData&) {
    ShowHover(false);
}

void Button::OnDisable() {
    _pressed = false;
    ShowHover(false);
}

// The flag is kept even without an Image; a shade of 1 undoes the darkening.
void Button::ShowHover(bool hovered) {
    _hovered = hovered;
    if (auto* image = GetComponent<Image>()) image->shade = hovered ? kHoverShade : 1.0f;
}

}  // namespace eng
