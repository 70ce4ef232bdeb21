/*
 * Shows a long text as a scrolling column of paragraphs on a canvas of its own, with one panel on
 * record per scene. Show destroys the panel on record, splits the body, translates and measures
 * the paragraphs one by one, stacks them downwards and then records the new component. The close
 * button and the back key both end in OnClickClose, which drops the record and destroys the canvas
 * object. A link adds a second button; when it cannot be opened, the status line says so and the
 * panel stays up.
 */
#include "services/TextPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneState.h"
#include "engine/Translate.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/BackKey.h"

namespace zellora {

namespace {

// The text panel on screen, kept by its scene.
struct ShownTextPanel {
    eng::Ref<TextPanel> ref;
};
// Gives a reference into the scene's state, so Show and OnClickClose change the record by
// assigning to the result.
eng::Ref<TextPanel>& Shown() {
    return eng::ActiveState<ShownTextPanel>().ref;
}

constexpr float kPanelWidth = 940;
constexpr float kTextWidth = 840;
constexpr float kFontSize = 34;

eng::Color Ink() {
    return eng::Color::FromBytes(38, 44, 82);
}

// Joins neighbouring lines with a space and ends a paragraph at a line that is empty or holds just
// spaces and tabs. The lines "a", "b", "", "c" give "a b" and "c". Blank lines in a row add no
// empty paragraphs, and an empty body gives an empty list.
std::vector<std::string> Paragraphs(const std::string& body) {
    std::vector<std::string> out;
    std::string paragraph;
    size_t at = 0;
    while (at <= body.size()) {
        size_t nl = body.find('\n', at);
        std::string line = body.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        // One past the end stops the loop after a last line that has no newline. A body ending in
        // a newline gets one more pass with an empty line, which closes the paragraph.
        at = nl == std::string::npos ? body.size() + 1 : nl + 1;
        // Done before the blank test, which skips spaces and tabs alone: a carriage return left on
        // an empty line would make it count as text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) {
            if (!paragraph.empty()) out.push_back(paragraph);
            paragraph.clear();
            continue;
        }
        paragraph += paragraph.empty() ? line : " " + line;
    }
    if (!paragraph.empty()) out.push_back(paragraph);
    return out;
}

// Height a wrapped paragraph needs: the estimate of its width over the line width, with a line to
// spare, since wrapping at spaces leaves lines short.
// Where the fonts give more (long words of other languages leave lines shorter still), theirs.
float ParagraphHeight(const std::string& text) {
    media::TextStyle style;
    style.size = kFontSize;
    float width = media::ApproxTextMetrics().Measure(text, style).width;
    // A width of 2000 gives ceil(2000 / 840) + 1 = 4 lines.
    float lines = std::ceil(width / kTextWidth) + 1;
    float estimate = lines * media::LineHeight(kFontSize);
    // Set after the estimate, which needs the width of the text laid out on a single line.
    style.wrapWidth = kTextWidth;
    float drawn = eng::DrawnTextMetrics().Measure(text, style).height + media::LineHeight(kFontSize);
    return std::max(estimate, drawn);
}

}  // namespace

std::string TextPanel::ShippedText(const std::string& resource) {
    std::optional<std::vector<uint8_t>> bytes = eng::Resources::LoadBytes(resource);
    if (!bytes) return eng::Tr("This text is missing from the game's files.");
    return std::string(bytes->begin(), bytes->end());
}

TextPanel* TextPanel::Current() {
    return Shown().Get();
}

TextPanel* TextPanel::Show(const std::string& title, const std::string& body, const std::string& link) {
    if (!eng::Scene::Active()) {
        eng::Log::Error("The text \"" + title + "\" cannot be shown: there is no scene");
        return nullptr;
    }
    if (TextPanel* old = Shown().Get()) eng::GameObject::Destroy(old->GetGameObject());
    eng::Canvas* canvas = eng::UIFactory::CreateWholeCanvas("TextPanel", kSortingOrder, {1080, 1920});
    eng::Transform* root = canvas->GetTransform();
    eng::Image* backdrop = eng::UIFactory::CreateImage("Backdrop", root, {100, 100}, {0, 0, 0, 0.7f});
    backdrop->GetRectTransform()->Stretch();
    eng::Image* panel =
        eng::UIFactory::CreateImage("Panel", root, {kPanelWidth, 1600}, {0.97f, 0.96f, 0.93f, 1});
    eng::Transform* p = panel->GetTransform();

    eng::Text* heading = eng::UIFactory::CreateText("Title", p, title, {kTextWidth, 90}, 52);
    heading->color = Ink();
    heading->bold = true;
    heading->minFontSize = 32;
    heading->GetRectTransform()->SetAnchoredPosition({0, 720});

    // The text scrolls in the middle of the panel.
    const float viewHeight = link.empty() ? 1240 : 1140;
    eng::ScrollRect* view = eng::UIFactory::CreateScrollView("Text", p, {kTextWidth, viewHeight});
    auto* viewRect = static_cast<eng::RectTransform*>(view->GetTransform());
    // Keeps the top edge at 660 for either height: the centre is at 40 for 1240 and at 90 for
    // 1140. The shorter view leaves more room above the buttons.
    viewRect->SetAnchoredPosition({0, 660 - viewHeight / 2});
    float y = 0;
    int n = 0;
    // Translated a paragraph at a time: the translators' file has each shipped paragraph as a text.
    for (const std::string& english : Paragraphs(body)) {
        std::string paragraph = eng::Tr(english);
        float h = ParagraphHeight(paragraph);
        eng::Text* t = eng::UIFactory::CreateText("Paragraph" + std::to_string(n++), view->content, paragraph,
                                                  {kTextWidth, h}, kFontSize);
        t->color = Ink();
        t->alignment = eng::TextAnchor::UpperLeft;
        t->wrap = true;
        eng::RectTransform* r = t->GetRectTransform();
        r->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
        // y is the height used so far, and the paragraph hangs from the top centre of the content.
        // Heights of 100 and 150 put the first three paragraphs at 0, -100 and -250.
        r->SetAnchoredPosition({0, -y});
        y += h;
    }
    // At least as tall as the view, so a short text still fills it; a longer one makes the content
    // taller and gives the view something to scroll.
    view->content->SetSizeDelta({0, std::max(y, viewHeight)});

    // Sits on the canvas object, so destroying the component's object takes the backdrop, the
    // panel and the buttons with it.
    auto* self = canvas->GetGameObject()->AddComponent<TextPanel>();
    self->_link = link;
    self->status = eng::UIFactory::CreateText("Status", p, "", {kTextWidth, 50}, 30);
    self->status->color = eng::Color::FromBytes(200, 60, 70);
    self->status->GetRectTransform()->SetAnchoredPosition({0, -620});

    struct ButtonLayout {
        const char* name;
        const char* label;
        float x;
        void (TextPanel::*click)();
    };
    std::vector<ButtonLayout> buttons = {{"CloseButton", TR_NOOP("Close"), 0, &TextPanel::OnClickClose}};
    if (!link.empty()) {
        // Two buttons 400 wide, centred at -220 and 220, span -420 to 420: the text's width of 840
        // with a gap of 40 between them.
        buttons = {{"BrowserButton", TR_NOOP("Open in browser"), -220, &TextPanel::OnClickBrowser},
                   {"CloseButton", TR_NOOP("Close"), 220, &TextPanel::OnClickClose}};
    }
    for (const ButtonLayout& b : buttons) {
        eng::Button* button = eng::UIFactory::CreateButton(b.name, p, {400, 110}, eng::Tr(b.label));
        if (eng::Transform* label = button->GetTransform()->Find("Text")) {
            auto* text = label->GetGameObject()->GetComponent<eng::Text>();
            text->wrap = false;
            text->minFontSize = text->fontSize * 0.6f;
        }
        static_cast<eng::RectTransform*>(button->GetTransform())->SetAnchoredPosition({b.x, -720});
        // Holds a Ref and not the raw pointer, so a click that arrives after the panel is gone
        // does nothing.
        button->onClick.AddListener([ref = eng::Ref<TextPanel>(self), click = b.click] {
            if (TextPanel* t = ref.Get()) (t->*click)();
        });
    }
    Shown() = eng::Ref<TextPanel>(self);
    return self;
}

void TextPanel::OnClickClose() {
    // Compared first, so that closing a panel that was already replaced leaves its successor on
    // record.
    if (Shown().Get() == this) Shown() = {};
    eng::GameObject::Destroy(GetGameObject());
}

void TextPanel::OnClickBrowser() {
    if (_link.empty()) return;
    if (eng::Application::OpenURL(_link)) return;
    eng::Log::Warning("The link " + _link + " could not be opened");
    if (status) status->text = eng::Tr(kNoBrowserMessage);
}

void TextPanel::Update() {
    // Taken before the screens under the panel see it: back closes the text and nothing else.
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape) && BackKey::Consume()) OnClickClose();
}

eng::GameObject* TextPanel::DefaultFocus() {
    // The path follows the object names given in Show; renaming "Panel" or "CloseButton" there
    // loses the starting focus.
    eng::Transform* button = GetTransform()->Find("Panel/CloseButton");
    return button ? button->GetGameObject() : nullptr;
}

}  // namespace zellora
