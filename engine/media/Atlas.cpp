/*
 * Packs named images onto one padded sheet and looks them up by name or id. A Builder gathers
 * entries, and Build draws the deferred ones, places them in rows and copies them over; FromParts
 * skips packing and only rebuilds the name index. An id is an index into the sprite list, in the
 * order the sprites were added.
 */
#include "engine/media/Atlas.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "engine/Log.h"

namespace media {

namespace {
// Transparent gap between sprites so that filtering at a sprite's edge never picks up its neighbour.
constexpr int kPadding = 2;
constexpr int kSheetWidth = 1024;

// Counting starts at 1, so 0 is left to a default-constructed atlas. The counter is atomic because
// atlases may be built on several threads.
uint32_t NextAtlasId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}
}  // namespace

bool Atlas::Builder::Taken(const std::string& name) const {
    for (const Entry& e : _entries) {
        if (e.name == name) {
            eng::Log::Warning("Atlas: sprite \"" + name + "\" added twice, the second is ignored");
            return true;
        }
    }
    return false;
}

void Atlas::Builder::Add(std::string name, Image image, SpriteBorder border) {
    if (!Taken(name)) _entries.push_back({std::move(name), std::move(image), border, nullptr});
}

void Atlas::Builder::AddDrawn(std::string name, std::function<Image()> draw, SpriteBorder border) {
    if (!Taken(name)) _entries.push_back({std::move(name), Image(), border, std::move(draw)});
}

Atlas Atlas::Builder::Build(int threads) {
    // Each thread takes the next image not yet drawn, so a few slow drawings do not hold up the rest.
    std::atomic<size_t> next{0};
    // The atomic counter hands out each index once, so no two threads touch the same entry.
    auto drawSome = [this, &next] {
        for (size_t i = next++; i < _entries.size(); i = next++) {
            if (!_entries[i].draw) continue;
            _entries[i].image = _entries[i].draw();
            _entries[i].draw = nullptr;
        }
    };
    // The calling thread draws too, so 4 threads means 3 helpers, and 0 or less still means one
    // thread.
    const size_t helpers = static_cast<size_t>(std::clamp(threads, 1, 64) - 1);
    std::vector<std::thread> pool;
    for (size_t t = 0; t < helpers && t < _entries.size(); ++t) pool.emplace_back(drawSome);
    drawSome();
    // Packing reads the image sizes, so every drawing must be finished first.
    for (std::thread& t : pool) t.join();

    Atlas atlas;
    atlas._id = NextAtlasId();
    // Shelf packing, tallest first: simple and tight enough for a few dozen sprites.
    std::vector<size_t> order(_entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so images of equal height keep the order they were added in and the layout is
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return _entries[a].image.Height() > _entries[b].image.Height();
    });
    int sheetWidth = kSheetWidth;
    // Widening for the largest image means one placed at the start of a shelf always fits.
    for (const Entry& e : _entries) sheetWidth = std::max(sheetWidth, e.image.Width() + 2 * kPadding);
    std::vector<SpriteRect> rects(_entries.size());
    int x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order) {
        const Image& img = _entries[i].image;
        // With widths 600 and 500 on a 1024 sheet, the first sits at x 2 and the second would
        // start at 604; 604 + 500 + 2 is past 1024, so it opens a new shelf below the tallest
        // image of this one.
        if (x + img.Width() + kPadding > sheetWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        rects[i] = {x, y, img.Width(), img.Height()};
        x += img.Width() + kPadding;
        shelf = std::max(shelf, img.Height());
    }
    int sheetHeight = y + shelf + kPadding;
    atlas._sheet = Image(sheetWidth, sheetHeight);
    // Walks the order of adding, not of packing, so the first image added has id 0. The name is
    // copied into the index before it is moved into the sprite.
    for (size_t i = 0; i < _entries.size(); ++i) {
        atlas._sheet.Blit(_entries[i].image, rects[i].x, rects[i].y);
        atlas._byName.emplace(_entries[i].name, static_cast<SpriteId>(atlas._sprites.size()));
        atlas._sprites.push_back({std::move(_entries[i].name), rects[i], _entries[i].border});
    }
    _entries.clear();
    return atlas;
}

// Ids follow the order of `sprites`. If a name repeats, emplace keeps the first, and the later
// sprite is reachable only by id.
Atlas Atlas::FromParts(Image sheet, std::vector<AtlasSprite> sprites) {
    Atlas atlas;
    atlas._id = NextAtlasId();
    atlas._sheet = std::move(sheet);
    atlas._sprites = std::move(sprites);
    for (size_t i = 0; i < atlas._sprites.size(); ++i)
        atlas._byName.emplace(atlas._sprites[i].name, static_cast<SpriteId>(i));
    return atlas;
}

SpriteId Atlas::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? NoSprite : it->second;
}

// The pointer goes into the atlas's own list, so it must not outlive the atlas.
const AtlasSprite* Atlas::Get(std::string_view name) const {
    SpriteId id = Find(name);
    return id == NoSprite ? nullptr : &_sprites[static_cast<size_t>(id)];
}

// An id outside the list gives an empty image.
Image Atlas::Extract(SpriteId id) const {
    if (!Valid(id)) return Image();
    const SpriteRect& r = Sprite(id).rect;
    Image out(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) out.Set(x, y, _sheet.At(r.x + x, r.y + y));
    return out;
}

}  // namespace media
