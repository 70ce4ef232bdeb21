#pragma once
// A shipped text (the terms of service, the privacy policy) in a scrolling panel over everything
// but the video: it needs no browser. When a web address for the text is set, a button offers the
// browser too, and the panel says so when no browser can open it. Closed by its button or the back
// key.
#include <string>

#include "engine/Component.h"
#include "engine/Translate.h"
#include "engine/ui/KeyNavigator.h"

namespace eng {
class Text;
}

namespace zellora {

class TextPanel : public eng::Component, public eng::INavigationScreen {
public:
    // The keys start on Close.
    eng::GameObject* DefaultFocus() override;
    // Over the consent dialog, under the video.
    static constexpr int kSortingOrder = 29500;
    static constexpr const char* kNoBrowserMessage = TR_NOOP("No browser could open the link.");

    // Builds the panel object "TextPanel" at the scene root showing `body` (paragraphs split by
    // blank lines) under `title`; `link` may be empty. Replaces a panel already shown. Null without
    // an active scene.
    // Each paragraph of `body` is shown in the player's language when the translations have it.
    static TextPanel* Show(const std::string& title, const std::string& body, const std::string& link);
    // The panel on screen, or null.
    static TextPanel* Current();
    // The text of a resource such as "TermsOfService.txt", or a line saying it is missing.
    static std::string ShippedText(const std::string& resource);

    void OnClickClose();
    void OnClickBrowser();
    // The line under the text that reports a failed link (empty until then).
    eng::Text* status = nullptr;

protected:
    void Update() override;

private:
    std::string _link;
};

}  // namespace zellora
