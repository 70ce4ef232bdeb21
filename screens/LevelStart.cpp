/*
 * Picks the package and level to play from the catalogue in PackageInfo and hands the pair to the
 * play page. InMode sorts packages by their first level's flags, and ModeOf builds on it to give
 * one mode per package. No state is kept here: unlocking writes to the level's record, and Play
 * sets the shared current package.
 */
#include "screens/LevelStart.h"

#include "core/PackageInfo.h"
#include "engine/Log.h"
#include "screens/PlayPage.h"
#include "ui/PageManager.h"

namespace zellora::LevelStart {

bool InMode(const Package& package, PlayMode mode) {
    // Known before the levels are decoded: the package page sorts every package by it.
    bool fake = package.levels.FirstFake();
    bool rotate = package.levels.FirstRotate();
    switch (mode) {
        case PlayMode::Normal:
            return !fake && !rotate;
        case PlayMode::Fake:
            return fake;
        case PlayMode::Rotate:
            return rotate;
    }
    // Reached only with a value outside the three enumerators.
    return false;
}

PlayMode ModeOf(const Package& package) {
    // Rotate is asked first, so a package with both flags is found by FirstPackage under Rotate
    // and not under Fake.
    if (InMode(package, PlayMode::Rotate)) return PlayMode::Rotate;
    if (InMode(package, PlayMode::Fake)) return PlayMode::Fake;
    return PlayMode::Normal;
}

std::shared_ptr<Package> FirstPackage(PlayMode mode) {
    for (const auto& p : PackageInfo::PackageData)
        if (p && !p->levels.empty() && ModeOf(*p) == mode) return p;
    return nullptr;
}

std::shared_ptr<Package> FindPackage(std::string_view keyOrName) {
    for (const PackageList* list : {&PackageInfo::PackageData, &PackageInfo::DailyPackageData})
        for (const auto& p : *list)
            if (p && (p->key == keyOrName || p->DisplayName() == keyOrName)) return p;
    return nullptr;
}

std::shared_ptr<Level> NextOpenLevel(Package& package) {
    if (package.levels.empty()) return nullptr;
    Level& first = *package.levels[0];
    // The save is tied to the lock, so a later call with the level already open writes nothing.
    if (first.record().isLock) {
        first.record().isLock = false;
        first.Save();
    }
    int index = PackageInfo::GetLastLevelIndex(package);
    return index < 0 ? nullptr : package.levels[static_cast<size_t>(index)];
}

bool Play(const std::shared_ptr<Package>& package, const std::shared_ptr<Level>& level) {
    // A refusal leaves the current package and the page as they were. The message gives the
    // package key only when the level is what is missing.
    if (!package || !level) {
        eng::Log::Error(std::string("LevelStart: no level starts: the ") + (package ? "level" : "package") +
                        " to play is missing" + (package ? " in the package \"" + package->key + "\"" : ""));
        return false;
    }
    PackageInfo::currentPackage = package;
    PageManager::ChangeTo("PlayPage", PlayPage::MakeParam(package, level));
    return true;
}

}  // namespace zellora::LevelStart
