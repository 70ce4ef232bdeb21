#pragma once
// Turns the engine's mouse buttons and touches into pointer events, once per frame.
#include "core/Event.h"
#include "engine/Math.h"
#include "engine/SceneState.h"
#include "ui/Singleton.h"

namespace zellora {

// The scene's pointer events; each gets the pointer position in screen pixels.
struct PointerEvents {
    using PointerEvent = Event<eng::Vector3>;
    PointerEvent dragLeft;
    PointerEvent dragRight;
    PointerEvent dragWheel;
    PointerEvent down;
    PointerEvent up;
    PointerEvent drag;
};

class MouseManager : public Singleton<MouseManager> {
public:
    using PointerEvent = PointerEvents::PointerEvent;
    // The active scene's pointer events under their usual names.
    static inline eng::SceneField<&PointerEvents::dragLeft> onMouseDragLeft;
    static inline eng::SceneField<&PointerEvents::dragRight> onMouseDragRight;
    static inline eng::SceneField<&PointerEvents::dragWheel> onMouseDragWheel;
    static inline eng::SceneField<&PointerEvents::down> onMouseDown;
    static inline eng::SceneField<&PointerEvents::up> onMouseUp;
    static inline eng::SceneField<&PointerEvents::drag> onMouseDrag;

    bool down = false;
    // The button (0 left or a touch, 1 right, 2 middle) whose press is in progress, -1 for none:
    // only its events are raised until its own release ends the press.
    int pressButton = -1;
    eng::Vector3 mousePosition{};

    // One event step; Update runs it.
    void Step();

protected:
    void Update() override { Step(); }
};

}  // namespace zellora
