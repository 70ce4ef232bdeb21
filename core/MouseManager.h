#pragma once
// Turns the engine's mouse buttons and touches into pointer events, once per frame.
#include "core/Event.h"
#include "engine/Math.h"
#include "ui/Singleton.h"

namespace zellora {

class MouseManager : public Singleton<MouseManager> {
public:
    using PointerEvent = Event<eng::Vector3>;
    // Each gets the pointer position in screen pixels.
    static inline PointerEvent onMouseDragLeft;
    static inline PointerEvent onMouseDragRight;
    static inline PointerEvent onMouseDragWheel;
    static inline PointerEvent onMouseDown;
    static inline PointerEvent onMouseUp;
    static inline PointerEvent onMouseDrag;

    bool down = false;
    eng::Vector3 mousePosition{};

    // One event step; Update runs it.
    void Step();

protected:
    void Update() override { Step(); }
};

}  // namespace zellora
