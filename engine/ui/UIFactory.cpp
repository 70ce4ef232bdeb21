/*
 * Builds UI objects in layers: CreateRect makes the object with its rectangle, the canvas, image
 * and text builders add one component to that, and the button and scroll view start from an image.
 * When the base object cannot be created, the null passes up through the builders. Components are
 * added first and their fields set afterwards, on the live component.
 */
#include "engine/ui/UIFactory.h"

#include "engine/Input.h"
#include "engine/Scene.h"

namespace eng::UIFactory {

RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    if (!o) return nullptr;
    RectTransform* rt = EnsureRectTransform(o);
    rt->SetSizeDelta(size);
    // A fresh object sits on its anchors, whatever the parent's pivot.
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Canvas* CreateCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution, float match) {
    RectTransform* rt = CreateRect(name, nullptr);
    if (!rt) return nullptr;
    Canvas* c = rt->GetGameObject()->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->referenceResolution = referenceResolution;
    c->matchWidthOrHeight = match;
    // Fitted at once, after the scaling fields are set, so the canvas has a screen size before
    // children are laid out in it.
    c->FitToScreen(Screen::Width(), Screen::Height());
    return c;
}

Canvas* CreateWholeCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution) {
    Canvas* c = CreateCanvas(name, sortingOrder, referenceResolution);
    if (!c) return nullptr;
    c->keepReferenceInside = true;
    // CreateCanvas has already fitted the canvas with the flag unset, so it is fitted again now
    // that the flag has changed.
    c->FitToScreen(Screen::Width(), Screen::Height());
    return c;
}

EventSystem* CreateEventSystem(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    return o ? o->AddComponent<EventSystem>() : nullptr;
}

Image* CreateImage(const std::string& name, Transform* parent, Vector2 size, Color color) {
    RectTransform* rt = CreateRect(name, parent, size);
    if (!rt) return nullptr;
    Image* img = rt->GetGameObject()->AddComponent<Image>();
    img->color = color;
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                 float fontSize) {
    RectTransform* rt = CreateRect(name, parent, size);
    if (!rt) return nullptr;
    Text* t = rt->GetGameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, Vector2 size, const std::string& label) {
    Image* img = CreateImage(name, parent, size);
    if (!img) return nullptr;
    Button* b = img->GetGameObject()->AddComponent<Button>();
    if (!label.empty()) {
        Text* t = CreateText("Text", img->GetTransform(), label, size);
        t->color = Color::Black();
        // From here the label follows the button's rectangle; the size passed above is only its
        // starting one.
        t->GetRectTransform()->Stretch();
    }
    return b;
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size, bool vertical) {
    Image* back = CreateImage(name, parent, size, Color::Clear());
    if (!back) return nullptr;
    GameObject* o = back->GetGameObject();
    o->AddComponent<RectMask>();
    ScrollRect* s = o->AddComponent<ScrollRect>();
    RectTransform* content = CreateRect("Content", o->GetTransform(), size);
    if (vertical)
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1});
    else
        content->SetLayout({0, 0}, {0, 1}, {0, 0.5f});
    // The axis with split anchors takes its length from the view, so its delta is 0: a vertical
    // 300 x 400 view gives {0, 400}, content 300 wide and 400 tall.
    content->SetSizeDelta(vertical ? Vector2{0, size.y} : Vector2{size.x, 0});
    content->SetAnchoredPosition({0, 0});
    s->content = content;
    s->horizontal = !vertical;
    s->vertical = vertical;
    return s;
}

}  // namespace eng::UIFactory
