#pragma once
// A sprite atlas: named rectangles on one RGBA sheet. The backend uploads the sheet once and draws
// sprites as rectangles of it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/Image.h"

namespace media {

struct SpriteRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels at each edge that keep their size when a panel is stretched (9-slice); all 0 for plain sprites.
struct SpriteBorder {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct AtlasSprite {
    std::string name;
    // Rectangle on the sheet, top-left origin.
    SpriteRect rect;
    SpriteBorder border;
};

using SpriteId = int32_t;
inline constexpr SpriteId NoSprite = -1;

class Atlas {
public:
    // Collects named images and packs them onto one sheet.
    class Builder {
    public:
        // A second image under a name already added is refused with a warning.
        void Add(std::string name, Image image, SpriteBorder border = {});
        // An image drawn by Build, when the sprites are drawn side by side: `draw` must read no
        // state another drawing writes.
        void AddDrawn(std::string name, std::function<Image()> draw, SpriteBorder border = {});
        // Draws the images added by AddDrawn on up to `threads` threads (the calling one among
        // them), then packs the sheet. The sheet is the same whatever the number of threads.
        Atlas Build(int threads = 1);

    private:
        struct Entry {
            std::string name;
            Image image;
            SpriteBorder border;
            std::function<Image()> draw;
        };
        // Whether an entry has the name already (said with a warning).
        bool Taken(const std::string& name) const;
        std::vector<Entry> _entries;
    };

    Atlas() = default;
    // An atlas made earlier and kept (the start-up cache): the sheet and its sprites as they were.
    static Atlas FromParts(Image sheet, std::vector<AtlasSprite> sprites);

    const Image& Sheet() const { return _sheet; }
    // A number no other atlas of this run has; backends key their uploaded textures by it.
    uint32_t Id() const { return _id; }
    SpriteId Find(std::string_view name) const;
    // Null for an unknown name.
    const AtlasSprite* Get(std::string_view name) const;
    const AtlasSprite& Sprite(SpriteId id) const { return _sprites[static_cast<size_t>(id)]; }
    bool Valid(SpriteId id) const { return id >= 0 && static_cast<size_t>(id) < _sprites.size(); }
    const std::vector<AtlasSprite>& Sprites() const { return _sprites; }
    // The sprite's pixels cut out of the sheet.
    Image Extract(SpriteId id) const;

private:
    uint32_t _id = 0;
    Image _sheet;
    std::vector<AtlasSprite> _sprites;
    std::unordered_map<std::string, SpriteId> _byName;
};

}  // namespace media
