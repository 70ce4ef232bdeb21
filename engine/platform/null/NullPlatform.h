#pragma once
// A backend without a window, for tests and headless runs: real time advances by a fixed step per
// frame, input is injected by the caller, links are recorded instead of opened.
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace eng {

class SilentAudio : public AudioDevice {
public:
    void PlayEffect(const media::AudioClip&, float) override { ++effects; }
    void PlayMusic(const media::AudioClip&, float, bool) override { music = true; }
    void StopMusic() override { music = false; }
    bool MusicPlaying() const override { return music; }
    int effects = 0;
    bool music = false;
};

class NullPlatform : public Platform {
public:
    explicit NullPlatform(double timeStep = 1.0 / 60.0) : _step(timeStep) {}

    double RealTime() override { return _now; }
    // Advances real time by one step, then hands over the input injected since the last frame.
    void PollInput(PlatformInput& out) override;
    ScreenInfo Screen() const override { return _screen; }
    void Present(const media::DrawList&) override { ++presented; }
    AudioDevice& Audio() override { return _audio; }
    bool OpenURL(const std::string& url) override;
    // Returns at once; the pacing target is recorded.
    void WaitUntil(double realTime) override {
        lastWaitUntil = realTime;
        ++waits;
    }

    void SetTimeStep(double seconds) { _step = seconds; }
    // Extra real time before the next frame (a stall, or time that passes while the game is paused).
    void AdvanceRealTime(double seconds) { _now += seconds; }
    void SetScreen(const ScreenInfo& info) { _screen = info; }

    // Injected input; it shows in the next frame. Positions in screen pixels, origin bottom-left.
    void Press(int button, float x, float y);
    void Move(float x, float y);
    void Release(int button, float x, float y);
    void Touch(int64_t id, TouchPoint::Phase phase, float x, float y);
    void PressBack() { _pending.backWentDown = true; }
    // Typed text and one press of a key (down for one frame, never held), as a keyboard gives them.
    void TypeText(const std::string& text) { _pending.text += text; }
    void PressKey(KeyCode key, bool control = false, bool shift = false) {
        _pending.PressKey(key, control, shift);
    }
    void Scroll(float steps) { _pending.wheel += steps; }
    void RequestQuit() { _pending.quitRequested = true; }
    void LoseFocus() { _pending.focusLost = true; }
    void GainFocus() { _pending.focusGained = true; }

    SilentAudio& Silent() { return _audio; }
    std::vector<std::string> openedUrls;
    // When false, OpenURL reports that no opener exists.
    bool urlOpenerAvailable = true;
    int presented = 0;
    double lastWaitUntil = 0;
    int waits = 0;

private:
    double _step;
    double _now = 0;
    ScreenInfo _screen;
    SilentAudio _audio;
    PlatformInput _pending;
    bool _held[3] = {};
};

}  // namespace eng
