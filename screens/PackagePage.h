#pragma once
// The package page: the normal packages of the catalogue on three paged screens, one per mode
// (Normal, Fake, Rotate), swiped with the pointer or paged with previous and next. Each package is
// a pooled entry with its name, description and progress; a coming-soon entry closes each list.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/Result.h"
#include "engine/SceneState.h"
#include "engine/Task.h"
#include "engine/ui/UIEvent.h"
#include "screens/LevelStart.h"
#include "ui/PageHandler.h"
#include "ui/PoolObject.h"

namespace eng {
class Button;
class RecycledList;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace zellora {

class ScrollPage;

// One entry of a package list, from the pool "Package".
class PackagePrefab : public PoolObject {
public:
    eng::Text* title = nullptr;
    eng::Text* desc = nullptr;
    eng::Text* starCount = nullptr;
    // The mode's hex before the title.
    eng::Image* mark = nullptr;
    eng::GameObject* origin = nullptr;
    eng::GameObject* comingsoon = nullptr;
    eng::Button* button = nullptr;
    std::shared_ptr<Package> package;

    // Shared by every entry of the scene; told the entry's package when it is pressed.
    struct Clicks {
        eng::UIEvent<std::shared_ptr<Package>> onClick;
    };
    static inline eng::SceneField<&Clicks::onClick> OnClickPackage;

    // A package's entry, or the coming-soon entry for null.
    void SetData(std::shared_ptr<Package> package);
    void UpdateData();
    void OnClick();
    bool IsComingSoon() const;

    // The pool's template "Prefab/Package".
    static void RegisterTemplate();
};

class PackagePage : public PageHandler {
public:
    using PlayMode = zellora::PlayMode;

    ScrollPage* page = nullptr;
    eng::RectTransform* normal = nullptr;
    eng::RectTransform* fake = nullptr;
    eng::RectTransform* rotate = nullptr;
    eng::GameObject* prevBtn = nullptr;
    eng::GameObject* nextBtn = nullptr;
    std::vector<eng::Image*> indicate;
    eng::RectTransform* scrollRect = nullptr;
    eng::Text* starCount = nullptr;
    eng::Text* title = nullptr;

    // The entries made now: those of the rows each list shows, and a margin above and below.
    std::vector<PackagePrefab*> packages;
    // Each screen's rows, in catalogue order; the last, null, is the coming-soon entry.
    std::vector<std::shared_ptr<Package>> rows[3];
    int beforePageIndex = 0;

    // What the page is entered with: the screen to show; none keeps the screen shown now.
    struct Param {
        std::optional<int32_t> screen;
    };
    static std::any MakeParam(int32_t screen);
    // Takes a screen number or nothing; refuses any other value.
    static eng::Result<Param> ReadParam(const std::any& param);

    static PackagePage* Build(eng::Transform* pageRoot);
    // The title of screen `index` (0 Normal, 1 Fake, 2 Rotate) in the player's language; empty for
    // another index.
    static std::string ModeTitle(int index);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickBack(); }
    // The keys start on the first package of the screen shown.
    eng::GameObject* DefaultFocus() override;

    void OnClickPrev();
    void OnClickNext();
    void OnClickBack();
    void OnClickPackage(const std::shared_ptr<Package>& package);
    void OnMoveTo(int index);

    // The list container of a mode's screen.
    eng::RectTransform* Container(PlayMode mode) const;
    eng::RecycledList* List(PlayMode mode) const;
    // Where a package (by key or shown name) stands: its screen and row; false when it is on none.
    bool Find(const std::string& keyOrName, PlayMode& mode, int& row) const;
    // The entry of a row while it is made, else null.
    PackagePrefab* EntryAt(PlayMode mode, int row) const;

protected:
    void OnDestroy() override;

private:
    void PackagePrefInit(PlayMode mode);
    PackagePrefab* MakeEntry(PlayMode mode, int row);
    void ReturnEntry(eng::RectTransform* entry);
    eng::Task OnInit();
    void RemoveListeners();

    int _clickToken = 0;
    bool _listening = false;
};

}  // namespace zellora
