#pragma once
// Offers one hint for watching a rewarded video; closes with true once a video paid its reward.
// When no video can be shown the offer stays open and a toast says so.
#include <any>

#include "engine/Result.h"
#include "engine/Task.h"
#include "engine/Translate.h"
#include "ui/PopupHandler.h"

namespace zellora {

class HintFreePopup : public PopupHandler {
public:
    static constexpr const char* kNoVideoMessage = TR_NOOP("No video is ready yet. Try again in a moment.");

    // The value the popup closes with: whether a video paid its reward. Anything but a boolean
    // is refused.
    static std::any MakeAnswer(bool watched);
    static eng::Result<bool> ReadAnswer(const std::any& answer);

    static HintFreePopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    void OnClickWatchAd();
    void OnClickClose();

private:
    eng::Task AfterVideo(bool rewarded);
};

}  // namespace zellora
