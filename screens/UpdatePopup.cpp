/*
 * Builds a fixed notice with a single OK button, plays a sound on entering and leaving, and closes
 * itself by name through the popup manager.
 */
#include "screens/UpdatePopup.h"

#include "engine/Translate.h"
#include "screens/ScreenWidgets.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {

UpdatePopup* UpdatePopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("UpdatePopup", popupRoot, {440, 380});
    // The component sits on the form's parent, not on the form that holds the widgets.
    auto* self = form->Parent()->GetGameObject()->AddComponent<UpdatePopup>();
    ui::Label("Title", form, eng::Tr("What's new"), {0, 130}, {320, 60}, 42, ui::Hex(ui::Ink), true);
    ui::Sprite("Gift", form, "gift", {0, 45}, {90, 90});
    ui::Label("Body", form, eng::Tr("New packages of levels are waiting for you."), {0, -40}, {360, 70}, 25,
              ui::Hex(ui::SoftInk));
    ui::Button("CloseButton", form, "green_btn", eng::Tr("OK"), {0, -120}, {220, 76},
               [self] { self->OnClickClose(); });
    return self;
}

void UpdatePopup::OnEnter(const std::any&) {
    Sound::Play("popup_in", 1);
}

void UpdatePopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void UpdatePopup::OnClickClose() {
    // This must stay the name given to PopupShell in Build. Escape ends up here as well.
    PopupsOf(*this).ClosePopup("UpdatePopup");
}

}  // namespace zellora
