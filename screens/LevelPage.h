#pragma once
// The level page: the levels of one package as a scrolling grid of pooled buttons, locked (gray,
// a lock and no number), open (yellow) or cleared (blue with a star), under the package's name and
// progress. An open or cleared level starts on the play page; a cleared one shows its bests.
#include <any>
#include <memory>
#include <vector>

#include "core/Level.h"
#include "engine/Result.h"
#include "engine/SceneState.h"
#include "engine/ui/UIEvent.h"
#include "ui/PageHandler.h"
#include "ui/PoolObject.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace eng

namespace zellora {

// One level button, from the pool "Level".
class LevelPrefab : public PoolObject {
public:
    enum class Look { Locked, Open, Cleared };

    eng::Text* text = nullptr;
    eng::GameObject* star = nullptr;
    eng::GameObject* iconLock = nullptr;
    eng::Button* btn = nullptr;
    eng::Image* img = nullptr;
    // A cleared level's best time and fewest moves ("0:42 | 17").
    eng::Text* bestText = nullptr;
    std::shared_ptr<Level> level;

    // Shared by every level button of the scene; told the button's level when it is pressed.
    struct Clicks {
        eng::UIEvent<std::shared_ptr<Level>> onClick;
    };
    static inline eng::SceneField<&Clicks::onClick> OnClickLevel;

    void SetData(std::shared_ptr<Level> level);
    void OnClick();
    // From the level's record.
    Look GetLook() const;
    // From what the button shows: its lock mark, its star.
    Look ShownLook() const;

    // The pool's template "Prefab/Level".
    static void RegisterTemplate();
};

class LevelPage : public PageHandler {
public:
    eng::RectTransform* content = nullptr;
    eng::RectTransform* scrollRect = nullptr;
    eng::ScrollRect* scrollView = nullptr;
    eng::Text* packageName = nullptr;
    eng::Text* starCount = nullptr;

    std::vector<LevelPrefab*> levels;
    std::shared_ptr<Package> package;

    // What the page is entered with: the package to list; none lists the current package.
    struct Param {
        std::shared_ptr<Package> package;
    };
    static std::any MakeParam(std::shared_ptr<Package> package);
    // Takes a package or nothing; refuses any other value.
    static eng::Result<Param> ReadParam(const std::any& param);

    static LevelPage* Build(eng::Transform* pageRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickBack(); }
    // The keys start on the first open level not cleared yet (else the first level).
    eng::GameObject* DefaultFocus() override;

    void OnClickBack();
    void OnClickLevel(const std::shared_ptr<Level>& level);

protected:
    void OnDestroy() override;

private:
    void LevelPrefInit();
    void RemoveListeners();

    int _clickToken = 0;
};

}  // namespace zellora
