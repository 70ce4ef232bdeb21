#pragma once
// Plain pages that lead into play until the full menus exist: "MainPage" with a button per mode,
// "LevelPage" to go on with a package, and "PackagePage" after a package's last level. Also the
// lookups that start a level from them, from the command line and from scripts.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/Level.h"
#include "ui/PageHandler.h"

namespace eng {
class Text;
}

namespace zellora {

enum class PlayMode { Normal, Fake, Rotate };

namespace LevelStart {
// The mode of a package, from its first level's flags.
PlayMode ModeOf(const Package& package);
// The first catalogue package of a mode; null when there is none.
std::shared_ptr<Package> FirstPackage(PlayMode mode);
// A package by key or display name, normal packages first; null when none has it.
std::shared_ptr<Package> FindPackage(std::string_view keyOrName);
// The level a player goes on with: the first not cleared one (the package's first level is opened
// first); null without levels.
std::shared_ptr<Level> NextOpenLevel(Package& package);
// Changes to the play page with that level; false (logged) when the package or level is missing.
bool Play(const std::shared_ptr<Package>& package, const std::shared_ptr<Level>& level);
}  // namespace LevelStart

class StandInMainPage : public PageHandler {
public:
    static StandInMainPage* Build(eng::Transform* pageRoot);
    void OnEnter(const std::any& param) override;
    // The back key asks before quitting.
    void OnEscape() override;
    void OnClickMode(PlayMode mode);
    void OnClickOptions();
};

class StandInLevelPage : public PageHandler {
public:
    eng::Text* title = nullptr;
    eng::Text* progress = nullptr;
    std::shared_ptr<Package> package;

    static StandInLevelPage* Build(eng::Transform* pageRoot, const std::string& name);
    // Entered with the package (shared_ptr<Package>); the package page is entered with nothing
    // and shows the last package chosen.
    void OnEnter(const std::any& param) override;
    void OnEscape() override;
    void OnClickContinue();
};

}  // namespace zellora
