#pragma once
// Toasts: a short text that pops up, drifts upwards and fades, each a pooled "Message" under the
// manager's object.
#include <string>

#include "engine/Tween.h"
#include "ui/PoolObject.h"
#include "ui/Singleton.h"

namespace eng {
class Text;
}

namespace zellora {

class Message : public PoolObject {
public:
    // The text that shows the toast; the first text on the object or below it when not set.
    eng::Text* text = nullptr;

    // Starts one toast; it goes back to its pool when its 1.5 s are over.
    void SetData(const std::string& message);

    eng::Sequence seq;
};

class MessageManager : public Singleton<MessageManager> {
public:
    // The parent of the toasts.
    static inline eng::Transform* tf = nullptr;

    static void ShowMessage(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zellora
