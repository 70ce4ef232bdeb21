#pragma once
// Progress records that two levels or two packages would share. A level's record is kept under its
// key and stage written together, a package's under its display name, so package "pk1" level 12
// and package "pk11" level 2 meet in one file, as do two packages shown by one name. The file names
// stay as they are (the players' progress is stored under them): the designers' tools refuse such
// catalogues and the game logs them.
#include <string>
#include <vector>

#include "core/Level.h"

namespace zellora {

// Packages whose records go into one data folder, and how the messages name where they come from
// ("normal", a file name; empty for nothing).
struct PackageSource {
    std::string name;
    const PackageList* packages = nullptr;
};

// One line for every level or package whose record file an earlier one of the sources already
// uses, naming both, the levels counted from 1 as the player sees them; empty when every record
// has a file of its own. One object met twice (a level in two packages) is one record, not a
// collision; null entries are passed over.
std::vector<std::string> RecordKeyCollisions(const std::vector<PackageSource>& sources);

}  // namespace zellora
