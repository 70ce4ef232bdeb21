#pragma once
// A bar or button that slides off screen, or shrinks away, while any popup is open.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace zellora {

class UIMoveHandler : public eng::Component {
public:
    enum class State { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };
    enum class Animation { SCALE = 0, MOVE = 1 };

    State state = State::TOP;
    Animation _animation = Animation::MOVE;
    // The slide distance is the screen's width (sideways) or height.
    bool isScreenSize = false;
    float offset = 200;
    float time = 0.5f;

    eng::Tween tween;
    eng::Vector2 screenSize;
    eng::Vector3 originScale = eng::Vector3::One();
    eng::Vector3 originLocalPosition;

    // Back at rest at once.
    void Init();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();
    void Return();
    int _showListener = 0;
    int _closeListener = 0;
};

}  // namespace zellora
