/*
 * Collects injected input in a pending record and hands it over at the next poll, which also
 * advances the clock. Button state is kept apart, because it outlasts a frame.
 */
#include "engine/platform/null/NullPlatform.h"

#include "engine/Log.h"

namespace eng {

namespace {
bool ValidButton(int b) {
    if (b >= 0 && b < 3) return true;
    Log::Error("NullPlatform: no mouse button " + std::to_string(b));
    return false;
}
}  // namespace

void NullPlatform::PollInput(PlatformInput& out) {
    _now += _step;
    out = _pending;
    // A press and release between two polls shows both edges, but the button is not held.
    for (int b = 0; b < 3; ++b) out.mouseHeld[b] = _held[b];
    float x = _pending.mouseX, y = _pending.mouseY;
    // A fresh record drops the one-frame events; the pointer position is put back because the
    // mouse stays where it was.
    _pending = PlatformInput{};
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void NullPlatform::Press(int button, float x, float y) {
    if (!ValidButton(button)) return;
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentDown[button] = true;
    _held[button] = true;
}

void NullPlatform::Move(float x, float y) {
    _pending.mouseX = x;
    _pending.mouseY = y;
}

void NullPlatform::Release(int button, float x, float y) {
    if (!ValidButton(button)) return;
    _pending.mouseX = x;
    _pending.mouseY = y;
    _pending.mouseWentUp[button] = true;
    _held[button] = false;
}

void NullPlatform::Touch(int64_t id, TouchPoint::Phase phase, float x, float y) {
    _pending.touches.push_back({id, x, y, phase});
}

bool NullPlatform::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    return urlOpenerAvailable;
}

}  // namespace eng
