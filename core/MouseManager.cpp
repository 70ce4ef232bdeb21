/*
 * Polls the three mouse buttons and raises the scene's pointer events. The down flag spans frames:
 * a press sets it, a left or right release clears it, and drags are raised only while it is set.
 */
#include "core/MouseManager.h"

#include "engine/Input.h"

namespace zellora {

void MouseManager::Step() {
    using eng::Input;
    // Taken before the press branch moves mousePosition, so a press away from the last known
    // position also raises drag events in the same step.
    eng::Vector3 old = mousePosition;
    bool wentDown[3], wentUp[3], held[3];
    for (int b = 0; b < 3; ++b) {
        wentDown[b] = Input::GetMouseButtonDown(b);
        wentUp[b] = Input::GetMouseButtonUp(b);
        held[b] = Input::GetMouseButton(b);
    }
    if ((wentDown[0] || wentDown[1] || wentDown[2]) && !down) {
        down = true;
        mousePosition = Input::MousePosition();
        if (wentDown[0]) onMouseDragLeft.Invoke(mousePosition);
        if (wentDown[1]) onMouseDragRight.Invoke(mousePosition);
        if (wentDown[2]) onMouseDragWheel.Invoke(mousePosition);
        if (wentDown[0]) onMouseDown.Invoke(mousePosition);
    }
    // The middle button alone never ends a press.
    if ((wentUp[0] || wentUp[1]) && down) {
        down = false;
        mousePosition = Input::MousePosition();
        // A right release ends the press too, but only the left one raises onMouseUp.
        if (wentUp[0]) onMouseUp.Invoke(mousePosition);
    }
    if ((held[0] || held[1] || held[2]) && down) {
        eng::Vector3 now = Input::MousePosition();
        mousePosition = now;
        // Holding still raises no drag; the limit is a squared distance.
        if ((old - now).SqrMagnitude() < 1e-10f) return;
        if (held[0]) onMouseDragLeft.Invoke(mousePosition);
        if (held[1]) onMouseDragRight.Invoke(mousePosition);
        if (held[2]) onMouseDragWheel.Invoke(mousePosition);
        if (held[0]) onMouseDrag.Invoke(mousePosition);
    }
}

}  // namespace zellora
