/*
 * Lists a package's levels as a scrolling grid of pooled buttons and starts the one pressed.
 * OnEnter settles which package is listed, stores it as the current one, unlocks its first level
 * and has LevelPrefInit fill the grid, where SetData draws each button from its level's record. A
 * press goes through the event shared by the buttons, LevelPrefab::OnClickLevel, to the page,
 * which then opens PlayPage. The page listens to that event only from entering until it is left or
 * destroyed.
 */
#include "screens/LevelPage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/PackageInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "persistence/PlayRecords.h"
#include "screens/LevelStart.h"
#include "screens/PlayPage.h"
#include "screens/PageColumn.h"
#include "screens/ScreenWidgets.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonTween.h"
#include "ui/PageManager.h"
#include "ui/PoolManager.h"
#include "ui/ScreenParam.h"
#include "ui/ScreenSize.h"

namespace zellora {

namespace {
// Sizes both the button template and the grid's cells. The side padding in Build is worked out
// from this number by hand, so the two must change together.
constexpr float kCell = 104;
constexpr float kHeaderHeight = 190;
constexpr float kNameSize = 40;
}  // namespace

// Creates all the parts a button may need, whatever its state; SetData later switches them on or
// off.
void LevelPrefab::RegisterTemplate() {
    eng::Resources::RegisterTemplate("Prefab/Level", [] {
        eng::Image* face = ui::Sprite("Level", nullptr, "yellow_btn", {0, 0}, {kCell, kCell});
        face->raycastTarget = true;
        auto* self = face->GetGameObject()->AddComponent<LevelPrefab>();
        self->img = face;
        self->btn = face->GetGameObject()->AddComponent<eng::Button>();
        self->btn->onClick.AddListener([self] { self->OnClick(); });
        auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
        tween->soundDown = "button_down";
        tween->soundUp = "button_up";
        eng::Transform* t = face->GetTransform();
        self->text = ui::Label("Text", t, "", {0, 8}, {kCell, 60}, 40, eng::Color::White(), true);
        self->text->wrap = false;
        self->star = ui::Sprite("Star", t, "star", {0, -30}, {34, 34})->GetGameObject();
        self->bestText = ui::Label("Best", t, "", {0, -37}, {kCell - 6, 24}, 17, eng::Color::White(), true);
        self->bestText->wrap = false;
        self->iconLock = ui::Sprite("Lock", t, "lock", {0, 4}, {46, 46}, ui::Hex(0xE8EAF2))->GetGameObject();
        return face->GetGameObject();
    });
}

// Buttons come back from the pool still showing an earlier level, so every part that depends on
// the state is set again here, including those to be hidden. A null level leaves the drawing as it
// was, and OnClick then ignores presses.
void LevelPrefab::SetData(std::shared_ptr<Level> l) {
    level = std::move(l);
    if (!level) return;
    // Stages count from 0 and the player sees them from 1: stage 0 is drawn as "1" and its object
    // is named "Level1".
    std::string number = std::to_string(level->stage + 1);
    text->text = number;
    GetGameObject()->SetName("Level" + number);
    Look look = GetLook();
    iconLock->SetActive(look == Look::Locked);
    text->GetGameObject()->SetActive(look != Look::Locked);
    star->SetActive(look == Look::Cleared);
    btn->SetEnabled(look != Look::Locked);
    const char* sprite = look == Look::Locked    ? "gray_btn"
                         : look == Look::Cleared ? "blue_btn"
                                                 : "yellow_btn";
    if (AtlasManager* atlas = AtlasManager::Instance()) img->sprite = atlas->GetSprite(sprite);
    // A cleared level's best time and fewest moves share the button with the star, under the number.
    std::optional<PlayRecords::Best> best;
    // A cleared level may have no stored best; it then keeps the full-size star and the line for
    // the best stays hidden.
    if (look == Look::Cleared) best = PlayRecords::BestOf(PlayRecords::LevelKey(level->key, level->stage));
    bestText->GetGameObject()->SetActive(best.has_value());
    if (best) bestText->text = PlayRecords::FormatTime(best->seconds) + " | " + std::to_string(best->moves);
    // With a best, three things share the height: the number at 20, the star at -13 and three
    // quarters of its size, and the best at -37. Without one, the star returns to -30 and full
    // size, undoing what an earlier level left.
    if (auto* starRect = dynamic_cast<eng::RectTransform*>(star->GetTransform()))
        starRect->SetAnchoredPosition({0, best ? -13.0f : -30.0f});
    star->GetTransform()->SetLocalScale(eng::Vector3::One() * (best ? 0.75f : 1.0f));
    // The number sits higher when the star shares the button.
    text->GetRectTransform()->SetAnchoredPosition({0, best ? 20.0f : look == Look::Cleared ? 10.0f : 3.0f});
}

// The lock is tested before the clear flag, so a record with both set counts as locked. A missing
// level counts as locked too.
LevelPrefab::Look LevelPrefab::GetLook() const {
    if (!level) return Look::Locked;
    const Level::Record& r = level->record();
    if (r.isLock) return Look::Locked;
    return r.isClear ? Look::Cleared : Look::Open;
}

// Reads the look back from the parts on display, not from the record, so it can differ from
// GetLook when the record has changed since the last SetData.
LevelPrefab::Look LevelPrefab::ShownLook() const {
    if (iconLock->ActiveSelf()) return Look::Locked;
    return star->ActiveSelf() ? Look::Cleared : Look::Open;
}

void LevelPrefab::OnClick() {
    // The record is asked again at the press, so the answer does not depend on what was drawn
    // earlier.
    if (level && GetLook() != Look::Locked) OnClickLevel.Invoke(level);
}

LevelPage* LevelPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* root = ui::ColumnPageShell("LevelPage", pageRoot);
    auto* self = root->GetGameObject()->AddComponent<LevelPage>();
    ui::Backdrop(root, ui::Hex(0x1C2247));

    eng::ScrollRect* view =
        eng::UIFactory::CreateScrollView("Levels", root, {ui::Width, ui::Height - kHeaderHeight});
    eng::RectTransform* viewRect = view->GetGameObject()->GetComponent<eng::Image>()->GetRectTransform();
    // Anchored to the whole page and then cut by the header at the top, the list follows the
    // page's size. OnEnter later raises the bottom edge for the banner.
    viewRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f});
    viewRect->SetOffsetMin({0, 0});
    viewRect->SetOffsetMax({0, -kHeaderHeight});
    view->horizontal = false;
    auto* grid = view->content->GetGameObject()->AddComponent<eng::GridLayout>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {20, 20};
    grid->columns = 4;
    // Four columns centred: (540 - 4 x 104 - 3 x 20) / 2 on each side.
    grid->padding = {32, 32, 16, 40};
    grid->fitContent = true;
    self->content = view->content;
    self->scrollRect = viewRect;
    self->scrollView = view;

    ui::Button(
        "BackButton", root, "blue_btn", "", {-213, 412}, {76, 76}, [self] { self->OnClickBack(); },
        "icon_back");
    self->packageName =
        ui::Label("PackageName", root, "", {0, 412}, {320, 60}, kNameSize, eng::Color::White(), true);
    eng::Image* chip = ui::Sprite("Progress", root, "round_rect", {0, 340}, {150, 50}, ui::Hex(0x12172B));
    ui::Sprite("Star", chip->GetTransform(), "star", {-48, 1}, {32, 32});
    self->starCount = ui::Label("StarCount", chip->GetTransform(), "0/0", {14, 1}, {110, 50}, 24,
                                eng::Color::White(), true);
    self->starCount->wrap = false;
    return self;
}

std::any LevelPage::MakeParam(std::shared_ptr<Package> package) {
    return package;
}

// No parameter gives an empty Param, and so does a null package; both make OnEnter fall back to
// the current package. A value of another type is an error, which OnEnter logs before falling back
// in the same way.
eng::Result<LevelPage::Param> LevelPage::ReadParam(const std::any& param) {
    if (!param.has_value()) return Param{};
    const auto* package = ParamAs<std::shared_ptr<Package>>(param);
    if (!package)
        return eng::Fail("LevelPage: entered with something other than a package; listing the current one");
    return Param{*package};
}

void LevelPage::OnEnter(const std::any& param) {
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    package = given && given->package ? given->package : PackageInfo::currentPackage;
    if (!package) eng::Log::Error("LevelPage: entered without a package; the list stays empty");
    // The buttons start levels of the current package, so it is the one listed.
    PackageInfo::currentPackage = package;
    if (package && !package->levels.empty() && package->levels[0]) {
        Level& first = *package->levels[0];
        // The first level must be open or a new package could not be begun. The record is saved
        // only when this changes it, not on each visit.
        if (first.record().isLock) {
            first.record().isLock = false;
            first.Save();
        }
    }
    // Dropping an earlier listener first keeps a second entry without a leave from handling one
    // press twice.
    RemoveListeners();
    eng::Ref<LevelPage> self(this);
    _clickToken = LevelPrefab::OnClickLevel.AddListener([self](std::shared_ptr<Level> l) {
        if (self.Get()) self->OnClickLevel(l);
    });
    eng::Vector2 offset = scrollRect->OffsetMin();
    // This has to come before LevelPrefInit, which reads the height of the view to decide where
    // the list opens.
    scrollRect->SetOffsetMin({offset.x, static_cast<float>(static_cast<int>(ScreenSize::BannerHeight))});
    LevelPrefInit();
    ui::FitText(packageName, package ? package->ShownName() : "", kNameSize, 24);
    int cleared = package ? PackageInfo::GetClearCount(*package) : 0;
    int count = package ? static_cast<int>(package->levels.size()) : 0;
    starCount->text = std::to_string(cleared) + "/" + std::to_string(count);
}

void LevelPage::LevelPrefInit() {
    // The old buttons go back first so that the pool can hand them out again for the new list.
    for (LevelPrefab* button : levels) Pool::Return(button);
    levels.clear();
    if (package) {
        for (const auto& level : package->levels) {
            if (!level) continue;
            if (auto* button = Pool::Get<LevelPrefab>("Level", content)) {
                button->SetData(level);
                levels.push_back(button);
            }
        }
    }
    // The list opens where the player goes on: the row of the first level not cleared in view.
    scrollView->StopMovement();
    // The list stays at the top when there is no package, or when the index is 0 or negative.
    float y = 0;
    auto* grid = content->GetGameObject()->GetComponent<eng::GridLayout>();
    int next = package ? PackageInfo::GetLastLevelIndex(*package) : -1;
    if (grid && next > 0) {
        // The buttons were only just added, so the layout is applied now; the content's size is
        // needed below.
        grid->Apply();
        float view = scrollRect->Size().y;
        // The division is between integers and drops the remainder: in four columns, index 9 is in
        // row 2.
        float row = static_cast<float>(next / grid->ColumnsFor(content->Size().x));
        float middle = grid->padding.top + row * (grid->cellSize.y + grid->spacing.y) + grid->cellSize.y / 2;
        // Puts the middle of the row at the middle of the view, within the ends of the list. For
        // row 2 with a top padding of 16, the middle is 16 + 2 x 124 + 52 = 316, so a view 600
        // high scrolls by 16. The inner maximum keeps the upper limit from going below 0 when the
        // content is shorter than the view, which std::clamp does not allow.
        y = std::clamp(middle - view / 2, 0.0f, std::max(0.0f, content->Size().y - view));
    }
    content->SetAnchoredPosition({0, y});
}

// Picks the first level that is open and not cleared, else the first button, or nothing when the
// list is empty.
eng::GameObject* LevelPage::DefaultFocus() {
    for (LevelPrefab* button : levels)
        if (button->GetLook() == LevelPrefab::Look::Open) return button->GetGameObject();
    return levels.empty() ? nullptr : levels.front()->GetGameObject();
}

void LevelPage::OnClickLevel(const std::shared_ptr<Level>& level) {
    // The current package is the one listed, as OnEnter stored it, so it matches the level
    // pressed.
    PageManager::ChangeTo("PlayPage", PlayPage::MakeParam(PackageInfo::currentPackage, level));
}

void LevelPage::OnClickBack() {
    PageManager::ChangeTo("PackagePage");
}

void LevelPage::OnLeave() {
    RemoveListeners();
}

void LevelPage::OnDestroy() {
    RemoveListeners();
}

void LevelPage::RemoveListeners() {
    // A token of 0 means not listening. Resetting it makes a repeated call harmless, as when the
    // page is left and later destroyed.
    if (_clickToken) LevelPrefab::OnClickLevel.RemoveListener(_clickToken);
    _clickToken = 0;
}

}  // namespace zellora
