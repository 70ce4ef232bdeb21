/*
 * Builds and runs one popup that serves as the pause menu over a level and as the settings on the
 * title screen. Build creates the widgets for both uses; OnEnter then reads the two flags and
 * chooses the texts, the icon and which of the two bottom buttons shows. The switches flip a
 * setting and leave the popup open, while the closing buttons hand a PAUSESTATE to whoever opened
 * it, and the opener acts on it.
 */
#include "screens/PausePopup.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Translate.h"
#include "engine/ui/Image.h"
#include "persistence/GameInfoManager.h"
#include "screens/ColourMarks.h"
#include "screens/ScreenWidgets.h"
#include "screens/TutorialPopup.h"
#include "services/ScreenServices.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonToggle.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"

namespace zellora {

namespace {
// The label is the untranslated key: it names the objects, so those names stay the same in each
// language, and is translated only for the text shown. Callers therefore wrap it in TR_NOOP.
eng::Image* Row(eng::Transform* form, const char* label, const char* icon, float y) {
    eng::Image* img =
        ui::Sprite(std::string(label) + "Icon", form, icon, {-140, y}, {46, 46}, ui::Hex(0x4A5078));
    ui::Label(std::string(label) + "Label", form, eng::Tr(label), {-30, y}, {150, 50}, 30, ui::Hex(ui::Ink), true)
        ->alignment = eng::TextAnchor::MiddleLeft;
    return img;
}
}  // namespace

PausePopup* PausePopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("PausePopup", popupRoot, {440, 640});
    // PopupShell returns the inner form, so the component goes on the form's parent.
    auto* self = form->Parent()->GetGameObject()->AddComponent<PausePopup>();
    self->title = ui::Label("Title", form, eng::Tr("Paused"), {0, 262}, {300, 60}, 42, ui::Hex(ui::Ink), true);
    ui::Button(
        "CloseButton", form, "pink_btn", "", {184, 284}, {64, 64}, [self] { self->OnClickClose(); },
        "icon_close");
    self->sfx = Row(form, TR_NOOP("Sound"), "icon_sound", 170);
    self->bgm = Row(form, TR_NOOP("Music"), "icon_music", 90);
    self->sfxBtn = ui::Switch("SoundSwitch", form, {120, 170}, [self] { self->OnClickSFX(); });
    self->bgmBtn = ui::Switch("MusicSwitch", form, {120, 90}, [self] { self->OnClickBGM(); });
    // The marks' own picture: a cell wearing one, in its colours rather than the icons' ink.
    Row(form, TR_NOOP("Symbols"), "marks_icon", 10)->color = eng::Color::White();
    self->marksBtn = ui::Switch("SymbolsSwitch", form, {120, 10}, [self] { self->OnClickMarks(); });
    ui::Button("TutorialButton", form, "blue_btn", eng::Tr("How to play"), {0, -82}, {300, 72},
               [self] { self->OnClickTutorial(); });
    eng::Button* resume = ui::Button(
        "RetryButton", form, "green_btn", eng::Tr("Continue"), {0, -168}, {300, 72},
        [self] { self->OnClickContinue(); }, "icon_play");
    self->focusDefault = resume->GetGameObject();
    self->continueText = ui::ButtonText(resume);
    // OnEnter swaps this icon's sprite; without an "Icon" child the pointer stays null and the
    // swap is skipped.
    if (eng::Transform* icon = resume->GetTransform()->Find("Icon"))
        self->continueIcon = icon->GetGameObject()->GetComponent<eng::Image>();
    eng::Button* home = ui::Button(
        "HomeButton", form, "yellow_btn", eng::Tr("Level"), {0, -254}, {300, 72}, [self] { self->OnClickHome(); },
        "icon_home");
    self->homeBtn = home->GetGameObject();
    self->homeText = ui::ButtonText(home);
    // Takes the same place as the home button, so only one of the two may be active; OnEnter sees
    // to that.
    self->rateBtn = ui::Button(
                        "RateButton", form, "pink_btn", eng::Tr("Rate us"), {0, -254}, {300, 72},
                        [self] { self->OnClickRate(); }, "star")
                        ->GetGameObject();
    return self;
}

std::any PausePopup::MakeParam(bool isRate, bool isDaily) {
    return std::vector<bool>{isRate, isDaily};
}

eng::Result<PausePopup::Param> PausePopup::ReadParam(const std::any& param) {
    const auto* flags = ParamAs<std::vector<bool>>(param);
    // The size is checked before the flags are read by position, as the order [isRate, isDaily] is
    // all that tells them apart.
    if (!flags || flags->size() != 2) return eng::Fail("PausePopup: opened without [isRate, isDaily]");
    return Param{(*flags)[0], (*flags)[1]};
}

std::any PausePopup::MakeAnswer(PAUSESTATE state) {
    return state;
}

eng::Result<PausePopup::PAUSESTATE> PausePopup::ReadAnswer(const std::any& answer) {
    const auto* state = ParamAs<PAUSESTATE>(answer);
    if (!state) return eng::Fail("PausePopup: closed without a PAUSESTATE; nothing done");
    return *state;
}

void PausePopup::OnEnter(const std::any& param) {
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    // A refused parameter leaves both flags false, which gives the pause menu of a level that is
    // not daily.
    isRate = given && given->isRate;
    isDaily = given && given->isDaily;
    Sound::Play("popup_in", 1);
    // The switches are set from the stored settings at each opening, so they match even if a
    // setting changed elsewhere.
    sfxBtn->Init(GameInfoManager::Option().isSfx);
    bgmBtn->Init(GameInfoManager::Option().isBgm);
    marksBtn->Init(ColourMarks::On());
    rateBtn->SetActive(isRate);
    homeBtn->SetActive(!isRate);
    // Must agree with the state OnClickHome sends: HOME for a daily level, LEVEL otherwise.
    if (homeText) homeText->text = isDaily ? eng::Tr("Home") : eng::Tr("Level");
    // On the title screen nothing is paused: the same popup is the settings, and its main button
    // only closes it.
    if (title) title->text = isRate ? eng::Tr("Settings") : eng::Tr("Paused");
    if (continueText) continueText->text = isRate ? eng::Tr("Close") : eng::Tr("Continue");
    if (AtlasManager* atlas = AtlasManager::Instance(); atlas && continueIcon)
        continueIcon->sprite = atlas->GetSprite(isRate ? "icon_close" : "icon_play");
}

void PausePopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void PausePopup::OnClickContinue() {
    // RETRY does not restart the level: the play page does nothing for RETRY or NONE, and play
    // simply goes on.
    PopupsOf(*this).ClosePopup("PausePopup", MakeAnswer(isRate ? PAUSESTATE::NONE : PAUSESTATE::RETRY));
}

void PausePopup::OnClickHome() {
    // The play page ends the level on either state. HOME then leads to the main page, LEVEL to the
    // level list or the source's own back page.
    PopupsOf(*this).ClosePopup("PausePopup", MakeAnswer(isDaily ? PAUSESTATE::HOME : PAUSESTATE::LEVEL));
}

void PausePopup::OnClickRate() {
    ScreenServices::OpenStore();
}

void PausePopup::OnClickClose() {
    PopupsOf(*this).ClosePopup("PausePopup", MakeAnswer(PAUSESTATE::NONE));
}

void PausePopup::OnClickSFX() {
    auto& option = GameInfoManager::Option();
    option.isSfx = !option.isSfx;
    option.Save();
    // The switch is given the stored value rather than flipped by itself, so the two cannot drift
    // apart.
    sfxBtn->SetToggle(option.isSfx);
}

void PausePopup::OnClickBGM() {
    auto& option = GameInfoManager::Option();
    option.isBgm = !option.isBgm;
    option.Save();
    if (option.isBgm)
        Sound::PlayBGM(PageManager::CurrentPageName() == "PlayPage" ? "playbgm" : "mainbgm", 1);
    else
        Sound::StopBGM();
    bgmBtn->SetToggle(option.isBgm);
}

void PausePopup::OnClickMarks() {
    // The marks setting is held by ColourMarks, not by the options used for sound and music.
    bool on = !ColourMarks::On();
    ColourMarks::Set(on);
    marksBtn->SetToggle(on);
}

void PausePopup::OnClickTutorial() {
    // Opens at page 0, the one the play page shows for a first normal level. This popup is not
    // closed first, so no answer is sent.
    PopupsOf(*this).ShowPopup("TutorialPopup", TutorialPopup::MakeParam(0));
}

}  // namespace zellora
