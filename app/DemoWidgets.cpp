/*
 * Makes the images, buttons and hexagon cells that the demonstration's pages and popups are built
 * from. Sprite is the base: Button adds the click, icon, label and press sounds to one, and
 * Hexagon sizes one to the cell's proportions.
 */
#include "app/DemoWidgets.h"

#include "art/GameArt.h"
#include "engine/ui/UIFactory.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonTween.h"

namespace zellora::demo {

eng::Image* Sprite(const std::string& name, eng::Transform* parent, const std::string& sprite,
                   eng::Vector2 at, eng::Vector2 size, eng::Color tint) {
    eng::Image* img = eng::UIFactory::CreateImage(name, parent, size, tint);
    img->GetRectTransform()->SetAnchoredPosition(at);
    if (AtlasManager* atlas = AtlasManager::Instance()) {
        img->sprite = atlas->GetSprite(sprite);
        // Checked before the atlas is read through the sprite. One border above zero is enough for
        // slicing, which keeps the corners unstretched at other sizes.
        if (img->sprite.Valid()) {
            const media::SpriteBorder& b = img->sprite.atlas->Sprite(img->sprite.id).border;
            if (b.left || b.right || b.top || b.bottom) img->type = eng::Image::Type::Sliced;
        }
    }
    return img;
}

eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon) {
    eng::Image* face = Sprite(name, parent, sprite, at, size);
    eng::Button* b = face->GetGameObject()->AddComponent<eng::Button>();
    if (!icon.empty()) {
        // Sized from the shorter side, so the icon fits a wide button too: 64 x 64 gives 38.4.
        float side = std::min(size.x, size.y) * 0.6f;
        Sprite("Icon", face->GetTransform(), icon, {0, 3}, {side, side})->raycastTarget = false;
    }
    if (!label.empty()) {
        eng::Text* t = Label("Text", face->GetTransform(), label, {0, 4}, size, size.y * 0.36f,
                             eng::Color::White(), true);
        t->GetRectTransform()->Stretch();
        // Set again after Stretch, so the text keeps its lift of 4 units within the face.
        t->GetRectTransform()->SetAnchoredPosition({0, 4});
    }
    auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
    tween->soundDown = "button_down";
    tween->soundUp = "button_up";
    // An empty function is not added, since calling one would throw.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

eng::Image* Hexagon(eng::Transform* parent, int colorNumber, eng::Vector2 at, float width) {
    // Takes the height from the sprite's own proportions, so the cell is not distorted at any
    // width.
    float h = width * static_cast<float>(art::HexSpriteHeight) / static_cast<float>(art::HexSpriteWidth);
    eng::Image* img = Sprite("Cell", parent, art::BlockSpriteName(colorNumber), at, {width, h});
    img->raycastTarget = false;
    return img;
}

}  // namespace zellora::demo
