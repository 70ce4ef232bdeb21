#pragma once
// Pointer and key state of the current frame, as the game reads it. Buttons: 0 left (or a touch),
// 1 right, 2 middle. Positions are screen pixels with the origin at the bottom left.
#include "engine/Math.h"
#include "engine/Platform.h"

#include <string>

namespace eng {

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 MousePosition();
    // Escape: the back key. The others went down this frame, repeats included.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool Control();
    static bool Shift();
    // The text typed this frame (UTF-8), for text fields.
    static const std::string& InputString();
    // Wheel steps this frame, positive away from the user.
    static float MouseScroll();
    // With multi-touch off (the default) only the first finger down counts until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static int TouchCount();
    static TouchPoint GetTouch(int index);

private:
    friend class Engine;
    friend class InputTestAccess;
    static void Reset();
    // Takes what the backend saw since the previous frame.
    static void Apply(const PlatformInput& input);
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Screen pixels, origin bottom-left.
    static Rect SafeArea();

private:
    friend class Engine;
    static void Apply(const ScreenInfo& info);
};

}  // namespace eng
