#include "ui/MessageManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"

namespace zellora {

namespace {
// The room a toast keeps from a popup's panel, in its parent's units.
constexpr float kGap = 12;
constexpr float kRise = ToastPlace{}.rise;

bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The topmost popup's panel and what a toast must leave readable on it (its title and buttons), in
// world space, where the panel rests: a panel still sliding is counted at its journey's end.
struct PopupRoom {
    eng::Rect panel;
    std::vector<eng::Rect> keepClear;
};

std::optional<PopupRoom> TopPopupRoom(const PopupManager& popups) {
    PopupHandler* popup = popups.CurrentPopup();
    if (!popup) return std::nullopt;
    auto* form = dynamic_cast<eng::RectTransform*>(popup->GetTransform()->Find("Form"));
    if (!form || !form->Parent()) return std::nullopt;
    eng::Vector3 rest = form->Parent()->TransformPoint({0, 0, 0});
    eng::Vector3 now = form->Parent()->TransformPoint(form->LocalPosition());
    auto atRest = [&](eng::Rect r) {
        r.x += rest.x - now.x;
        r.y += rest.y - now.y;
        return r;
    };
    PopupRoom room{atRest(form->WorldRect()), {}};
    for (eng::Button* b : popup->GetGameObject()->GetComponentsInChildren<eng::Button>())
        if (auto* r = dynamic_cast<eng::RectTransform*>(b->GetTransform()))
            room.keepClear.push_back(atRest(r->WorldRect()));
    if (auto* title = dynamic_cast<eng::RectTransform*>(form->Find("Title"));
        title && title->GetGameObject()->ActiveInHierarchy())
        room.keepClear.push_back(atRest(title->WorldRect()));
    return room;
}

// The canvas the toasts are drawn on, in world space; none when they have no rectangle above them.
std::optional<eng::Rect> CanvasArea(const eng::Transform& parent) {
    const eng::Transform* top = &parent;
    while (top->Parent()) top = top->Parent();
    if (const auto* r = dynamic_cast<const eng::RectTransform*>(top)) return r->WorldRect();
    return std::nullopt;
}
// Where a toast starts this time, from the rectangle that moves.
ToastPlace Place(Message& m) {
    if (!m.text) m.text = m.GetGameObject()->GetComponentInChildren<eng::Text>(true);
    eng::Transform* t = m.Moving();
    auto* r = dynamic_cast<eng::RectTransform*>(t);
    if (!r || !t->Parent()) return {};
    return MessageManager::PlaceClearOfPopup(*r, *t->Parent());
}
}  // namespace

ToastPlace MessageManager::PlaceClearOfPopup(const eng::RectTransform& toast, const eng::Transform& parent) {
    std::optional<PopupRoom> room = TopPopupRoom(PopupsOf(toast));
    if (!room) return {};
    // World units per unit of the toast's parent, and the toast's full size in the world.
    eng::Vector3 scale = parent.LossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    eng::Vector2 size = toast.Size();
    float w = size.x * sx, h = size.y * sy, gap = kGap * sy;
    eng::Vector3 own = parent.TransformPoint({0, 0, 0});
    std::optional<eng::Rect> area = CanvasArea(parent);
    // Everything the toast covers from its start at height y to the top of its rise.
    auto path = [&](float y, float rise) { return eng::Rect{own.x - w * 0.5f, y - h * 0.5f, w, h + rise}; };
    auto onCanvas = [&](float y, float rise) {
        eng::Rect p = path(y, rise);
        return !area || (p.y >= area->y && p.y + p.height <= area->y + area->height);
    };
    auto clear = [&](float y, float rise) {
        return onCanvas(y, rise) &&
               std::none_of(room->keepClear.begin(), room->keepClear.end(),
                            [&](const eng::Rect& r) { return Overlaps(path(y, rise), r); });
    };
    const eng::Rect& panel = room->panel;
    // Outside the panel first, then anywhere its title and buttons stay readable; where no height
    // leaves room for the rise (a panel as tall as the screen), the toast stays where it starts.
    std::optional<float> chosen;
    float rise = kRise * sy;
    for (float r : {kRise * sy, 0.0f}) {
        rise = r;
        float below = panel.y - gap - rise - h * 0.5f;
        float above = panel.y + panel.height + gap + h * 0.5f;
        if (onCanvas(own.y, rise) && !Overlaps(path(own.y, rise), panel))
            chosen = own.y;
        else if (onCanvas(below, rise))
            chosen = below;
        else if (onCanvas(above, rise))
            chosen = above;
        else if (clear(own.y, rise))
            chosen = own.y;
        float reach = area ? area->height : 2 * (panel.height + h + rise);
        for (float d = 4 * sy; !chosen && d <= reach; d += 4 * sy) {
            if (clear(own.y - d, rise))
                chosen = own.y - d;
            else if (clear(own.y + d, rise))
                chosen = own.y + d;
        }
        if (chosen) break;
    }
    if (!chosen) return {};
    eng::Vector3 local = parent.InverseTransformPoint({own.x, *chosen, own.z});
    return {{0, local.y}, rise > 0 ? kRise : 0.0f};
}

eng::Transform* MessageManager::Parent() {
    MessageManager* manager = Find();
    return manager ? manager->GetTransform() : nullptr;
}

void MessageManager::ShowMessage(const std::string& text) {
    // A scene without the manager is told in the log, by Instance.
    MessageManager* manager = Instance();
    if (!manager) return;
    eng::Transform* tf = manager->GetTransform();
    for (eng::Transform* child : tf->Children()) {
        Message* shown = child->GetComponent<Message>();
        if (shown && shown->State() == PoolState::USE && shown->text && shown->text->text == text) {
            shown->SetData(text, Place(*shown));
            return;
        }
    }
    if (Message* m = Pool::Get<Message>("Message", tf)) m->SetData(text, Place(*m));
}

eng::Transform* Message::Moving() const {
    if (backing) return backing->GetTransform();
    return text ? text->GetTransform() : nullptr;
}

void Message::SetData(const std::string& message, ToastPlace place) {
    if (!text) text = GetGameObject()->GetComponentInChildren<eng::Text>(true);
    if (!text) {
        eng::Log::Error(Name() + ": the toast has no text");
        Pool::Return(this);
        return;
    }
    eng::Transform* t = Moving();
    t->SetLocalPosition({place.from.x, place.from.y, 0});
    t->SetLocalScale({0, 0, 0});
    text->color = eng::Color::White();
    text->text = message;
    seq.Kill();
    seq = eng::Tweens::NewSequence();
    if (backing) {
        if (backingAlpha < 0) backingAlpha = backing->color.a;
        backing->color.a = backingAlpha;
        seq.Insert(1.0f, eng::Tweens::Fade(backing, 0.0f, 0.5f));
    }
    seq.Insert(0, eng::Tweens::Fade(text, 1.0f, 0.2f));
    seq.Insert(0, eng::Tweens::Scale(t, 1.0f, 0.2f));
    seq.Insert(0.2f, eng::Tweens::LocalMoveY(t, place.from.y + place.rise, 1.3f));
    seq.Insert(1.0f, eng::Tweens::Fade(text, 0.0f, 0.5f));
    eng::Ref<Message> self(this);
    seq.OnComplete([self] {
        if (Message* m = self.Get()) Pool::Return(m);
    });
}

}  // namespace zellora
