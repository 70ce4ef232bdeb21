#pragma once
// A backend whose input and time come from the caller: real time advances by a fixed step per
// frame and the pointer and back key are injected. With a wrapped backend (a headless window) it
// draws, sounds and measures the screen through that one, whose own input is drained and ignored.
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/platform/null/NullPlatform.h"

namespace eng {

class InjectedPlatform : public Platform {
public:
    // `backend` may be null (nothing is drawn); it must outlive this platform.
    explicit InjectedPlatform(Platform* backend = nullptr, double timeStep = 1.0 / 60.0)
        : _backend(backend), _step(timeStep) {}

    double RealTime() override { return _now; }
    void PollInput(PlatformInput& out) override;
    ScreenInfo Screen() const override { return _backend ? _backend->Screen() : _screen; }
    void Present(const media::DrawList& frame) override;
    bool PresentDrew() const override { return _backend && _backend->PresentDrew(); }
    AudioDevice& Audio() override { return _backend ? _backend->Audio() : _silent; }
    // Links are recorded, never opened; with `urlOpenerAvailable` false, as where no browser is.
    bool OpenURL(const std::string& url) override {
        openedUrls.push_back(url);
        return urlOpenerAvailable;
    }
    bool urlOpenerAvailable = true;
    void WaitUntil(double) override {}
    const media::TextMetrics* DrawnText() const override {
        return _backend ? _backend->DrawnText() : nullptr;
    }
    std::string ClipboardText() override { return _backend ? _backend->ClipboardText() : _clipboard; }
    void SetClipboardText(const std::string& text) override {
        if (_backend)
            _backend->SetClipboardText(text);
        else
            _clipboard = text;
    }

    double TimeStep() const { return _step; }
    void SetTimeStep(double seconds) { _step = seconds; }
    // The screen without a wrapped backend.
    void SetScreen(const ScreenInfo& info) { _screen = info; }
    Platform* Backend() const { return _backend; }

    // Buttons: 0 left, 1 right, 2 middle.
    void Press(float x, float y, int button = 0);
    void Move(float x, float y);
    void Release(float x, float y, int button = 0);
    void TypeText(const std::string& text) { _pending.text += text; }
    // Wheel steps for the next frame, positive away from the user.
    void Scroll(float steps) { _pending.wheel += steps; }
    // Down for one frame, never held; Escape is the back key.
    void PressKey(KeyCode key, bool control = false, bool shift = false) {
        _pending.PressKey(key, control, shift);
    }
    void PressBack() { _pending.backWentDown = true; }
    void RequestQuit() { _pending.quitRequested = true; }

    std::vector<std::string> openedUrls;
    int presented = 0;

private:
    Platform* _backend;
    double _step;
    double _now = 0;
    ScreenInfo _screen;
    SilentAudio _silent;
    PlatformInput _pending;
    PlatformInput _drain;
    bool _held[3] = {};
};

}  // namespace eng
