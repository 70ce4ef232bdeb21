/*
 * Turns atlases and clip lists into flat byte strings and back, and uses those forms to fetch
 * costly media from the disk cache or make it. A cached call loads the entry for the current
 * version and decodes it; if either step gives nothing, it runs the maker, stores the encoded
 * result and returns what was made. Encoders and decoders mirror each other field by field, so a
 * change to one needs the same change in the other and a new format string. Decoders give nullopt
 * at the first value that does not fit, never a partial result.
 */
#include "engine/media/MediaCache.h"

#include <chrono>
#include <cstring>
#include <type_traits>

#include "engine/DiskCache.h"
#include "engine/Log.h"

namespace media {
namespace {

// Raised whenever the stored forms below change.
constexpr std::string_view kFormat = "media 1";


// Appends values as their raw memory bytes, with no field tags or padding between them, so the
// reader must ask for the same types in the same order.
class Out {
public:
    template <typename T>
    void Put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    // The length goes first as four bytes: "abc" takes seven bytes in all.
    void Text(std::string_view s) {
        Put<uint32_t>(static_cast<uint32_t>(s.size()));
        bytes.append(s);
    }
    void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
    std::string bytes;
};

// Every read is checked against what remains, so a damaged entry can never read out of bounds.
class In {
public:
    explicit In(std::string_view b) : _b(b) {}
    template <typename T>
    bool Get(T& v) {
        // `_at` never passes the size, so this subtraction cannot wrap, whereas adding a huge
        // stored length to `_at` could.
        if (_b.size() - _at < sizeof v) return false;
        std::memcpy(&v, _b.data() + _at, sizeof v);
        _at += sizeof v;
        return true;
    }
    bool Text(std::string& s) {
        uint32_t n = 0;
        if (!Get(n) || _b.size() - _at < n) return false;
        s.assign(_b.data() + _at, n);
        _at += n;
        return true;
    }
    bool Raw(void* data, size_t size) {
        if (_b.size() - _at < size) return false;
        std::memcpy(data, _b.data() + _at, size);
        _at += size;
        return true;
    }
    bool Done() const { return _at == _b.size(); }
    size_t Left() const { return _b.size() - _at; }

private:
    std::string_view _b;
    size_t _at = 0;
};

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The function pointer types also pick the overload: for clips, `encode` can only be the
// EncodeClips that takes the clips by value in a vector, not the one taking pointers.
template <typename T>
T Cached(std::string_view name, const std::function<T()>& make, std::string (*encode)(const T&),
         std::optional<T> (*decode)(std::string_view)) {
    auto start = std::chrono::steady_clock::now();
    std::string version = CacheVersion();
    if (auto bytes = eng::DiskCache::Load(name, version)) {
        std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (std::optional<T> kept = decode(view)) {
            eng::Log::Verbose("Cache: " + std::string(name) + " read in " +
                              std::to_string(static_cast<int>(Milliseconds(start))) + " ms");
            return std::move(*kept);
        }
        eng::Log::Verbose("Cache: " + std::string(name) + " does not decode; it is made anew");
    }
    T made = make();
    eng::DiskCache::Store(name, version, encode(made));
    eng::Log::Verbose("Cache: " + std::string(name) + " made and stored in " +
                      std::to_string(static_cast<int>(Milliseconds(start))) + " ms");
    return made;
}

}  // namespace

std::string EncodeAtlas(const Atlas& atlas) {
    Out out;
    const Image& sheet = atlas.Sheet();
    out.Put<int32_t>(sheet.Width());
    out.Put<int32_t>(sheet.Height());
    out.Raw(sheet.Data(), static_cast<size_t>(sheet.Width()) * static_cast<size_t>(sheet.Height()) * 4);
    out.Put<uint32_t>(static_cast<uint32_t>(atlas.Sprites().size()));
    for (const AtlasSprite& s : atlas.Sprites()) {
        out.Text(s.name);
        out.Put(s.rect);
        out.Put(s.border);
    }
    // A member is not moved implicitly on return; without the move the whole sheet would be
    // copied.
    return std::move(out.bytes);
}

std::optional<Atlas> DecodeAtlas(std::string_view bytes) {
    In in(bytes);
    int32_t width = 0, height = 0;
    // The limits keep the byte count below at most 1 GiB (16384 x 16384 x 4), and it is compared
    // with the bytes left before the image is allocated.
    if (!in.Get(width) || !in.Get(height) || width < 0 || height < 0 || width > 16384 || height > 16384)
        return std::nullopt;
    size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (in.Left() < pixels) return std::nullopt;
    Image sheet(width, height);
    if (!in.Raw(sheet.Data(), pixels)) return std::nullopt;
    uint32_t count = 0;
    // A sprite takes more than one byte, so a count above the bytes left is certainly wrong;
    // refusing it here bounds the allocation below.
    if (!in.Get(count) || count > in.Left()) return std::nullopt;
    std::vector<AtlasSprite> sprites(count);
    for (AtlasSprite& s : sprites) {
        if (!in.Text(s.name) || !in.Get(s.rect) || !in.Get(s.border)) return std::nullopt;
        const SpriteRect& r = s.rect;
        // Subtracting keeps large stored values from overflowing a sum: on a sheet 64 wide, a
        // sprite 16 wide may start at 48 at most.
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x > width - r.width ||
            r.y > height - r.height)
            return std::nullopt;
    }
    if (!in.Done()) return std::nullopt;
    return Atlas::FromParts(std::move(sheet), std::move(sprites));
}

// ClipSet's worker uses this version too, so a change to the format string retires its entries
// along with the ones stored here.
std::string CacheVersion() {
    return std::string(kFormat) + " " + eng::DiskCache::ProgramVersion();
}

// Hands over addresses of the caller's clips, without copying samples, so both overloads write the
// same bytes.
std::string EncodeClips(const std::vector<AudioClip>& clips) {
    std::vector<const AudioClip*> all;
    for (const AudioClip& c : clips) all.push_back(&c);
    return EncodeClips(all);
}

std::string EncodeClips(const std::vector<const AudioClip*>& clips) {
    Out out;
    out.Put<uint32_t>(static_cast<uint32_t>(clips.size()));
    for (const AudioClip* clip : clips) {
        const AudioClip& c = *clip;
        out.Text(c.name);
        out.Put<int32_t>(c.sampleRate);
        out.Put<float>(c.volume);
        out.Put<uint8_t>(c.music ? 1 : 0);
        out.Put<uint64_t>(c.samples.size());
        out.Raw(c.samples.data(), c.samples.size() * sizeof(int16_t));
    }
    return std::move(out.bytes);
}

std::optional<std::vector<AudioClip>> DecodeClips(std::string_view bytes) {
    In in(bytes);
    uint32_t count = 0;
    if (!in.Get(count) || count > in.Left()) return std::nullopt;
    std::vector<AudioClip> clips(count);
    for (AudioClip& c : clips) {
        uint8_t music = 0;
        uint64_t samples = 0;
        if (!in.Text(c.name) || !in.Get(c.sampleRate) || !in.Get(c.volume) || !in.Get(music) ||
            !in.Get(samples))
            return std::nullopt;
        // Dividing the bytes left avoids a product that could wrap: with 10 bytes left, at most 5
        // samples pass, and only then is the vector resized.
        if (music > 1 || samples > in.Left() / sizeof(int16_t)) return std::nullopt;
        c.music = music == 1;
        c.samples.resize(samples);
        if (!in.Raw(c.samples.data(), samples * sizeof(int16_t))) return std::nullopt;
    }
    // Leftover bytes mean the entry is not in this form, even though every field was readable.
    if (!in.Done()) return std::nullopt;
    return clips;
}

Atlas CachedAtlas(std::string_view name, const std::function<Atlas()>& make) {
    return Cached<Atlas>(name, make, EncodeAtlas, DecodeAtlas);
}

std::vector<AudioClip> CachedClips(std::string_view name,
                                   const std::function<std::vector<AudioClip>()>& make) {
    return Cached<std::vector<AudioClip>>(name, make, EncodeClips, DecodeClips);
}

}  // namespace media
