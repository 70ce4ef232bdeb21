/*
 * Keeps a page's content in a fixed-size column while its backdrop covers the screen around it.
 * Backdrop puts a FillScreen on its sprite, which refits itself on enabling and at each update, so
 * it follows a changing screen.
 */
#include "screens/PageColumn.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "screens/ScreenWidgets.h"
#include "ui/ScreenShape.h"

namespace zellora {

void FillScreen::Apply() {
    auto* own = dynamic_cast<eng::RectTransform*>(GetTransform());
    auto* parent = own ? dynamic_cast<eng::RectTransform*>(own->Parent()) : nullptr;
    if (!parent) return;
    eng::Vector2 screen = ScreenShape::LayoutSize();
    eng::Vector2 inside = parent->Size();
    // Half the spare room goes to each side: a 960-wide layout around a 540-wide parent grows it
    // by 210 left and right. A parent larger than the screen gives 0.
    eng::Vector2 grow{std::fmax(0.0f, screen.x - inside.x) * 0.5f, std::fmax(0.0f, screen.y - inside.y) * 0.5f};
    // A steady screen changes nothing, so nothing is laid out again.
    if (own->AnchorMin() == eng::Vector2{0, 0} && own->AnchorMax() == eng::Vector2{1, 1} &&
        own->OffsetMin() == eng::Vector2{-grow.x, -grow.y} && own->OffsetMax() == grow)
        return;
    own->Stretch();
    own->SetOffsetMin({-grow.x, -grow.y});
    own->SetOffsetMax(grow);
}

namespace ui {

eng::RectTransform* ColumnPageShell(const std::string& name, eng::Transform* pageRoot) {
    return eng::UIFactory::CreateRect(name, pageRoot, {Width, Height});
}

eng::Image* Backdrop(eng::Transform* page, eng::Color color) {
    // Created with no size; FillScreen gives it one.
    eng::Image* backdrop = Sprite("Backdrop", page, "white", {0, 0}, {0, 0}, color);
    backdrop->GetGameObject()->AddComponent<FillScreen>()->Apply();
    return backdrop;
}

}  // namespace ui
}  // namespace zellora
