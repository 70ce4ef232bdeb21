#pragma once
// Starts the game: loads the catalogue, collects and hides every page and popup, fixes the frame
// rate and the UI drag threshold, asks for consent, then shows the main page with its music.
#include <any>
#include <functional>
#include <string>

#include "ui/Singleton.h"

namespace eng {
class EventSystem;
}

namespace zellora {

class Director : public Singleton<Director> {
public:
    using ConsentDialog = std::function<void(std::function<void()> onClosed)>;

    static constexpr float inchToCm = 2.54f;

    // The scene's UI event system; the first one of the scene when not set.
    eng::EventSystem* eventSystem = nullptr;
    // Shows the consent dialog when needed and calls `onClosed` once it is closed; when not set the
    // dialog counts as closed at once.
    ConsentDialog consentDialog;
    // The page shown when the dialog is closed (the designers' editor starts on its own page).
    std::string firstPage = "MainPage";
    // What the first page is entered with; the game's set-up makes it with the page's own pair.
    std::any firstParam;

    float DragThresholdCM() const { return dragThresholdCM; }
    void SetDragThresholdCM(float cm) { dragThresholdCM = cm; }

    // Whole pixels a press must travel to become a drag, truncated toward zero.
    static int DragThresholdPixels(float cm, float dpi);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnConsentClosed();

    float dragThresholdCM = 0.5f;
};

}  // namespace zellora
