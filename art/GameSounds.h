#pragma once
// The game's sounds, synthesised at start-up from the recipes here: short effects and two looping
// music pieces.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/ClipSet.h"

namespace art {

// Every sound the game plays by name: "mainbgm", "playbgm", "block_click", "block_down",
// "block_wrong", "clear", "clearAfter", "item_hint", "popup_in", "popup_out", "reward", "reward2",
// and "button_down" / "button_up" for pressed buttons.
std::vector<media::AudioClip> SynthesizeGameSounds();
// One sound of the set above, or an empty clip (and a warning) for an unknown name.
media::AudioClip SynthesizeSound(std::string_view name);
const std::vector<std::string_view>& GameSoundNames();
// The set above as the game takes it at start-up: read back from the cache entry "game-sounds" or
// synthesised on worker threads while the game runs (made when first played in the browser).
std::shared_ptr<media::ClipSet> GameSoundSet();

}  // namespace art
