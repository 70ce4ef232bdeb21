/*
 * Builds the consent dialog in code on a canvas of its own and waits for the player to accept.
 * Show creates the widgets, stores the links and the callback in the component and records the
 * dialog in the active scene's state, where Current finds it. The terms and privacy buttons open a
 * text panel and leave the dialog up; only Accept closes it, and that runs the callback.
 */
#include "services/ConsentDialog.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneState.h"
#include "engine/Translate.h"
#include "engine/ui/UIFactory.h"
#include "services/TextPanel.h"
#include "ui/AtlasManager.h"

namespace zellora {

namespace {

// The consent dialog on screen, kept by its scene.
struct ShownConsentDialog {
    eng::Ref<ConsentDialog> ref;
};
// Returns a reference into the active scene's state, so Show can assign through it. A scene must
// be active, which Show checks before it gets here.
eng::Ref<ConsentDialog>& Shown() {
    return eng::ActiveState<ShownConsentDialog>().ref;
}

// Dresses an image in one of the game's 9-slice sprites when the atlas is there; without it the
// dialog keeps its plain colours and still works.
void Dress(eng::Image* image, const char* sprite) {
    AtlasManager* atlas = AtlasManager::Instance();
    if (!atlas) return;
    eng::Sprite s = atlas->GetSprite(sprite);
    // Leaving before any field is touched keeps the image's plain colour. Once a sprite is found,
    // the tint turns white so that the sprite shows its own colours.
    if (!s.Valid()) return;
    image->sprite = s;
    image->type = eng::Image::Type::Sliced;
    image->color = eng::Color::White();
}

eng::Color Ink() {
    return eng::Color::FromBytes(38, 44, 82);
}

bool IsWebAddress(const std::string& url) {
    auto starts = [&url](std::string_view prefix) {
        return url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0;
    };
    return starts("https://") || starts("http://");
}

}  // namespace

ConsentDialog* ConsentDialog::Current() {
    ConsentDialog* dialog = Shown().Get();
    // The _closed test hides an accepted dialog at once, without relying on when its object is
    // really destroyed.
    return dialog && !dialog->_closed ? dialog : nullptr;
}

ConsentDialog* ConsentDialog::Show(ConsentLinks links, std::function<void()> onClosed) {
    if (!eng::Scene::Active()) {
        eng::Log::Error("The consent dialog cannot be shown: there is no scene");
        return nullptr;
    }
    eng::Canvas* canvas = eng::UIFactory::CreateWholeCanvas("ConsentDialog", kSortingOrder, {1080, 1920});
    eng::Transform* root = canvas->GetTransform();
    // The backdrop takes every touch: nothing behind the dialog reacts until it is accepted.
    eng::Image* backdrop = eng::UIFactory::CreateImage("Backdrop", root, {100, 100}, {0, 0, 0, 0.7f});
    // Stretching makes the backdrop fill the canvas; the 100 x 100 it was created with is only a
    // starting size.
    backdrop->GetRectTransform()->Stretch();
    eng::Image* panel = eng::UIFactory::CreateImage("Panel", root, {900, 900}, {0.97f, 0.96f, 0.93f, 1});
    Dress(panel, "panel");
    eng::Transform* p = panel->GetTransform();

    eng::Text* title = eng::UIFactory::CreateText("Title", p, eng::Tr("Welcome to Zellora"), {820, 100}, 56);
    title->color = Ink();
    title->bold = true;
    // Longer languages shrink the texts a little rather than run out of the panel.
    title->minFontSize = 36;
    title->GetRectTransform()->SetAnchoredPosition({0, 330});
    eng::Text* body = eng::UIFactory::CreateText(
        "Body", p,
        eng::Tr("Before you play, please read our Terms of Service and Privacy Policy. Tap Accept to agree to them."),
        {820, 240}, 36);
    body->color = Ink();
    body->minFontSize = 26;
    body->GetRectTransform()->SetAnchoredPosition({0, 170});

    struct ButtonLayout {
        const char* name;
        const char* label;
        float y;
        const char* sprite;
        void (ConsentDialog::*click)();
    };
    // Added before the buttons, since their listeners need a reference to it.
    auto* dialog = canvas->GetGameObject()->AddComponent<ConsentDialog>();
    // The labels are only marked for translation here; eng::Tr looks them up when each button is
    // made. The y values are offsets within the panel, with Accept set apart at the bottom.
    for (ButtonLayout b :
         {ButtonLayout{"TermsButton", TR_NOOP("Terms of Service"), 0, "blue_btn", &ConsentDialog::OnClickTerms},
          ButtonLayout{"PrivacyButton", TR_NOOP("Privacy Policy"), -130, "blue_btn", &ConsentDialog::OnClickPrivacy},
          ButtonLayout{"AcceptButton", TR_NOOP("Accept"), -320, "green_btn", &ConsentDialog::OnClickAccept}}) {
        eng::Button* button = eng::UIFactory::CreateButton(b.name, p, {560, 110}, eng::Tr(b.label));
        Dress(button->GetGameObject()->GetComponent<eng::Image>(), b.sprite);
        if (eng::Transform* label = button->GetTransform()->Find("Text")) {
            auto* text = label->GetGameObject()->GetComponent<eng::Text>();
            text->color = eng::Color::White();
            text->bold = true;
            text->fontSize = 38;
            text->wrap = false;
            text->minFontSize = 24;
        }
        static_cast<eng::RectTransform*>(button->GetTransform())->SetAnchoredPosition({0, b.y});
        // The listener holds an eng::Ref instead of a bare pointer, so a click that arrives after
        // the dialog is gone does nothing.
        button->onClick.AddListener([ref = eng::Ref<ConsentDialog>(dialog), click = b.click] {
            if (ConsentDialog* d = ref.Get()) (d->*click)();
        });
    }
    dialog->_links = std::move(links);
    dialog->_onClosed = std::move(onClosed);
    Shown() = eng::Ref<ConsentDialog>(dialog);
    return dialog;
}

void ConsentDialog::OnClickTerms() {
    ShowText(TR_NOOP("Terms of Service"), "TermsOfService.txt", _links.termsOfServiceUrl, "terms of service");
}

void ConsentDialog::OnClickPrivacy() {
    ShowText(TR_NOOP("Privacy Policy"), "PrivacyPolicy.txt", _links.privacyPolicyUrl, "privacy policy");
}

void ConsentDialog::ShowText(const char* title, const char* resource, const std::string& url,
                             const char* what) {
    // The text ships with the game, so it can be read without a browser; a web address, when one
    // is set, is offered beside it.
    std::string link = url;
    // An empty link simply means none is set, so it passes without a log line. Anything else that
    // is not a web address is logged and cleared, and the shipped text is still shown.
    if (!link.empty() && !IsWebAddress(link)) {
        eng::Log::Error(std::string("The ") + what + " link \"" + link +
                        "\" is not a web address; not offered");
        link.clear();
    }
    TextPanel::Show(eng::Tr(title), TextPanel::ShippedText(resource), link);
}

void ConsentDialog::OnClickAccept() {
    // A second press would otherwise destroy the object again; with this test the close is
    // reported once.
    if (_closed) return;
    _closed = true;
    eng::GameObject::Destroy(GetGameObject());
    // The callback is moved into a local and run last, so it no longer depends on the dialog's
    // fields. By then _closed is set, and a callback that asks Current() gets null.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed();
}

eng::GameObject* ConsentDialog::DefaultFocus() {
    // The path relies on the names "Panel" and "AcceptButton" given in Show; renaming either
    // leaves the keys without a starting button.
    eng::Transform* button = GetTransform()->Find("Panel/AcceptButton");
    return button ? button->GetGameObject() : nullptr;
}

}  // namespace zellora
