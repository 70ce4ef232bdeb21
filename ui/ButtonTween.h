#pragma once
// A button that grows while pressed and plays a sound on press and on release.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace zellora {

class ButtonTween : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    float downScale = 1.1f;
    // What is scaled; the own transform when not set.
    eng::Transform* target = nullptr;
    // Sound names; empty is silent.
    std::string soundDown;
    std::string soundUp;
    float time = 0.05f;

    eng::Button* button = nullptr;
    eng::Vector3 originScale = eng::Vector3::One();
    eng::Tween downTween;
    eng::Tween upTween;

    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    bool ButtonDisabled() const;
};

}  // namespace zellora
