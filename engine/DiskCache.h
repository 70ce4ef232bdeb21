#pragma once
// Things that are costly to make (drawn art, synthesised sounds) kept between runs in the user's
// cache folder. Each build of the program keeps its entries in a folder of its own there, so two
// builds on one machine (a source tree and the installed game) never throw each other's away; past
// a size limit the folders of the builds used longest ago are removed. Each entry carries the
// version it was made by and a hash of its bytes: an entry of another version, or one that is cut
// short or damaged, reads as absent, and the caller makes it anew and stores it again, without
// telling the player.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::DiskCache {

// $XDG_CACHE_HOME/zellora, else ~/.cache/zellora; empty (no cache) when neither can be found.
const std::string& Folder();
// Tests and the command line choose another folder; an empty one switches the cache off.
void SetFolder(std::string folder);
// The build of the running program (its size and modification time), so that a new build never
// takes what an old one made.
const std::string& ProgramVersion();
// The running build's folder inside Folder(): "build-" and 16 hexadecimal digits of a hash of
// ProgramVersion().
std::string BuildFolder();
// Where the entry `name` of the running build is kept.
std::string EntryPath(std::string_view name);
// The most the cache folder holds (the running build's entries are kept whatever their size).
inline constexpr uint64_t kDefaultSizeLimit = uint64_t{48} << 20;
// Tests choose a smaller limit.
void SetSizeLimit(uint64_t bytes);

// The bytes stored under `name` by `version`, or null when there are none, they were made by
// another version, or they do not match their hash.
std::optional<std::vector<uint8_t>> Load(std::string_view name, std::string_view version);
// Stores atomically, then removes the folders of other builds used longest ago while the cache
// folder holds more than the size limit; false (with a verbose log line) when the entry cannot be
// written.
bool Store(std::string_view name, std::string_view version, std::string_view bytes);

// A 64-bit hash of the bytes, for telling a whole entry from a damaged one.
uint64_t Hash(std::string_view bytes);

}  // namespace eng::DiskCache
