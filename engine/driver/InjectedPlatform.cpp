/*
 * Gathers injected pointer, key and text calls in a pending record that the next poll hands out
 * and resets, keeping only the pointer position. Each poll also advances the clock one step;
 * frames go on to the wrapped backend, if any.
 */
#include "engine/driver/InjectedPlatform.h"

namespace eng {

void InjectedPlatform::PollInput(PlatformInput& out) {
    _now += _step;
    if (_backend) {
        _drain.touches.clear();
        _backend->PollInput(_drain);
    }
    float x = _pending.mouseX, y = _pending.mouseY;
    // Only the mouse and keys are injected; touches stay empty.
    out = _pending;
    // Held state spans frames, so it lives outside the pending record: a press and release before
    // one poll report both edges but nothing held.
    for (int b = 0; b < 3; ++b) out.mouseHeld[b] = _held[b];
    if (_backend && _drain.quitRequested) out.quitRequested = true;
    _pending = PlatformInput{};
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void InjectedPlatform::Present(const media::DrawList& frame) {
    ++presented;
    if (_backend) _backend->Present(frame);
}

namespace {
// A button outside 0 to 2 counts as 0, keeping the array writes in bounds.
int Button(int button) {
    return button >= 0 && button < 3 ? button : 0;
}
}  // namespace

void InjectedPlatform::Press(float x, float y, int button) {
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentDown[Button(button)] = true;
    _held[Button(button)] = true;
}

void InjectedPlatform::Move(float x, float y) {
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void InjectedPlatform::Release(float x, float y, int button) {
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentUp[Button(button)] = true;
    _held[Button(button)] = false;
}

}  // namespace eng
