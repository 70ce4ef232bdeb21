#pragma once
// The show and hide animation of a navigation item: its icon rises and grows, its label grows in,
// at 200 layout units per second whatever is left to travel.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace eng {
class Image;
}

namespace zellora {

class NavigationAni : public eng::Component {
public:
    eng::Image* icon = nullptr;
    // The label.
    eng::Transform* text = nullptr;

    eng::Sequence seq;

    void Init();
    void Show();
    void Hide();
};

}  // namespace zellora
