#pragma once
// The stand-in video on screen: a dark full-screen layer over everything with a countdown to the
// reward and a close button. It steps its video every frame.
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
    eng::Text* countdown = nullptr;
    eng::Text* hint = nullptr;

protected:
    void Update() override;

private:
    void Refresh();
    std::weak_ptr<RewardedVideo> _video;
};

}  // namespace zellora
