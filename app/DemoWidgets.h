#pragma once
// Building blocks of the demonstration screens: atlas images, labels and sounding buttons, laid
// out in a 540 x 960 reference frame with the origin at the parent's centre.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenWidgets.h"

namespace zellora::demo {

inline constexpr float Width = 540;
inline constexpr float Height = 960;

// Colours, rectangles and labels as the game screens make them.
using ui::Hex;
using ui::Label;
using ui::Rect;

// An atlas sprite; sliced when the sprite has borders. A missing sprite leaves a plain tinted rectangle.
eng::Image* Sprite(const std::string& name, eng::Transform* parent, const std::string& sprite,
                   eng::Vector2 at, eng::Vector2 size, eng::Color tint = eng::Color::White());
// A sprite button with a label (or an icon when `icon` is set) that grows and clicks when pressed.
eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon = "");
// A flat-topped hexagon cell of a piece colour, for decoration.
eng::Image* Hexagon(eng::Transform* parent, int colorNumber, eng::Vector2 at, float width);

}  // namespace zellora::demo
