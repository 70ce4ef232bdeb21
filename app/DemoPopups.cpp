/*
 * Builds the options popup and the message popup and answers their buttons. Both start from
 * PopupShell, which returns the inner panel, so the handler component goes on the panel's parent,
 * the popup object itself. The options popup writes each change to the stored options at once. The
 * message popup is one object reused for every request: OnEnter fills it from an InfoRequest, and
 * its buttons close it with a boolean, both carried in std::any.
 */
#include "app/DemoPopups.h"

#include "app/DemoWidgets.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "persistence/GameInfoManager.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"

namespace zellora::demo {
namespace {
// A popup's object: its own canvas, a dimmed backdrop that takes the pointer, and the sliding
// "Form" panel. The rectangle's height is the slide distance.
eng::Transform* PopupShell(const char* name, eng::Transform* root, eng::Vector2 formSize) {
    eng::RectTransform* popup = eng::UIFactory::CreateRect(name, root, {Width, Height});
    popup->GetGameObject()->AddComponent<eng::Canvas>();
    eng::Image* dim = Sprite("Dim", popup, "white", {0, 0}, {0, 0}, eng::Color{0.02f, 0.03f, 0.1f, 0.6f});
    dim->GetRectTransform()->Stretch();
    eng::Image* form = Sprite("Form", popup, "panel", {0, 0}, formSize);
    return form->GetTransform();
}

// A sliding switch: the green track shows while on, the grey one while off.
ButtonToggle* Switch(const char* name, eng::Transform* parent, eng::Vector2 at,
                     std::function<void()> onClick) {
    // The button's own image is only the area to press: its tint is cleared below, and the tracks
    // on top of it show the state.
    eng::Button* track = Button(name, parent, "white", "", at, {112, 52}, std::move(onClick));
    static_cast<eng::Image*>(track->GetComponent<eng::Image>())->color = eng::Color::Clear();
    eng::Image* off = Sprite("Off", track->GetTransform(), "round_rect", {0, 0}, {112, 52}, Hex(0xB8BED3));
    eng::Image* on = Sprite("On", track->GetTransform(), "round_rect", {0, 0}, {112, 52}, Hex(0x5BD06E));
    eng::Image* knob = Sprite("Knob", track->GetTransform(), "round_rect", {0, 0}, {42, 42});
    // The pictures let the pointer through, so a tap anywhere on them reaches the button.
    for (eng::Image* i : {off, on, knob}) i->raycastTarget = false;
    auto* toggle = track->GetGameObject()->AddComponent<ButtonToggle>();
    toggle->targets = {knob->GetTransform()};
    // The knob is 42 wide on a 112 wide track, so moved by 28 it stops 7 short of the edge: 56 -
    // 28 - 21.
    toggle->OnPosition = {28, 0, 0};
    toggle->OffPosition = {-28, 0, 0};
    toggle->enableImages = {on};
    toggle->disableImages = {off};
    // The tracks keep their own tints: only their alpha switches.
    toggle->OnColor = Hex(0x5BD06E);
    toggle->OffColor = Hex(0x5BD06E, 0);
    return toggle;
}

void Row(eng::Transform* form, const char* label, const char* icon, float y) {
    Sprite(std::string(label) + "Icon", form, icon, {-150, y}, {44, 44}, Hex(0x4A5078))->raycastTarget =
        false;
    Label(std::string(label) + "Label", form, label, {-40, y}, {160, 50}, 30, Hex(0x2A2F55), true)
        ->alignment = eng::TextAnchor::MiddleLeft;
}
}  // namespace

DemoOptionsPopup* DemoOptionsPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = PopupShell("OptionsPopup", popupRoot, {440, 420});
    Label("Title", form, "Options", {0, 148}, {360, 60}, 40, Hex(0x2A2F55), true);
    Button(
        "CloseButton", form, "pink_btn", "", {186, 176}, {64, 64},
        [popups = &PopupsOf(*form)] { popups->ClosePopup("OptionsPopup"); }, "icon_close");
    Row(form, "Sound", "icon_sound", 55);
    Row(form, "Music", "icon_music", -35);
    // Added before the switches, because their lambdas capture this pointer.
    auto* self = form->Parent()->GetGameObject()->AddComponent<DemoOptionsPopup>();
    // The stored option is the truth and the switch follows it: flip, save, then show. The lambda
    // reads sfxToggle only when pressed, after the assignment here is done.
    self->sfxToggle = Switch("SoundSwitch", form, {120, 55}, [self] {
        auto& option = GameInfoManager::Option();
        option.isSfx = !option.isSfx;
        option.Save();
        self->sfxToggle->SetToggle(option.isSfx);
    });
    self->bgmToggle = Switch("MusicSwitch", form, {120, -35}, [self] {
        auto& option = GameInfoManager::Option();
        option.isBgm = !option.isBgm;
        option.Save();
        self->bgmToggle->SetToggle(option.isBgm);
        // Music reacts at once. The popup can lie over either page, so the track is picked by the
        // current page; the names must match those DemoModesPage plays on entering and leaving.
        if (!option.isBgm)
            Sound::StopBGM();
        else
            Sound::PlayBGM(PageManager::CurrentPageName() == "ModesPage" ? "playbgm" : "mainbgm", 1);
    });
    Button("DoneButton", form, "green_btn", "Done", {0, -140}, {220, 72},
           [popups = &PopupsOf(*form)] { popups->ClosePopup("OptionsPopup"); });
    return self;
}

void DemoOptionsPopup::OnEnter(const std::any&) {
    sfxToggle->Init(GameInfoManager::Option().isSfx);
    bgmToggle->Init(GameInfoManager::Option().isBgm);
    Sound::Play("popup_in", 1);
}

void DemoOptionsPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void DemoOptionsPopup::OnEscape() {
    PopupsOf(*this).ClosePopup("OptionsPopup");
}

DemoInfoPopup* DemoInfoPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = PopupShell("InfoPopup", popupRoot, {440, 340});
    auto* self = form->Parent()->GetGameObject()->AddComponent<DemoInfoPopup>();
    self->title = Label("Title", form, "", {0, 110}, {380, 60}, 36, Hex(0x2A2F55), true);
    self->body = Label("Body", form, "", {0, 20}, {360, 110}, 25, Hex(0x4A5078));
    self->cancel =
        Button("CancelButton", form, "gray_btn", "Cancel", {-95, -105}, {170, 70},
               [popups = &PopupsOf(*form)] { popups->ClosePopup("InfoPopup", MakeAnswer(false)); });
    self->ok = Button("OkButton", form, "green_btn", "OK", {95, -105}, {170, 70},
                      [popups = &PopupsOf(*form)] { popups->ClosePopup("InfoPopup", MakeAnswer(true)); });
    return self;
}

// The std::any holds the request itself, so the caller's strings need not outlive the call.
std::any DemoInfoPopup::MakeParam(InfoRequest request) {
    return request;
}

eng::Result<InfoRequest> DemoInfoPopup::ReadParam(const std::any& param) {
    const InfoRequest* request = ParamAs<InfoRequest>(param);
    if (!request) return eng::Fail("InfoPopup: opened without an InfoRequest; showing an empty message");
    return *request;
}

// Must stay a plain bool, the type ReadAnswer asks for.
std::any DemoInfoPopup::MakeAnswer(bool right) {
    return right;
}

// A missing answer is a failure and not false, so the caller can log it before it falls back.
eng::Result<bool> DemoInfoPopup::ReadAnswer(const std::any& answer) {
    const bool* right = ParamAs<bool>(answer);
    if (!right) return eng::Fail("InfoPopup: closed without the boolean answer; taken as the left one");
    return *right;
}

void DemoInfoPopup::OnEnter(const std::any& param) {
    eng::Result<InfoRequest> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    // After a refusal this is a default InfoRequest: empty texts, no cancel and OK on the right
    // button.
    InfoRequest request = given.ValueOr({});
    title->text = request.title;
    body->text = request.body;
    // Whatever depends on this is set on each entry, as the last request may have had another
    // number of answers.
    bool two = !request.cancel.empty();
    cancel->GetGameObject()->SetActive(two);
    if (eng::Text* t = cancel->GetGameObject()->GetComponentInChildren<eng::Text>(true); t && two)
        t->text = request.cancel;
    // Beside the left button at -95 the right one stands at 95; alone it moves to the middle.
    ok->GetComponent<eng::Image>()->GetRectTransform()->SetAnchoredPosition({two ? 95.0f : 0.0f, -105});
    if (eng::Text* t = ok->GetGameObject()->GetComponentInChildren<eng::Text>(true)) t->text = request.ok;
    Sound::Play("popup_in", 1);
}

void DemoInfoPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

// Same as the left answer, even when that button is hidden, so the callback still gets a boolean.
void DemoInfoPopup::OnEscape() {
    PopupsOf(*this).ClosePopup("InfoPopup", MakeAnswer(false));
}

}  // namespace zellora::demo
