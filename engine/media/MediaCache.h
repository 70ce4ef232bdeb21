#pragma once
// The start-up's costly media, kept in the disk cache: an atlas or a set of sound clips is read
// back when an entry of this build is there and whole, and otherwise made by `make` and stored for
// the next start. What is read back is exactly what `make` gives (the same pixels, sprites and
// samples), so a cached start looks and sounds like a first one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Atlas.h"
#include "engine/media/AudioClip.h"

namespace media {

Atlas CachedAtlas(std::string_view name, const std::function<Atlas()>& make);
std::vector<AudioClip> CachedClips(std::string_view name,
                                   const std::function<std::vector<AudioClip>()>& make);

// The version the entries of this build are stored under.
std::string CacheVersion();

// The forms stored in the cache; nullopt for bytes that are not one.
std::string EncodeAtlas(const Atlas& atlas);
std::optional<Atlas> DecodeAtlas(std::string_view bytes);
std::string EncodeClips(const std::vector<AudioClip>& clips);
std::string EncodeClips(const std::vector<const AudioClip*>& clips);
std::optional<std::vector<AudioClip>> DecodeClips(std::string_view bytes);

}  // namespace media
