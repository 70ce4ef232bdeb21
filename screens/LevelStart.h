#pragma once
// The lookups that start a level: from the screens, from the command line and from scripts.
#include <memory>
#include <string_view>

#include "core/Level.h"

namespace zellora {

// The three play modes; also the index of each mode's screen on the package page.
enum class PlayMode : int32_t { Normal = 0, Fake = 1, Rotate = 2 };

namespace LevelStart {
// Whether a package is listed under a mode, by its first level's flags: Normal has neither flag;
// a package both fake and rotate is listed under both Fake and Rotate. A package without levels is
// listed under Normal.
bool InMode(const Package& package, PlayMode mode);
// The mode a package is played in (Rotate wins over Fake, as the play page labels it).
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

}  // namespace zellora
