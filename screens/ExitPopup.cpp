/*
 * Builds the quit prompt and handles its two answers: staying closes the popup through its
 * manager, and quitting ends the application. Entering and leaving only play a sound.
 */
#include "screens/ExitPopup.h"

#include "engine/Application.h"
#include "engine/Translate.h"
#include "screens/ScreenWidgets.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {

ExitPopup* ExitPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("ExitPopup", popupRoot, {440, 330});
    // The component sits on the form's parent, the root of the popup. The buttons below hang under
    // that same object, which is why their handlers can hold a plain pointer to it.
    auto* self = form->Parent()->GetGameObject()->AddComponent<ExitPopup>();
    ui::Label("Title", form, eng::Tr("Leaving?"), {0, 100}, {320, 60}, 42, ui::Hex(ui::Ink), true);
    ui::Label("Body", form, eng::Tr("Do you want to quit the game?"), {0, 25}, {360, 60}, 26, ui::Hex(ui::SoftInk));
    ui::Button("CloseButton", form, "gray_btn", eng::Tr("Stay"), {-95, -90}, {170, 76},
               [self] { self->OnClickClose(); });
    ui::Button("ExitButton", form, "pink_btn", eng::Tr("Quit"), {95, -90}, {170, 76}, [self] { self->OnClickExit(); });
    return self;
}

void ExitPopup::OnEnter(const std::any&) {
    Sound::Play("popup_in", 1);
}

void ExitPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void ExitPopup::OnClickExit() {
    eng::Application::Quit();
}

void ExitPopup::OnClickClose() {
    PopupsOf(*this).ClosePopup("ExitPopup");
}

}  // namespace zellora
