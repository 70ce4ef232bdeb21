#pragma once
// The two popups of the demonstration: options with sound and music switches, and a message
// with one or two answers.
#include <any>
#include <string>

#include "engine/Result.h"
#include "engine/Transform.h"
#include "ui/ButtonToggle.h"
#include "ui/PopupHandler.h"

namespace eng {
class Text;
class Button;
}  // namespace eng

namespace zellora::demo {

// What "InfoPopup" shows; it closes with true for the right answer, false for the left one.
struct InfoRequest {
    std::string title;
    std::string body;
    // Empty: only the right answer is offered.
    std::string cancel;
    std::string ok = "OK";
};

// "OptionsPopup".
class DemoOptionsPopup : public PopupHandler {
public:
    static DemoOptionsPopup* Build(eng::Transform* popupRoot);
    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override;

    ButtonToggle* sfxToggle = nullptr;
    ButtonToggle* bgmToggle = nullptr;
};

// "InfoPopup".
class DemoInfoPopup : public PopupHandler {
public:
    static std::any MakeParam(InfoRequest request);
    // Refuses anything but an InfoRequest.
    static eng::Result<InfoRequest> ReadParam(const std::any& param);
    // The value the popup closes with: true for the right answer. Anything but a boolean is refused.
    static std::any MakeAnswer(bool right);
    static eng::Result<bool> ReadAnswer(const std::any& answer);

    static DemoInfoPopup* Build(eng::Transform* popupRoot);
    // A wrong parameter shows an empty message with OK.
    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override;

    eng::Text* title = nullptr;
    eng::Text* body = nullptr;
    eng::Button* cancel = nullptr;
    eng::Button* ok = nullptr;
};

}  // namespace zellora::demo
