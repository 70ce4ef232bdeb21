#include "core/MouseManager.h"

#include "engine/Input.h"

namespace zellora {

void MouseManager::Step() {
    using eng::Input;
    eng::Vector3 old = mousePosition;
    bool wentDown[3], wentUp[3], held[3];
    for (int b = 0; b < 3; ++b) {
        wentDown[b] = Input::GetMouseButtonDown(b);
        wentUp[b] = Input::GetMouseButtonUp(b);
        held[b] = Input::GetMouseButton(b);
    }
    if (!down) {
        // Buttons pressed together start one press, of the first of them.
        for (int b = 0; b < 3 && pressButton < 0; ++b)
            if (wentDown[b]) pressButton = b;
        if (pressButton >= 0) {
            down = true;
            mousePosition = Input::MousePosition();
            if (pressButton == 0) onMouseDragLeft.Invoke(mousePosition);
            if (pressButton == 1) onMouseDragRight.Invoke(mousePosition);
            if (pressButton == 2) onMouseDragWheel.Invoke(mousePosition);
            if (pressButton == 0) onMouseDown.Invoke(mousePosition);
        }
    }
    if (!down) return;
    // Only the button that began the press ends it: another button pressed or let go meanwhile
    // (a right-click during a drag) must not leave the press without its release. A button found
    // up without a release seen (one lost by the backend) ends it as well.
    if (wentUp[pressButton] || !held[pressButton]) {
        int ended = pressButton;
        down = false;
        pressButton = -1;
        mousePosition = Input::MousePosition();
        if (ended == 0) onMouseUp.Invoke(mousePosition);
        return;
    }
    eng::Vector3 now = Input::MousePosition();
    mousePosition = now;
    if ((old - now).SqrMagnitude() < 1e-10f) return;
    if (pressButton == 0) onMouseDragLeft.Invoke(mousePosition);
    if (pressButton == 1) onMouseDragRight.Invoke(mousePosition);
    if (pressButton == 2) onMouseDragWheel.Invoke(mousePosition);
    if (pressButton == 0) onMouseDrag.Invoke(mousePosition);
}

}  // namespace zellora
