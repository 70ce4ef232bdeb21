#pragma once
// Toasts: a short text that pops up, drifts upwards and fades, each a pooled "Message" under the
// manager's object.
#include <string>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "ui/PoolObject.h"
#include "ui/Singleton.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace zellora {

// Where a toast starts, in its parent's space (the manager's own place is the origin), and how far
// it rises.
struct ToastPlace {
    eng::Vector2 from{0, 0};
    float rise = 50;
};

class Message : public PoolObject {
public:
    // The text that shows the toast; the first text on the object or below it when not set.
    eng::Text* text = nullptr;
    // The panel behind the text, so the toast reads over any screen; when set it is the toast's
    // root and moves, grows and fades with the text.
    eng::Image* backing = nullptr;

    // Starts one toast; it goes back to its pool when its 1.5 s are over.
    void SetData(const std::string& message, ToastPlace place = {});
    // What moves, grows and fades: the backing when set, else the text.
    eng::Transform* Moving() const;

    eng::Sequence seq;

private:
    // The backing's colour as the template made it, which every toast starts from.
    float backingAlpha = -1;
};

class MessageManager : public Singleton<MessageManager> {
public:
    // The parent of the toasts: the active scene's MessageManager object, or null when it has none.
    static eng::Transform* Parent();

    // A text that is already up starts again instead of rising a second, overlapping copy.
    // A toast starts at the manager's place unless the topmost popup's title or buttons lie in its
    // way (PlaceClearOfPopup).
    static void ShowMessage(const std::string& text);
    // Where a toast of `toast`'s size starts, in the space of its parent `parent`, so that on its
    // whole way up it covers none of the topmost popup's title and buttons (counted where the
    // popup's panel comes to rest): its own place when nothing is in the way or no popup is open,
    // else below the panel, above it, or the nearest clear height on the toasts' canvas; where no
    // height leaves room to rise, a clear place where it does not rise.
    static ToastPlace PlaceClearOfPopup(const eng::RectTransform& toast, const eng::Transform& parent);
};

}  // namespace zellora
