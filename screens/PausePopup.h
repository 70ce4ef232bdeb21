#pragma once
// The pause popup: sound, music and colour-symbol switches, the tutorial, and either the way out of the level
// (play page) or the store rating link (main page).
#include <any>
#include <cstdint>

#include "engine/Result.h"
#include "ui/PopupHandler.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zellora {

class ButtonToggle;

class PausePopup : public PopupHandler {
public:
    enum class PAUSESTATE : int32_t { RETRY = 0, LEVEL = 1, HOME = 2, NONE = 3 };

    eng::Image* sfx = nullptr;
    eng::Image* bgm = nullptr;
    ButtonToggle* sfxBtn = nullptr;
    ButtonToggle* bgmBtn = nullptr;
    // The colour-blind marks on the piece colours.
    ButtonToggle* marksBtn = nullptr;
    eng::GameObject* homeBtn = nullptr;
    eng::GameObject* rateBtn = nullptr;
    eng::Text* homeText = nullptr;
    // "Paused" over a level, "Settings" on the title screen.
    eng::Text* title = nullptr;
    // The main button: "Continue" back to the level, or "Close" on the title screen.
    eng::Text* continueText = nullptr;
    eng::Image* continueIcon = nullptr;
    bool isRate = false;
    bool isDaily = false;

    // What the popup is opened with: whether it is the title screen's settings (isRate) and
    // whether the level in play is a daily one.
    struct Param {
        bool isRate = false;
        bool isDaily = false;
    };
    // The parameter the popup is opened with: the boolean array [isRate, isDaily].
    static std::any MakeParam(bool isRate, bool isDaily);
    // Refuses anything but [isRate, isDaily].
    static eng::Result<Param> ReadParam(const std::any& param);
    // The value the popup closes with, and its reading; anything but a PAUSESTATE is refused.
    static std::any MakeAnswer(PAUSESTATE state);
    static eng::Result<PAUSESTATE> ReadAnswer(const std::any& answer);

    static PausePopup* Build(eng::Transform* popupRoot);

    // Anything but [isRate, isDaily] counts as [false, false].
    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    // Back to the level (RETRY); on the title screen it closes as the close button does.
    void OnClickContinue();
    void OnClickHome();
    void OnClickRate();
    void OnClickClose();
    void OnClickSFX();
    void OnClickBGM();
    void OnClickTutorial();
    void OnClickMarks();
};

}  // namespace zellora
