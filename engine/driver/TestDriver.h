#pragma once
// Drives a scene headless through real pointer events, the way a player would: tap an object by
// its name path, drag between screen points over frames, press the back key, step frames or
// seconds, and read texts, activity and positions. Every frame is also drawn into a draw list.
//
// Steps that can fail return false and leave a message in LastError().
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/driver/InjectedPlatform.h"
#include "engine/media/DrawList.h"
#include "engine/ui/UIRenderPass.h"

namespace eng {

struct DriverOptions {
    // The screen without a backend.
    ScreenInfo screen;
    double timeStep = 1.0 / 60.0;
    // Draws, sounds and measures through this backend when set (a headless window); input and
    // time still come from the driver. It must outlive the driver.
    Platform* backend = nullptr;
};

class TestDriver {
public:
    explicit TestDriver(const DriverOptions& options = {});
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    Engine& GetEngine() { return *_engine; }
    Scene& GetScene() { return _engine->GetScene(); }
    InjectedPlatform& GetPlatform() { return _platform; }
    ScreenRenderer& Renderer() { return _renderer; }
    const media::DrawList& LastFrame() const { return _renderer.LastFrame(); }
    const std::string& LastError() const { return _error; }

    void Frames(int count = 1);
    // As many frames as cover `seconds` of real time (at least one for a positive time).
    void Seconds(double seconds);

    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    // Press, a frame, release, a frame.
    void TapAt(Vector2 screen);
    // Taps the middle of the object at `path`; refused when it is missing, inactive, off screen or
    // covered by another UI object (one that is neither inside it nor around it).
    bool Tap(std::string_view path);
    // Press at `from`, `frames` frames of equal moves to `to`, release.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void Back();
    // One press of a key (Escape is the back key), then a frame.
    void Key(KeyCode key, bool control = false, bool shift = false);

    // The object at a name path from a scene root (inactive ones included), else the first active
    // object of that name.
    GameObject* Find(std::string_view path) const;
    // The object's own text, else the first text below it.
    std::optional<std::string> TextOf(std::string_view path);
    std::optional<bool> IsActive(std::string_view path);
    // The middle of a UI object's rectangle, or a world object's position, in screen pixels.
    std::optional<Vector2> ScreenPosition(std::string_view path);

private:
    bool Fail(std::string message);

    InjectedPlatform _platform;
    std::unique_ptr<Engine> _engine;
    ScreenRenderer _renderer;
    std::string _error;
};

}  // namespace eng
