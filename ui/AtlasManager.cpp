/*
 * Resolves a sprite name from the cache first, then from the atlases in turn, where the first
 * match wins.
 */
#include "ui/AtlasManager.h"

#include "engine/Log.h"

namespace zellora {

eng::Sprite AtlasManager::GetSprite(std::string_view spriteName) {
    std::string name(spriteName);
    // A hit skips the atlases, so a name once found keeps its sprite even if the list changes.
    if (auto it = spriteCache.find(name); it != spriteCache.end()) return it->second;
    for (const media::Atlas* atlas : atlases) {
        if (!atlas) continue;
        media::SpriteId id = atlas->Find(name);
        if (!atlas->Valid(id)) continue;
        eng::Sprite sprite{atlas, id};
        spriteCache.emplace(std::move(name), sprite);
        return sprite;
    }
    eng::Log::Info("<color=red> Not Found SpriteName : " + name + "</color>");
    return {};
}

}  // namespace zellora
