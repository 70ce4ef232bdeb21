/*
 * Ties the platform, clock, input, screen and scene together and advances them one frame per
 * Frame() call. Polled input, time and screen size reach the static Time, Input and Screen before
 * the scene runs, so updates read this frame's values. A quit request only sets a flag: the frame
 * in progress still finishes, and both loops test the flag before starting another.
 */
#include "engine/Engine.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/FrameTimes.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(Platform& platform) : _platform(platform) {
    _previous = g_engine;
    g_engine = this;
    Time::Start(_platform.RealTime());
    Input::Reset();
    Screen::Apply(_platform.Screen());
    _scene = std::make_unique<Scene>();
}

Engine::~Engine() {
    // The scene goes first, so while its objects are destroyed Instance() still returns this
    // engine if it was the one made last.
    _scene.reset();
    if (g_engine == this) g_engine = _previous;
}

Engine* Engine::Instance() {
    return g_engine;
}

void Engine::Frame() {
    // The machine's own clock: a backend's time may be a fixed step per frame.
    auto started = std::chrono::steady_clock::now();
    _input.touches.clear();
    _platform.PollInput(_input);
    double now = _platform.RealTime();
    Time::BeginFrame(now);
    Input::Apply(_input);
    Screen::Apply(_platform.Screen());
    if (_input.focusLost) Application::NotifyPause(true);
    if (_input.focusGained) Application::NotifyPause(false);
    if (_input.quitRequested) _quit = true;

    Scene& scene = *_scene;
    scene.RunStarts();
    scene.RunUpdates();
    scene.Tasks().Step();
    scene.Tweens().Step(Time::DeltaTime());
    scene.RunLateUpdates();
    scene.FlushDestroyed();
    if (_renderer) _renderer->Render(scene, _platform);
    if (_frameTimes) {
        std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - started;
        _frameTimes->Add(Time::FrameCount(), work.count(), _renderer && _platform.PresentDrew());
    }

    int fps = Time::TargetFrameRate();
    if (fps > 0 && Time::VSyncCount() == 0) {
        // Pace from the previous target, not from now, so the rate holds on average.
        double period = 1.0 / fps;
        // At 50 frames a second the period is 0.02: a target of 10.00 moves to 10.02 when now is
        // 10.01, but at 10.05 that is already past, so pacing restarts at 10.07 instead of rushing
        // frames to catch up.
        _nextFrameAt = _nextFrameAt + period < now ? now + period : _nextFrameAt + period;
        _platform.WaitUntil(_nextFrameAt);
    }
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !_quit; ++i) Frame();
}

void Engine::Run() {
    while (!_quit) Frame();
    Prefs::Save();
}

}  // namespace eng
