#pragma once
// An on/off switch: its parts slide between two positions and its images change colour.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace eng {
class Image;
}

namespace zellora {

class ButtonToggle : public eng::Component {
public:
    float time = 0.2f;
    std::vector<eng::Transform*> targets;
    eng::Vector3 OnPosition;
    eng::Vector3 OffPosition;
    // Shown in OnColor while on; disableImages the other way round.
    std::vector<eng::Image*> enableImages;
    std::vector<eng::Image*> disableImages;
    eng::Color OnColor = eng::Color::FromBytes(255, 255, 255, 255);
    eng::Color OffColor = eng::Color::FromBytes(255, 255, 255, 0);

    eng::Sequence slideTween;

    // Shows a state at once.
    void Init(bool isOn);
    // Animates to a state, from wherever a running animation left the parts.
    void SetToggle(bool isOn);
};

}  // namespace zellora
