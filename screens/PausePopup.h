#pragma once
// The pause popup: sound, music and colour-symbol switches, the tutorial, and either the way out of the level
// (play page) or the store rating link (main page).
#include <any>
#include <cstdint>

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

    static PausePopup* Build(eng::Transform* popupRoot);

    // Opened with [isRate, isDaily] (std::vector<bool>); anything else counts as [false, false].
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
