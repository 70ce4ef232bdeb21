#pragma once
// An endless level as the play page and the tools take a level: a package of one level, keyed by
// its code so that an unfinished one resumes when its code is played again.
#include <memory>
#include <string>

#include "core/Level.h"
#include "endless/EndlessGenerator.h"

namespace zellora {

// The package's key, "endless/" and the code.
std::string EndlessPackageKey(const EndlessCode& code);
// "Normal - Easy": what the play page's title shows.
// In the player's language.
std::string EndlessTitle(EndlessKind kind);
// A package of the one level, named by its mode and difficulty; the level is the package's first.
std::shared_ptr<Package> EndlessPackage(const EndlessLevel& made);

}  // namespace zellora
