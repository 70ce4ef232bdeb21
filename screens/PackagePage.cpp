/*
 * Shows the package catalogue as three vertical lists, one per play mode, side by side in a
 * horizontal pager. On entry the page fills rows with the packages of each mode, and the recycled
 * lists then ask MakeEntry for pooled entries and give them back through ReturnEntry. A press
 * travels from the entry through the shared OnClickPackage event to the page, which opens the
 * level page. The mode's number ties the parts together: it indexes the rows, the pager's screens,
 * the titles and the indicators, so their order must agree. Listeners are set on entry and removed
 * on leaving or destruction.
 */
#include "screens/PackagePage.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/PackageInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Translate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "screens/LevelPage.h"
#include "screens/MainPage.h"
#include "screens/PageColumn.h"
#include "screens/ScreenWidgets.h"
#include "ui/AtlasManager.h"
#include "ui/ButtonTween.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PoolManager.h"
#include "ui/ScreenParam.h"
#include "ui/ScreenSize.h"
#include "ui/ScrollPage.h"

namespace zellora {

namespace {
constexpr float kEntryWidth = 480;
// With the spacing, one row takes 124 + 16 = 140 units; the list's margin in Build is two of
// these, 280.
constexpr float kEntryHeight = 124;
constexpr float kEntrySpacing = 16;
// The header above the pager: back, title, count, indicators and the page buttons.
constexpr float kHeaderHeight = 190;
// Both the label's starting size and the upper size UpdateData passes when fitting a name, so the
// two stay equal.
constexpr float kTitleSize = 34;
}  // namespace

void PackagePrefab::RegisterTemplate() {
    // Each run of the lambda builds a complete entry with its own self, so the click listener
    // calls the entry it was built with.
    eng::Resources::RegisterTemplate("Prefab/Package", [] {
        eng::Image* face = ui::Sprite("Package", nullptr, "round_rect", {0, 0}, {kEntryWidth, kEntryHeight});
        // The face takes the pointer for the button, so a press counts anywhere on the entry and
        // not just on its title or mark.
        face->raycastTarget = true;
        eng::Transform* t = face->GetTransform();
        auto* self = face->GetGameObject()->AddComponent<PackagePrefab>();
        self->button = face->GetGameObject()->AddComponent<eng::Button>();
        self->button->onClick.AddListener([self] { self->OnClick(); });
        auto* tween = face->GetGameObject()->AddComponent<ButtonTween>();
        tween->downScale = 1.04f;
        tween->soundDown = "button_down";
        tween->soundUp = "button_up";

        eng::RectTransform* origin = ui::Rect("Origin", t, {0, 0}, {kEntryWidth, kEntryHeight});
        self->origin = origin->GetGameObject();
        self->mark = ui::Hexagon("Mark", origin, "block_2", {-200, 0}, 56);
        self->title =
            ui::Label("Title", origin, "", {-20, 22}, {280, 44}, kTitleSize, ui::Hex(ui::Ink), true);
        self->title->alignment = eng::TextAnchor::MiddleLeft;
        self->desc = ui::Label("Desc", origin, "", {-20, -26}, {280, 48}, 19, ui::Hex(ui::SoftInk));
        self->desc->alignment = eng::TextAnchor::UpperLeft;
        eng::Image* chip =
            ui::Sprite("Progress", origin, "round_rect", {180, 0}, {96, 48}, ui::Hex(0x2F6FE0));
        self->starCount =
            ui::Label("StarCount", chip->GetTransform(), "", {0, 1}, {92, 48}, 24, eng::Color::White(), true);
        self->starCount->wrap = false;

        // The second face of the entry, as large as origin and lying over it. It starts hidden,
        // and SetData decides which of the two is shown.
        eng::RectTransform* soon = ui::Rect("ComingSoon", t, {0, 0}, {kEntryWidth, kEntryHeight});
        self->comingsoon = soon->GetGameObject();
        ui::Sprite("Lock", soon, "lock", {-170, 0}, {44, 44}, ui::Hex(ui::SoftInk));
        ui::Label("Text", soon, eng::Tr("More coming soon"), {30, 0}, {360, 44}, 26, ui::Hex(ui::SoftInk), true);
        soon->GetGameObject()->SetActive(false);
        return face->GetGameObject();
    });
}

// Entries are reused, so the button and both faces are reset before the new content is chosen. A
// null package gives the closing "coming soon" row: its button is disabled and the package field
// is left alone, which relies on ReturnEntry having cleared it before pooling.
void PackagePrefab::SetData(std::shared_ptr<Package> p) {
    button->SetEnabled(true);
    origin->SetActive(false);
    comingsoon->SetActive(false);
    if (!p) {
        comingsoon->SetActive(true);
        button->SetEnabled(false);
        GetGameObject()->SetName("ComingSoon");
        return;
    }
    origin->SetActive(true);
    package = std::move(p);
    // The object carries the package key as its name while it shows that package.
    GetGameObject()->SetName(package->key);
    UpdateData();
}

void PackagePrefab::UpdateData() {
    if (!package) return;
    ui::FitText(title, package->ShownName(), kTitleSize, 22);
    ui::FitLines(desc, package->ShownDesc(), 2);
    // The mark shows the mode in the piece colours of the mode titles.
    const char* sprite = "block_2";
    // The later test wins, so a package that is both fake and rotate gets block_7, in line with
    // ModeOf.
    if (LevelStart::InMode(*package, PlayMode::Fake)) sprite = "block_5";
    if (LevelStart::InMode(*package, PlayMode::Rotate)) sprite = "block_7";
    if (AtlasManager* atlas = AtlasManager::Instance()) mark->sprite = atlas->GetSprite(sprite);
    // With 5 of 12 levels cleared the chip reads "5/12", with 12 of 12 it reads "Clear!", and
    // without levels it reads "0/0".
    int cleared = PackageInfo::GetClearCount(*package);
    int count = static_cast<int>(package->levels.size());
    // A package without levels has nothing to clear yet.
    ui::FitText(
        starCount,
        cleared == count && count > 0 ? eng::Tr("Clear!") : std::to_string(cleared) + "/" + std::to_string(count), 24,
        15);
}

// Read from the visible face instead of the package pointer, since SetData does not touch that
// pointer for a null package.
bool PackagePrefab::IsComingSoon() const {
    return comingsoon && comingsoon->ActiveSelf();
}

void PackagePrefab::OnClick() {
    if (IsComingSoon() || !package) return;
    OnClickPackage.Invoke(package);
}

// Indexes follow PlayMode. Any other index gives an empty string, which OnMoveTo takes as a sign
// to keep the title it has. The colour tags stay outside the translated word, so translations need
// no markup.
std::string PackagePage::ModeTitle(int index) {
    switch (index) {
        case 0:
            return eng::Tr("Normal");
        case 1:
            return "<color=#FFBB39>" + eng::Tr("Fake") + "</color>";
        case 2:
            return "<color=#FF7ADA>" + eng::Tr("Rotate") + "</color>";
        default:
            return {};
    }
}

// Nests three vertical scroll views in one horizontal one. The lists hold no rows yet when this
// returns; OnEnter supplies the data.
PackagePage* PackagePage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* root = ui::ColumnPageShell("PackagePage", pageRoot);
    auto* self = root->GetGameObject()->AddComponent<PackagePage>();
    ui::Backdrop(root, ui::Hex(0x1C2247));

    // The pager fills the screen under the header; each screen holds a vertical list.
    eng::Image* pagerFace = eng::UIFactory::CreateImage("Pager", root, {0, 0}, eng::Color::Clear());
    eng::RectTransform* pager = pagerFace->GetRectTransform();
    // The pager places its screens from the viewport's upper-left corner.
    pager->SetLayout({0, 0}, {1, 1}, {0, 1});
    // Stretched over the whole page, the pager gives up 190 units at the top for the header.
    // OnEnter later raises the bottom edge for the banner.
    pager->SetOffsetMin({0, 0});
    pager->SetOffsetMax({0, -kHeaderHeight});
    pager->GetGameObject()->AddComponent<eng::RectMask>();
    auto* scroll = pager->GetGameObject()->AddComponent<eng::ScrollRect>();
    eng::RectTransform* content =
        eng::UIFactory::CreateRect("Content", pager, {ui::Width, ui::Height - kHeaderHeight});
    scroll->content = content;
    scroll->horizontal = true;
    scroll->vertical = false;
    // The pager has no glide and no bounds of its own; the page sets and changes screens through
    // ScrollPage.
    scroll->inertia = false;
    scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
    // This order has to match PlayMode: the index is cast to a mode below, and the lists are
    // handed to normal, fake and rotate by position.
    const char* names[] = {"Normal", "Fake", "Rotate"};
    eng::RectTransform* lists[3] = {};
    for (int i = 0; i < 3; ++i) {
        eng::RectTransform* screen =
            eng::UIFactory::CreateRect(names[i], content, {ui::Width, ui::Height - kHeaderHeight});
        eng::Image* listFace = eng::UIFactory::CreateImage("List", screen, {0, 0}, eng::Color::Clear());
        listFace->GetRectTransform()->Stretch();
        auto* list = listFace->GetGameObject()->AddComponent<ScrollRectEx>();
        list->horizontal = false;
        list->vertical = true;
        list->movementType = eng::ScrollRect::MovementType::Elastic;
        eng::RectTransform* items = eng::UIFactory::CreateRect("Content", listFace->GetTransform());
        // Anchored to the top edge with the pivot at the top, so the content grows downwards as
        // its height is fitted to the rows.
        items->SetLayout({0, 1}, {1, 1}, {0.5f, 1});
        items->SetSizeDelta({0, 0});
        items->SetAnchoredPosition({0, 0});
        // Only the rows in sight have entries: a catalogue of thousands costs what one screen shows.
        auto* layout = items->GetGameObject()->AddComponent<eng::RecycledList>();
        layout->rowHeight = kEntryHeight;
        layout->spacing = kEntrySpacing;
        layout->margin = 2 * (kEntryHeight + kEntrySpacing);
        layout->padding = {30, 30, 12, 40};
        layout->fitContent = true;
        layout->viewport = listFace->GetRectTransform();
        // Copied into the bind function by value, so each list keeps its own mode after the loop
        // has moved on.
        auto mode = static_cast<PlayMode>(i);
        layout->bind = [self, mode](int row) -> eng::RectTransform* {
            PackagePrefab* entry = self->MakeEntry(mode, row);
            return entry ? dynamic_cast<eng::RectTransform*>(entry->GetTransform()) : nullptr;
        };
        // The counterpart of bind: an entry that the list lets go returns to the pool and leaves
        // the page's packages.
        layout->unbind = [self](int, eng::RectTransform* entry) { self->ReturnEntry(entry); };
        list->content = items;
        lists[i] = items;
    }
    self->normal = lists[0];
    self->fake = lists[1];
    self->rotate = lists[2];
    // Made after its screens: it lays out the children it finds.
    self->page = pager->GetGameObject()->AddComponent<ScrollPage>();
    self->scrollRect = pager;

    ui::Button(
        "BackButton", root, "blue_btn", "", {-213, 412}, {76, 76}, [self] { self->OnClickBack(); },
        "icon_back");
    self->title = ui::Label("Title", root, eng::Tr("Normal"), {0, 412}, {260, 60}, 44, eng::Color::White(), true);
    eng::Image* chip = ui::Sprite("Overall", root, "round_rect", {196, 412}, {124, 52}, ui::Hex(0x12172B));
    ui::Sprite("Star", chip->GetTransform(), "star", {-38, 1}, {32, 32});
    // Right of the star, so a long count shrinks instead of running under it.
    self->starCount =
        ui::Label("StarCount", chip->GetTransform(), "0/0", {19, 1}, {78, 52}, 22, eng::Color::White(), true);
    self->starCount->wrap = false;
    eng::Button* prev = ui::Button(
        "PrevButton", root, "yellow_btn", "", {-110, 330}, {56, 56}, [self] { self->OnClickPrev(); },
        "icon_play");
    // The play arrow turned round points back.
    if (eng::Transform* icon = prev->GetTransform()->Find("Icon")) icon->SetLocalEulerAngles({0, 0, 180});
    self->prevBtn = prev->GetGameObject();
    self->nextBtn = ui::Button(
                        "NextButton", root, "yellow_btn", "", {110, 330}, {56, 56},
                        [self] { self->OnClickNext(); }, "icon_play")
                        ->GetGameObject();
    // The dots sit at x = -36, 0 and 36, between the two page buttons. OnClickNext also takes the
    // number of screens from this vector.
    for (int i = 0; i < 3; ++i)
        self->indicate.push_back(ui::Sprite("Indicator" + std::to_string(i + 1), root, "indicate_off",
                                            {-36.0f + 36.0f * static_cast<float>(i), 330}, {20, 20}));
    return self;
}

eng::RectTransform* PackagePage::Container(PlayMode mode) const {
    switch (mode) {
        case PlayMode::Normal:
            return normal;
        case PlayMode::Fake:
            return fake;
        case PlayMode::Rotate:
            return rotate;
    }
    // A value outside the enumerators falls back to the Normal list.
    return normal;
}

eng::RecycledList* PackagePage::List(PlayMode mode) const {
    eng::RectTransform* container = Container(mode);
    return container ? container->GetGameObject()->GetComponent<eng::RecycledList>() : nullptr;
}

// Called by a list that needs an entry for a row. A row outside the data, or a pool that gives
// nothing, yields null, and bind passes that on.
PackagePrefab* PackagePage::MakeEntry(PlayMode mode, int row) {
    const auto& list = rows[static_cast<int>(mode)];
    if (row < 0 || row >= static_cast<int>(list.size())) return nullptr;
    auto* entry = Pool::Get<PackagePrefab>("Package", Container(mode));
    if (!entry) return nullptr;
    entry->SetData(list[static_cast<size_t>(row)]);
    // packages holds the entries now bound to a row, not the whole catalogue; ReturnEntry takes
    // them out again.
    packages.push_back(entry);
    return entry;
}

// The entry leaves packages before it goes back to the pool, so the page keeps no pointer to an
// object that may be handed out again.
void PackagePage::ReturnEntry(eng::RectTransform* entry) {
    auto* prefab = entry ? entry->GetGameObject()->GetComponent<PackagePrefab>() : nullptr;
    if (!prefab) return;
    packages.erase(std::remove(packages.begin(), packages.end(), prefab), packages.end());
    // Drops the entry's share of the package, so an idle entry does not keep it alive and a later
    // "coming soon" row does not inherit it.
    prefab->package.reset();
    Pool::Return(prefab);
}

// Searches the rows filled by the last entry, so nothing is found before the page has been
// entered. A package listed under both Fake and Rotate is reported under Fake, the lower index.
// When nothing matches, mode and row keep their values.
bool PackagePage::Find(const std::string& keyOrName, PlayMode& mode, int& row) const {
    for (int m = 0; m < 3; ++m)
        for (size_t i = 0; i < rows[m].size(); ++i) {
            const auto& p = rows[m][i];
            if (p && (p->key == keyOrName || p->DisplayName() == keyOrName)) {
                mode = static_cast<PlayMode>(m);
                row = static_cast<int>(i);
                return true;
            }
        }
    return false;
}

// Null when the list gives no entry for the row, so a caller has to expect that for rows out of
// sight even if Find has just returned them.
PackagePrefab* PackagePage::EntryAt(PlayMode mode, int row) const {
    eng::RecycledList* list = List(mode);
    eng::RectTransform* entry = list ? list->EntryAt(row) : nullptr;
    return entry ? entry->GetGameObject()->GetComponent<PackagePrefab>() : nullptr;
}

// The value is stored as int32_t, the type ReadParam asks for.
std::any PackagePage::MakeParam(int32_t screen) {
    return screen;
}

// Three outcomes: no value means no screen was asked for, an int32_t names the screen, and
// anything else is a failure. OnEnter treats the first and the last alike and stays on the current
// screen, but logs the failure.
eng::Result<PackagePage::Param> PackagePage::ReadParam(const std::any& param) {
    if (!param.has_value()) return Param{};
    const auto* screen = ParamAs<int32_t>(param);
    if (!screen)
        return eng::Fail(
            "PackagePage: entered with something other than a screen number; keeping the screen shown");
    return Param{*screen};
}

// Works in order: choose the screen, refill the three lists, refresh the overall count, connect
// the listeners, make room for the banner. The chosen screen is applied a frame later by OnInit.
void PackagePage::OnEnter(const std::any& param) {
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    beforePageIndex = given && given->screen ? *given->screen : page->CurrentIndex();
    PackagePrefInit(PlayMode::Normal);
    PackagePrefInit(PlayMode::Fake);
    PackagePrefInit(PlayMode::Rotate);
    ui::FitText(starCount,
                std::to_string(PackageInfo::GetAllClearCount()) + "/" +
                    std::to_string(PackageInfo::GetAllLevelCount()),
                22, 14);
    // Any listener from an earlier entry goes first; otherwise entering twice without leaving
    // would handle each press twice and lose the first token.
    RemoveListeners();
    // The callbacks hold an engine reference and test it before use, so a call after the page is
    // gone does nothing.
    eng::Ref<PackagePage> self(this);
    _clickToken = PackagePrefab::OnClickPackage.AddListener([self](std::shared_ptr<Package> p) {
        if (self.Get()) self->OnClickPackage(p);
    });
    page->onMoveTo = [self](int i) {
        if (self.Get()) self->OnMoveTo(i);
    };
    _listening = true;
    // Only the bottom edge moves; the left offset is kept. The cast drops the fraction, so a
    // height of 90.6 would become 90.
    eng::Vector2 offset = scrollRect->OffsetMin();
    scrollRect->SetOffsetMin({offset.x, static_cast<float>(static_cast<int>(ScreenSize::BannerHeight))});
    StartRoutine(OnInit());
}

// Rebuilds one mode's rows from the catalogue. A package with both flags enters two lists, because
// InMode is asked once per mode.
void PackagePage::PackagePrefInit(PlayMode mode) {
    eng::RectTransform* container = Container(mode);
    auto& list = rows[static_cast<int>(mode)];
    list.clear();
    for (const auto& p : PackageInfo::PackageData)
        if (p && LevelStart::InMode(*p, mode)) list.push_back(p);
    // The null row at the end becomes the "coming soon" entry. Five packages therefore make six
    // rows, and a mode without packages still shows one.
    list.push_back(nullptr);
    // The entries shown before go back to the pool; the rows in sight get theirs at the next layout.
    if (eng::RecycledList* recycled = List(mode)) recycled->SetCount(static_cast<int>(list.size()));
    // Each entry shows the list from its top.
    if (auto* scroll = container->Parent()->GetGameObject()->GetComponent<ScrollRectEx>())
        scroll->StopMovement();
}

// Waits a frame before placing the pager on the chosen screen. OnMoveTo is then called directly,
// so the buttons, dots and title match even if placing the pager reports no move.
eng::Task PackagePage::OnInit() {
    co_await eng::NextFrame();
    page->SetCurrentIndex(beforePageIndex);
    OnMoveTo(page->CurrentIndex());
}

// Brings the header in line with the screen. At index 0 the previous button is hidden, at 2 the
// next button, and at 1 both show; the current dot is opaque and the others are half transparent.
void PackagePage::OnMoveTo(int index) {
    prevBtn->SetActive(index != 0);
    nextBtn->SetActive(index != 2);
    AtlasManager* atlas = AtlasManager::Instance();
    for (size_t i = 0; i < indicate.size(); ++i) {
        bool on = static_cast<int>(i) == index;
        if (atlas) indicate[i]->sprite = atlas->GetSprite(on ? "indicate_on" : "indicate_off");
        indicate[i]->color = eng::Color{1, 1, 1, on ? 1.0f : 0.5f};
    }
    if (std::string text = ModeTitle(index); !text.empty()) title->text = text;
}

// Takes the first bound entry that shows a package. A list with nothing but its "coming soon" row
// gives null, as does a pager index outside 0 to 2.
eng::GameObject* PackagePage::DefaultFocus() {
    int index = page->CurrentIndex();
    if (index < 0 || index > 2) return nullptr;
    eng::RecycledList* list = List(static_cast<PlayMode>(index));
    if (!list) return nullptr;
    // The rows in sight get their entries now, not at the next layout.
    list->Apply();
    for (const auto& [row, entry] : list->Bound())
        if (auto* prefab = entry->GetGameObject()->GetComponent<PackagePrefab>();
            prefab && !prefab->IsComingSoon())
            return prefab->GetGameObject();
    return nullptr;
}

void PackagePage::OnClickPrev() {
    int current = page->CurrentIndex();
    // Does nothing on the first screen, so the index cannot go below 0.
    if (current > 0) page->MoveTo(current - 1);
}

void PackagePage::OnClickNext() {
    int current = page->CurrentIndex();
    // With three dots the limit is 2: screens 0 and 1 move on, screen 2 stays.
    if (current >= 0 && current < static_cast<int>(indicate.size()) - 1) page->MoveTo(current + 1);
}

void PackagePage::OnClickBack() {
    PageManager::ChangeTo("MainPage", MainPage::MakeParam(false));
}

// Asking for the levels has to come before asking for the damage, because the first call is what
// reads them. A package that is empty but undamaged still opens.
void PackagePage::OnClickPackage(const std::shared_ptr<Package>& package) {
    // Its levels are read now at the latest: a package they are damaged in is refused here.
    if (package->levels.All().empty() && !package->levels.Damage().empty()) {
        MessageManager::ShowMessage("This package cannot be read.");
        return;
    }
    // Set before the page changes, since the level page falls back on the current package when it
    // is given none.
    PackageInfo::currentPackage = package;
    PageManager::ChangeTo("LevelPage", LevelPage::MakeParam(package));
}

void PackagePage::OnLeave() {
    RemoveListeners();
}

// Covers a page destroyed without having been left. After OnLeave the second call finds nothing to
// remove.
void PackagePage::OnDestroy() {
    RemoveListeners();
}

// Can be called repeatedly: a token of 0 means no click listener is held, and _listening tells
// whether this page has set the pager's callback. The event is shared by the entries, so a token
// left in it would outlast the visit.
void PackagePage::RemoveListeners() {
    if (_clickToken) PackagePrefab::OnClickPackage.RemoveListener(_clickToken);
    _clickToken = 0;
    if (_listening && page) page->onMoveTo = nullptr;
    _listening = false;
}

}  // namespace zellora
