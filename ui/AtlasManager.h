#pragma once
// Sprites by name from the scene's atlases, searched in order and cached for the run.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/Atlas.h"
#include "engine/render/Sprite.h"
#include "ui/Singleton.h"

namespace zellora {

class AtlasManager : public Singleton<AtlasManager> {
public:
    // Searched in this order; the atlases outlive the scene (the game draws them at start-up).
    std::vector<const media::Atlas*> atlases;
    std::unordered_map<std::string, eng::Sprite> spriteCache;

    // An invalid sprite, with a red "Not Found" line, when no atlas has the name; misses are not
    // cached, so each one is searched and logged again.
    eng::Sprite GetSprite(std::string_view spriteName);
};

}  // namespace zellora
