#pragma once
namespace eng {
class TweenSystem {
public:
    void Step(float) {}
};
}  // namespace eng
