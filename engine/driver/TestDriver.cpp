/*
 * Turns scripted actions into injected pointer and key events on a platform the driver owns, and
 * steps the engine right after each one so that the event has a frame of its own. Calls that take
 * a path look the object up with Find, convert it to a screen point through ScreenPosition and,
 * for a tap, check that the point can really reach the object before TapAt sends it. Failures go
 * through Fail, whose message stays until the next failure replaces it, so it means something only
 * after a call has failed.
 */
#include "engine/driver/TestDriver.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
// Rounds to whole pixels for messages: (12.4, 99.6) reads "(12, 100)".
std::string Point(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}
// Walks up the parents and puts each name in front, so the root comes first, as in
// "Root/Panel/Button".
std::string PathOf(const GameObject* o) {
    std::string path = o->Name();
    for (Transform* t = o->GetTransform()->Parent(); t; t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}
// Decides between the UI and world routes. A true result also guarantees the RectTransform that
// callers then static_cast to without checking.
bool UnderCanvas(const GameObject* o) {
    return dynamic_cast<RectTransform*>(o->GetTransform()) && o->GetComponentInParent<Canvas>();
}
}  // namespace

TestDriver::TestDriver(const DriverOptions& options) : _platform(options.backend, options.timeStep) {
    _platform.SetScreen(options.screen);
    _engine = std::make_unique<Engine>(_platform);
    _engine->SetRenderer(&_renderer);
}

// Members die in reverse order, which would destroy _renderer before _engine. Detaching the
// renderer and resetting the engine here keeps the engine from shutting down with a pointer to a
// dead one.
TestDriver::~TestDriver() {
    _engine->SetRenderer(nullptr);
    _engine.reset();
}

// Returns false so that a bool step can fail with a single return; the optional-returning calls
// ignore the result and return nullopt.
bool TestDriver::Fail(std::string message) {
    _error = std::move(message);
    return false;
}

void TestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->Frame();
}

void TestDriver::Seconds(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    double step = _platform.TimeStep() > 0 ? _platform.TimeStep() : 1.0 / 60.0;
    // A hair of slack so that 1 second at 1/60 is 60 frames, not 61.
    double frames = std::ceil(seconds / step - 1e-6);
    // Held to what an int counts, so the conversion below is defined for any request.
    if (!(frames < static_cast<double>(std::numeric_limits<int>::max()))) {
        // Infinity ends here too. No frame runs, and the message goes to the log, not to
        // LastError().
        Log::Error("TestDriver: " + std::to_string(seconds) + " seconds is more frames than can be run");
        return;
    }
    // At 1/60, 0.05 seconds gives 3 frames and 0.051 gives 4. The lower limit matters for times so
    // tiny that the slack brings the count down to 0.
    Frames(frames < 1 ? 1 : static_cast<int>(frames));
}

void TestDriver::Press(Vector2 p) {
    _platform.Press(p.x, p.y);
    Frames();
}

void TestDriver::Move(Vector2 p) {
    _platform.Move(p.x, p.y);
    Frames();
}

void TestDriver::Release(Vector2 p) {
    _platform.Release(p.x, p.y);
    Frames();
}

void TestDriver::TapAt(Vector2 p) {
    Press(p);
    Release(p);
}

// Runs frames + 2 engine frames: the press, the moves and the release. From x 0 to 100 in 4 frames
// the moves land on 25, 50, 75 and 100, so the pointer has arrived before it is let go.
void TestDriver::Drag(Vector2 from, Vector2 to, int frames) {
    if (frames < 1) frames = 1;
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
}

void TestDriver::Back() {
    _platform.PressBack();
    Frames();
}

void TestDriver::Key(KeyCode key, bool control, bool shift) {
    _platform.PressKey(key, control, shift);
    Frames();
}

GameObject* TestDriver::Find(std::string_view path) const {
    Scene& scene = _engine->GetScene();
    if (GameObject* o = scene.FindByPath(path)) return o;
    // Only a bare name falls back to the search by name; a path with a slash that does not match
    // exactly gives null.
    return path.find('/') == std::string_view::npos ? scene.Find(path) : nullptr;
}

std::optional<Vector2> TestDriver::ScreenPosition(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) {
        Fail(std::string(path) + ": no such object");
        return std::nullopt;
    }
    if (UnderCanvas(o)) {
        // Brings the canvases up to date before the rectangle is read, so changes made since the
        // last frame count.
        Canvas::UpdateCanvases(GetScene());
        Rect r = static_cast<RectTransform*>(o->GetTransform())->WorldRect();
        return Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    Camera* cam = Camera::Main();
    if (!cam) {
        Fail(std::string(path) + ": a world object, and there is no camera to see it");
        return std::nullopt;
    }
    Vector3 s = cam->WorldToScreenPoint(o->GetTransform()->Position());
    return Vector2{s.x, s.y};
}

bool TestDriver::Tap(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) return Fail(std::string(path) + ": no such object");
    if (!o->ActiveInHierarchy()) return Fail(std::string(path) + ": the object is inactive");
    std::optional<Vector2> p = ScreenPosition(path);
    // ScreenPosition has already stored the reason.
    if (!p) return false;
    ScreenInfo screen = _platform.Screen();
    // The upper edges are exclusive: on a screen 800 wide, x = 799.5 passes and 800 fails.
    if (p->x < 0 || p->y < 0 || p->x >= static_cast<float>(screen.width) ||
        p->y >= static_cast<float>(screen.height))
        return Fail(std::string(path) + ": its middle " + Point(*p) + " is off the screen");
    if (UnderCanvas(o)) {
        // A control scaled to nothing (one still growing into view) cannot be hit: the tap would
        // land on whatever holds it and the step would pass with nothing pressed.
        Rect r = static_cast<RectTransform*>(o->GetTransform())->WorldRect();
        if (r.width <= 0 || r.height <= 0) return Fail(std::string(path) + ": it has no size on the screen");
        EventSystem* es = EventSystem::Current();
        if (!es) return Fail(std::string(path) + ": UI input is off (no active event system)");
        GameObject* hit = es->RaycastTopmost(*p);
        if (!hit) return Fail(std::string(path) + ": nothing at " + Point(*p) + " takes the pointer");
        // A label inside a button is tapped through the button; anything else on top covers it.
        if (!hit->GetTransform()->IsChildOf(o->GetTransform()) &&
            !o->GetTransform()->IsChildOf(hit->GetTransform()))
            return Fail(std::string(path) + ": the point " + Point(*p) + " is covered by " + PathOf(hit));
    }
    TapAt(*p);
    return true;
}

std::optional<std::string> TestDriver::TextOf(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) {
        Fail(std::string(path) + ": no such object");
        return std::nullopt;
    }
    Text* t = o->GetComponent<Text>();
    if (!t) t = o->GetComponentInChildren<Text>(true);
    if (!t) {
        Fail(std::string(path) + ": the object has no text");
        return std::nullopt;
    }
    return t->text;
}

// An empty optional means a missing object, which is different from false for one that exists but
// is inactive.
std::optional<bool> TestDriver::IsActive(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) {
        Fail(std::string(path) + ": no such object");
        return std::nullopt;
    }
    return o->ActiveInHierarchy();
}

}  // namespace eng
