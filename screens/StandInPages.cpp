/*
 * Turns a choice on a menu page into a running level. A button supplies a mode or a package,
 * LevelStart finds the package and the level to go on with, and Play records the package as
 * current before changing page with both as the parameter. A level page falls back on that shared
 * record when it is given no package and holds none. Its labels are created in Build, which
 * therefore has to come before OnEnter.
 */
#include "screens/StandInPages.h"

#include "core/PackageInfo.h"
#include "engine/Log.h"
#include "engine/media/GameArt.h"
#include "screens/PlayPage.h"
#include "screens/ScreenWidgets.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"

namespace zellora {

namespace LevelStart {

// Only the first level is looked at, and isRotate wins when both flags are set. A package whose
// first level is missing counts as Normal.
PlayMode ModeOf(const Package& package) {
    if (package.levels.empty() || !package.levels[0]) return PlayMode::Normal;
    if (package.levels[0]->isRotate) return PlayMode::Rotate;
    if (package.levels[0]->isFake) return PlayMode::Fake;
    return PlayMode::Normal;
}

std::shared_ptr<Package> FirstPackage(PlayMode mode) {
    // Packages without levels are skipped explicitly, since ModeOf would report them as Normal and
    // they could be picked with nothing to play.
    for (const auto& p : PackageInfo::PackageData)
        if (p && !p->levels.empty() && ModeOf(*p) == mode) return p;
    return nullptr;
}

// Key and display name are tested together for each package, so an earlier package matching by
// name wins over a later one matching by key.
std::shared_ptr<Package> FindPackage(std::string_view keyOrName) {
    for (const PackageList* list : {&PackageInfo::PackageData, &PackageInfo::DailyPackageData})
        for (const auto& p : *list)
            if (p && (p->key == keyOrName || p->DisplayName() == keyOrName)) return p;
    return nullptr;
}

std::shared_ptr<Level> NextOpenLevel(Package& package) {
    if (package.levels.empty()) return nullptr;
    Level& first = *package.levels[0];
    // Opened before the lookup below, so that the lookup already sees the change, and saved only
    // when the lock was really removed.
    if (first.record().isLock) {
        first.record().isLock = false;
        first.Save();
    }
    int index = PackageInfo::GetLastLevelIndex(package);
    // A negative index means no level was found; the null returned makes Play log an error and
    // stay on the page.
    return index < 0 ? nullptr : package.levels[static_cast<size_t>(index)];
}

bool Play(const std::shared_ptr<Package>& package, const std::shared_ptr<Level>& level) {
    if (!package || !level) {
        eng::Log::Error("No level to play");
        return false;
    }
    // Set before the page change, so code run by the change already sees the new package. A failed
    // call leaves the previous one in place.
    PackageInfo::currentPackage = package;
    PageManager::ChangeTo("PlayPage", PlayPage::MakeParam(package, level));
    return true;
}

}  // namespace LevelStart

namespace {
void PlayFirst(PlayMode mode) {
    std::shared_ptr<Package> p = LevelStart::FirstPackage(mode);
    if (!p) {
        eng::Log::Error("No package of this mode in the catalogue");
        return;
    }
    LevelStart::Play(p, LevelStart::NextOpenLevel(*p));
}
}  // namespace

StandInMainPage* StandInMainPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = ui::PageShell("MainPage", pageRoot);
    auto* self = page->GetGameObject()->AddComponent<StandInMainPage>();
    // The zero size does not matter because the image is stretched over the page. It is created
    // first so that the later widgets lie on top of it.
    ui::Sprite("Backdrop", page, "white", {0, 0}, {0, 0}, ui::Hex(0x1C2247))->GetRectTransform()->Stretch();
    // A honeycomb of piece colours behind the name.
    const int colours[] = {2, 5, 7, 9, 11, 13, 16};
    // The columns run from x = -180 to 180 in steps of 60, with odd ones raised by 26 for the
    // honeycomb stagger. The loop count has to match the number of colours.
    for (int i = 0; i < 7; ++i) {
        float x = -180.0f + static_cast<float>(i) * 60.0f;
        float y = 250.0f + (i % 2 == 1 ? 26.0f : 0.0f);
        ui::Hexagon("Deco", page, media::BlockSpriteName(colours[i]), {x, y}, 68);
    }
    ui::Label("Title", page, "Zellora", {0, 140}, {480, 110}, 86, eng::Color::White(), true);
    ui::Label("Subtitle", page, "Fill the board with hex pieces", {0, 75}, {480, 40}, 26, ui::Hex(0xC9D3F5));
    ui::Button(
        "PlayButton", page, "green_btn", "Play", {0, -40}, {300, 96},
        [self] { self->OnClickMode(PlayMode::Normal); }, "icon_play");
    ui::Button("FakeButton", page, "yellow_btn", "Fake", {-80, -160}, {150, 80},
               [self] { self->OnClickMode(PlayMode::Fake); });
    ui::Button("RotateButton", page, "pink_btn", "Rotate", {80, -160}, {150, 80},
               [self] { self->OnClickMode(PlayMode::Rotate); });
    ui::Button(
        "OptionsButton", page, "blue_btn", "", {213, 412}, {76, 76}, [self] { self->OnClickOptions(); },
        "icon_pause");
    return self;
}

void StandInMainPage::OnEnter(const std::any&) {}

void StandInMainPage::OnEscape() {
    PopupManager::QueuePopup("ExitPopup");
}

void StandInMainPage::OnClickMode(PlayMode mode) {
    PlayFirst(mode);
}

void StandInMainPage::OnClickOptions() {
    PopupManager::QueuePopup("PausePopup", std::vector<bool>{true, false});
}

// The page's name is a parameter, so one class can serve several pages that differ only in name.
StandInLevelPage* StandInLevelPage::Build(eng::Transform* pageRoot, const std::string& name) {
    eng::RectTransform* page = ui::PageShell(name, pageRoot);
    auto* self = page->GetGameObject()->AddComponent<StandInLevelPage>();
    ui::Sprite("Backdrop", page, "white", {0, 0}, {0, 0}, ui::Hex(0x1C2247))->GetRectTransform()->Stretch();
    ui::Button(
        "BackButton", page, "blue_btn", "", {-213, 412}, {76, 76}, [self] { self->OnEscape(); }, "icon_back");
    self->title = ui::Label("Title", page, "", {0, 160}, {460, 70}, 52, eng::Color::White(), true);
    self->progress = ui::Label("Progress", page, "", {0, 90}, {460, 40}, 28, ui::Hex(0xC9D3F5));
    ui::Button(
        "ContinueButton", page, "green_btn", "Continue", {0, -40}, {300, 96},
        [self] { self->OnClickContinue(); }, "icon_play");
    return self;
}

void StandInLevelPage::OnEnter(const std::any& param) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. An entry
    // without a valid package therefore keeps the one already shown, and only a page that has none
    // takes the current package.
    if (const auto* p = std::any_cast<std::shared_ptr<Package>>(&param); p && *p) package = *p;
    if (!package) package = PackageInfo::currentPackage;
    if (!package) {
        title->text = "Zellora";
        progress->text = "";
        return;
    }
    title->text = package->DisplayName();
    // Counted again on every entry, so the figure is up to date after returning from play.
    progress->text = std::to_string(PackageInfo::GetClearCount(*package)) + " / " +
                     std::to_string(package->levels.size()) + " cleared";
}

void StandInLevelPage::OnEscape() {
    PageManager::ChangeTo("MainPage", false);
}

void StandInLevelPage::OnClickContinue() {
    // With no package to continue, the button acts like the back key and leads to the main page.
    if (!package) {
        OnEscape();
        return;
    }
    LevelStart::Play(package, LevelStart::NextOpenLevel(*package));
}

}  // namespace zellora
