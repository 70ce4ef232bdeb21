/*
 * Offers a rewarded video and reports the outcome as the popup's closing value. The watch button
 * asks for the video, whose callback starts AfterVideo; that routine either closes with true or
 * shows a toast and leaves the offer open. Closing by hand answers false.
 */
#include "screens/HintFreePopup.h"

#include "engine/Log.h"
#include "engine/Translate.h"
#include "screens/ScreenWidgets.h"
#include "services/ScreenServices.h"
#include "ui/MessageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"

namespace zellora {

HintFreePopup* HintFreePopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("HintFreePopup", popupRoot, {440, 420});
    auto* self = form->Parent()->GetGameObject()->AddComponent<HintFreePopup>();
    ui::Label("Title", form, eng::Tr("Free hint"), {0, 150}, {320, 60}, 42, ui::Hex(ui::Ink), true);
    ui::Button(
        "CloseButton", form, "pink_btn", "", {184, 174}, {64, 64}, [self] { self->OnClickClose(); },
        "icon_close");
    ui::Sprite("HintIcon", form, "hint_icon", {0, 50}, {110, 110});
    ui::Label("Body", form, eng::Tr("Watch a short video to see where one piece belongs."), {0, -40}, {360, 80}, 24,
              ui::Hex(ui::SoftInk));
    self->focusDefault = ui::Button(
                             "WatchButton", form, "green_btn", eng::Tr("Watch"), {0, -135}, {250, 80},
                             [self] { self->OnClickWatchAd(); }, "icon_video")
                             ->GetGameObject();
    return self;
}

void HintFreePopup::OnEnter(const std::any&) {
    Sound::Play("popup_in", 1);
}

void HintFreePopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void HintFreePopup::OnClickWatchAd() {
    // The callback can arrive after the popup is gone, so it holds a checked reference and does
    // nothing once that is empty.
    eng::Ref<HintFreePopup> self(this);
    ScreenServices::ShowRewardAd([self](bool rewarded) {
        if (self.Get()) self->StartRoutine(self->AfterVideo(rewarded));
    });
}

std::any HintFreePopup::MakeAnswer(bool watched) {
    return watched;
}

eng::Result<bool> HintFreePopup::ReadAnswer(const std::any& answer) {
    const bool* watched = ParamAs<bool>(answer);
    // A missing boolean is a failure, not false, so the caller can tell a wrong closing value from
    // a player who declined.
    if (!watched) return eng::Fail("HintFreePopup: closed without the boolean watched; no hint given");
    return *watched;
}

eng::Task HintFreePopup::AfterVideo(bool rewarded) {
    // The video's answer may come from outside the frame loop; screens change in the next frame.
    co_await eng::NextFrame();
    if (rewarded)
        PopupsOf(*this).ClosePopup("HintFreePopup", MakeAnswer(true));
    else
        MessageManager::ShowMessage(eng::Tr(kNoVideoMessage));
}

void HintFreePopup::OnClickClose() {
    // An explicit false is needed here, because ReadAnswer would report a close without a value as
    // an error.
    PopupsOf(*this).ClosePopup("HintFreePopup", MakeAnswer(false));
}

}  // namespace zellora
