#pragma once
// The frame loop. One frame: input, starts and updates, tasks, tweens, late updates, end-of-frame
// destruction, then drawing through the renderer hook, then pacing to the target frame rate.
#include <memory>

#include "engine/Platform.h"
#include "engine/Scene.h"

namespace eng {

class FrameTimes;

// Draws a finished frame; the drawing layer fills it in (it hands the backend a draw list).
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Scene& scene, Platform& platform) = 0;
};

class Engine {
public:
    // Starts the clocks, makes the scene active. One engine at a time.
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made last and still alive, or null.
    static Engine* Instance();

    Scene& GetScene() { return *_scene; }
    Platform& GetPlatform() { return _platform; }
    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }
    // Every frame from now on adds its line to `times` (null stops it); it must outlive the engine
    // or be taken off first.
    void SetFrameTimes(FrameTimes* times) { _frameTimes = times; }

    void Frame();
    void RunFrames(int count);
    // Frames until a quit is asked for (by the game or the backend); saves the preference store.
    void Run();
    void RequestQuit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

private:
    Platform& _platform;
    std::unique_ptr<Scene> _scene;
    FrameRenderer* _renderer = nullptr;
    FrameTimes* _frameTimes = nullptr;
    PlatformInput _input;
    Engine* _previous = nullptr;
    double _nextFrameAt = 0;
    bool _quit = false;
};

}  // namespace eng
