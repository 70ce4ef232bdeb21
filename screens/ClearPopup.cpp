#include "screens/ClearPopup.h"

#include "engine/Random.h"
#include "engine/Tween.h"
#include "screens/ScreenWidgets.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {

ClearPopup* ClearPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("ClearPopup", popupRoot, {440, 400});
    auto* self = form->Parent()->GetGameObject()->AddComponent<ClearPopup>();
    // The star breaks out over the panel's top edge.
    ui::Sprite("Glow", form, "particle", {0, 200}, {260, 260}, ui::Hex(0xFFD84A, 0.55f));
    self->star = ui::Sprite("Star", form, "star", {0, 196}, {170, 170});
    ui::Label("Clear", form, "LEVEL CLEAR", {0, 70}, {380, 40}, 26, ui::Hex(ui::SoftInk), true);
    self->levelComplete =
        ui::Label("LevelComplete", form, "", {0, 16}, {400, 70}, 52, ui::Hex(ui::Ink), true);
    eng::Button* next = ui::Button(
        "NextButton", form, "green_btn", "Next", {0, -120}, {240, 84}, [self] { self->OnClickNext(); },
        "icon_play");
    self->btnNext = next->GetGameObject();
    return self;
}

void ClearPopup::OnEnter(const std::any&) {
    Sound::Play("clearAfter", 1);
    int index = eng::Random::Range(0, static_cast<int>(clearMessages.size()));
    levelComplete->text = clearMessages[static_cast<size_t>(index)];
    btnNext->GetTransform()->SetLocalScale(eng::Vector3::Zero());
    StartRoutine(ShowNext(++_openings));
}

void ClearPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void ClearPopup::OnClickNext() {
    PopupManager::ClosePopup("ClearPopup", CLEARSTATE::NEXT);
}

eng::Task ClearPopup::ShowNext(int opening) {
    co_await eng::WaitForSeconds(1);
    // A wait left over from an earlier opening must not grow this opening's button early.
    if (opening != _openings) co_return;
    eng::Tweens::Scale(btnNext->GetTransform(), eng::Vector3::One(), 0.2f);
}

}  // namespace zellora
