#pragma once
// The reward animation: for each item just paid into the wallet an icon pops up in the panel,
// flies to the item's counter, bursts into sparks, and the counter steps from the old count to
// the new one. Input stays locked while an icon is under way; the popup closes itself 2.5 s after
// the last icon started, and its counters show the new counts until the panel has slid away.
#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Result.h"
#include "engine/Task.h"
#include "ui/PoolObject.h"
#include "ui/PopupHandler.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace zellora {

// A short burst of UI sparks thrown out from the object's place, over the canvas it lives in.
class UiSparks : public eng::Component {
public:
    std::vector<eng::Image*> sparks;
    float lifetime = 0.5f;
    // Layout units per second at the throw.
    float speed = 260;

    void Emit();
    bool Alive() const { return _age < lifetime; }

protected:
    void Update() override;

private:
    float _age = 1e9f;
};

// An icon of a reward on its way, from the pool "RewardIcon". The object moves; its `icon` child
// grows and shrinks, so the sparks beside it keep their size.
class RewardIcon : public PoolObject {
public:
    eng::Image* icon = nullptr;
    UiSparks* rewardParticle = nullptr;

    void SetData(const std::string& spriteName);
    void PlayParticle();

    // The pool's template "Prefab/RewardIcon".
    static void RegisterTemplate();
};

class RewardAniPopup : public PopupHandler {
public:
    eng::Transform* form = nullptr;
    std::vector<eng::GameObject*> items;
    std::vector<eng::Text*> itemCounts;
    const std::vector<std::string> itemkeys{"hint"};
    const std::vector<std::string> spriteNames{"hint_icon"};

    std::vector<std::string> keys;
    std::vector<int32_t> counts;
    int32_t rewardCount = 0;

    // What the popup is opened with: a reward list already paid into the wallet, the items'
    // keys and beside each its amount.
    struct Param {
        std::vector<std::string> keys;
        std::vector<int32_t> amounts;
    };
    // The parameter the popup is opened with: [keys, amounts].
    static std::any MakeParam(std::vector<std::string> keys, std::vector<int32_t> amounts);
    // Refuses anything but [keys, amounts] of the same length.
    static eng::Result<Param> ReadParam(const std::any& param);

    static RewardAniPopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnDidLeave() override;
    void SetItemCount(const std::string& key, bool isFirst);

private:
    eng::Task CoRewardAnimation(std::string key, int delay);
};

}  // namespace zellora
