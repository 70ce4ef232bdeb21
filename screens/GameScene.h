#pragma once
// The game's one scene, built in code: camera, UI event system, the one-instance components, the
// "Page" tree with every page, the "Popup" tree with every popup, the transition curtain, and
// last the Director that starts the game.
#include <functional>
#include <string>

#include "engine/media/Atlas.h"

namespace eng {
class Camera;
class EventSystem;
class Transform;
}  // namespace eng

namespace zellora {

class Director;
class PlayPage;

struct GameScene {
    eng::Camera* camera = nullptr;
    eng::EventSystem* eventSystem = nullptr;
    PlayPage* playPage = nullptr;
    Director* director = nullptr;
};

// How a program other than the plain game starts the scene (the designers' editor).
struct GameSceneOptions {
    // Builds more pages under the "Page" tree before the start-up collects them.
    std::function<void(eng::Transform* pages)> extraPages;
    // The page shown once the start-up is done, entered with the parameter false.
    std::string firstPage = "MainPage";
    // The designers' tools start without the players' consent dialog.
    bool askConsent = true;
};

// Builds the scene in the active scene. The atlas must outlive the scene; the screen should be
// known (one frame run) so the drag threshold reads the real dpi.
GameScene BuildGameScene(const media::Atlas& atlas, const GameSceneOptions& options = {});

}  // namespace zellora
