#pragma once
// Our own consent dialog: a layer over everything asking the player to read the terms of service
// and the privacy policy (each shown from the game's own files) and to accept them. It reports its
// close once.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/KeyNavigator.h"

namespace zellora {

struct ConsentLinks {
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
};

class ConsentDialog : public eng::Component, public eng::INavigationScreen {
public:
    // The keys start on Accept.
    eng::GameObject* DefaultFocus() override;
    // Below the video layer, above every page and popup.
    static constexpr int kSortingOrder = 29000;

    // Builds the dialog object "ConsentDialog" at the scene root and shows it; `onClosed` runs when
    // the player accepts. Null, with a logged line, without an active scene.
    static ConsentDialog* Show(ConsentLinks links, std::function<void()> onClosed);
    // The dialog on screen, or null.
    static ConsentDialog* Current();

    // Show the shipped text in a scrolling panel, with the link (when it is a web address; any
    // other is logged and left out) offered for the browser.
    void OnClickTerms();
    void OnClickPrivacy();
    // Closes the dialog and reports it.
    void OnClickAccept();
    const ConsentLinks& Links() const { return _links; }

private:
    void ShowText(const char* title, const char* resource, const std::string& url, const char* what);

    ConsentLinks _links;
    std::function<void()> _onClosed;
    bool _closed = false;
};

}  // namespace zellora
