#pragma once
// A button: clicks, presses and releases while it is interactable (its own switch and every canvas
// group above it).
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    bool interactable = true;

    UIEvent<> onClick;
    UIEvent<const PointerEventData&> onPointerDown;
    UIEvent<const PointerEventData&> onPointerUp;

    // Active, enabled, its own switch on and no canvas group above turning it off.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    // Under the mouse pointer; an interactable button then draws its image a little darker.
    bool IsHovered() const { return _hovered; }
    static constexpr float kHoverShade = 0.88f;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void ShowHover(bool hovered);

    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace eng
