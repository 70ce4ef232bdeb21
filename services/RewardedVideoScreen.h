#pragma once
// The stand-in video on screen: a dark full-screen layer over everything with a countdown to the
// reward and a close button. It steps its video every frame.
//
// While it shows it holds the input lock, so nothing under it (board, pages, popups) takes the
// pointer or the back key; its own close button has an event system of its own. The back key
// closes the video like the button; until the reward is earned the screen says that closing
// gives none.
#include <memory>

#include "engine/Component.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

namespace zellora {

class RewardedVideo;

class RewardedVideoScreen : public eng::Component {
public:
    // Sorting order of the layer: above every page and popup.
    static constexpr int kSortingOrder = 30000;

    // Builds the screen object "RewardedVideo" at the scene root; null without an active scene.
    static eng::GameObject* Open(std::shared_ptr<RewardedVideo> video);

    void OnClickClose();
    // The back key: the same as the close button.
    void OnEscape();
    eng::Text* countdown = nullptr;
    eng::Text* hint = nullptr;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    std::weak_ptr<RewardedVideo> _video;
    bool _locked = false;
};

}  // namespace zellora
