#include "engine/Input.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
struct InputState {
    bool held[3] = {};
    bool down[3] = {};
    bool up[3] = {};
    Vector3 mouse;
    bool escape = false;
    bool keyDown[kKeyCodeCount] = {};
    bool keyHeld[kKeyCodeCount] = {};
    bool control = false;
    bool shift = false;
    std::string text;
    float wheel = 0;
    bool multiTouch = false;
    // Fingers down that count (only the first while multi-touch is off).
    std::vector<int64_t> active;
    Vector3 touchPos;
    std::vector<TouchPoint> touches;
};
InputState& S() {
    static InputState s;
    return s;
}
ScreenInfo& Scr() {
    static ScreenInfo info;
    return info;
}
bool Valid(int button) {
    return button >= 0 && button < 3;
}

// Folds the frame's touches into button 0 and the pointer position. A backend reports a touch
// when it begins, moves or ends; a finger that stays down between those counts as held.
void ApplyTouches(InputState& s, const std::vector<TouchPoint>& touches, bool& down0, bool& up0,
                  bool& held0) {
    s.touches.clear();
    bool wasHeld = !s.active.empty();
    for (const TouchPoint& t : touches) {
        bool known = std::find(s.active.begin(), s.active.end(), t.id) != s.active.end();
        if (!known) {
            if (t.phase != TouchPoint::Phase::Began) continue;
            // With multi-touch off a second finger is ignored until the first lifts.
            if (!s.multiTouch && !s.active.empty()) continue;
            s.active.push_back(t.id);
        }
        s.touches.push_back(t);
        s.touchPos = {t.x, t.y, 0};
        if (t.phase == TouchPoint::Phase::Ended)
            s.active.erase(std::find(s.active.begin(), s.active.end(), t.id));
    }
    bool nowHeld = !s.active.empty();
    // While a finger counts, the pointer is where it last was.
    if (wasHeld || !s.touches.empty()) s.mouse = s.touchPos;
    bool began = std::any_of(s.touches.begin(), s.touches.end(),
                             [](const TouchPoint& t) { return t.phase == TouchPoint::Phase::Began; });
    if (began && !wasHeld) down0 = true;
    if (wasHeld && !nowHeld) up0 = true;
    // A tap that begins and ends within one frame still shows as down and up.
    if (began && !wasHeld && !nowHeld) up0 = true;
    held0 = held0 || nowHeld;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return Valid(button) && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return Valid(button) && S().up[button];
}
bool Input::GetMouseButton(int button) {
    return Valid(button) && S().held[button];
}
Vector3 Input::MousePosition() {
    return S().mouse;
}
bool Input::GetKeyDown(KeyCode key) {
    if (key == KeyCode::Escape) return S().escape;
    int k = static_cast<int>(key);
    return k >= 0 && k < kKeyCodeCount && S().keyDown[k];
}
bool Input::GetKey(KeyCode key) {
    int k = static_cast<int>(key);
    return k >= 0 && k < kKeyCodeCount && S().keyHeld[k];
}
bool Input::Control() {
    return S().control;
}
bool Input::Shift() {
    return S().shift;
}
const std::string& Input::InputString() {
    return S().text;
}
float Input::MouseScroll() {
    return S().wheel;
}
bool Input::MultiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
TouchPoint Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : TouchPoint{};
}

void Input::Reset() {
    bool multi = S().multiTouch;
    S() = InputState{};
    S().multiTouch = multi;
}

void Input::Apply(const PlatformInput& in) {
    InputState& s = S();
    for (int b = 0; b < 3; ++b) {
        s.down[b] = in.mouseWentDown[b];
        s.up[b] = in.mouseWentUp[b];
        s.held[b] = in.mouseHeld[b];
    }
    s.mouse = {in.mouseX, in.mouseY, 0};
    ApplyTouches(s, in.touches, s.down[0], s.up[0], s.held[0]);
    s.escape = in.backWentDown;
    for (int k = 0; k < kKeyCodeCount; ++k) {
        s.keyDown[k] = in.keyWentDown[k];
        s.keyHeld[k] = in.keyHeld[k];
    }
    s.control = in.control;
    s.shift = in.shift;
    s.text = in.text;
    s.wheel = in.wheel;
}

int Screen::Width() {
    return Scr().width;
}
int Screen::Height() {
    return Scr().height;
}
float Screen::Dpi() {
    return Scr().dpi;
}
Rect Screen::SafeArea() {
    const ScreenRect& r = Scr().safeArea;
    return {r.x, r.y, r.width, r.height};
}
void Screen::Apply(const ScreenInfo& info) {
    Scr() = info;
}

}  // namespace eng
