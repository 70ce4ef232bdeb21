#include "app/DemoWidgets.h"

#include "engine/media/GameArt.h"
#include "engine/ui/UIFactory.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonTween.h"

namespace zellora::demo {

eng::Color Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

eng::RectTransform* Rect(const std::string& name, eng::Transform* parent, eng::Vector2 at,
                         eng::Vector2 size) {
    eng::RectTransform* r = eng::UIFactory::CreateRect(name, parent, size);
    r->SetAnchoredPosition(at);
    return r;
}

eng::Image* Sprite(const std::string& name, eng::Transform* parent, const std::string& sprite,
                   eng::Vector2 at, eng::Vector2 size, eng::Color tint) {
    eng::Image* img = eng::UIFactory::CreateImage(name, parent, size, tint);
    img->GetRectTransform()->SetAnchoredPosition(at);
    if (AtlasManager* atlas = AtlasManager::Instance()) {
        img->sprite = atlas->GetSprite(sprite);
        if (img->sprite.Valid()) {
            const media::SpriteBorder& b = img->sprite.atlas->Sprite(img->sprite.id).border;
            if (b.left || b.right || b.top || b.bottom) img->type = eng::Image::Type::Sliced;
        }
    }
    return img;
}

eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                 eng::Vector2 size, float fontSize, eng::Color color, bool bold) {
    eng::Text* t = eng::UIFactory::CreateText(name, parent, text, size, fontSize);
    t->GetRectTransform()->SetAnchoredPosition(at);
    t->color = color;
    t->bold = bold;
    return t;
}

eng::Button* Button(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    const std::string& label, eng::Vector2 at, eng::Vector2 size,
                    std::function<void()> onClick, const std::string& icon) {
    eng::Image* face = Sprite(name, parent, sprite, at, size);
    eng::Button* b = face->GetGameObject()->AddComponent<eng::Button>();
    if (!icon.empty()) {
        float side = std::min(size.x, size.y) * 0.6f;
        Sprite("Icon", face->GetTransform(), icon, {0, 3}, {side, side})->raycastTarget = false;
    }
    if (!label.empty()) {
        eng::Text* t = Label("Text", face->GetTransform(), label, {0, 4}, size, size.y * 0.36f,
                             eng::Color::White(), true);
        t->GetRectTransform()->Stretch();
        t->GetRectTransform()->SetAnchoredPosition({0, 4});
    }
    auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
    tween->soundDown = "button_down";
    tween->soundUp = "button_up";
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

eng::Image* Hexagon(eng::Transform* parent, int colorNumber, eng::Vector2 at, float width) {
    float h = width * static_cast<float>(media::HexSpriteHeight) / static_cast<float>(media::HexSpriteWidth);
    eng::Image* img = Sprite("Cell", parent, media::BlockSpriteName(colorNumber), at, {width, h});
    img->raycastTarget = false;
    return img;
}

}  // namespace zellora::demo
