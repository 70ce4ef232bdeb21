#pragma once
// Toasts: a short text that pops up, drifts upwards and fades, each a pooled "Message" under the
// manager's object.
#include <string>

#include "engine/Tween.h"
#include "ui/PoolObject.h"
#include "ui/Singleton.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zellora {

class Message : public PoolObject {
public:
    // The text that shows the toast; the first text on the object or below it when not set.
    eng::Text* text = nullptr;
    // The panel behind the text, so the toast reads over any screen; when set it is the toast's
    // root and moves, grows and fades with the text.
    eng::Image* backing = nullptr;

    // Starts one toast; it goes back to its pool when its 1.5 s are over.
    void SetData(const std::string& message);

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
    static void ShowMessage(const std::string& text);
};

}  // namespace zellora
