#include "engine/driver/InjectedPlatform.h"

namespace eng {

void InjectedPlatform::PollInput(PlatformInput& out) {
    _now += _step;
    if (_backend) {
        _drain.touches.clear();
        _backend->PollInput(_drain);
    }
    float x = _pending.mouseX, y = _pending.mouseY;
    // Only the mouse is injected; touches stay empty.
    out = _pending;
    out.mouseHeld[0] = _held;
    if (_backend && _drain.quitRequested) out.quitRequested = true;
    _pending = PlatformInput{};
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void InjectedPlatform::Present(const media::DrawList& frame) {
    ++presented;
    if (_backend) _backend->Present(frame);
}

void InjectedPlatform::Press(float x, float y) {
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentDown[0] = true;
    _held = true;
}

void InjectedPlatform::Move(float x, float y) {
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void InjectedPlatform::Release(float x, float y) {
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentUp[0] = true;
    _held = false;
}

}  // namespace eng
