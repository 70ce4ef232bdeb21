/*
 * Checks that generated art and sounds survive a trip through the disk cache unchanged, and that
 * unusable entries are replaced. The fixture points the process-wide DiskCache at an empty
 * temporary folder, so the first cached request in a test has to make its content and the next can
 * read it back. Counters inside the maker callbacks tell the two apart, since the returned data
 * looks the same either way. Eviction is tested with hand-made neighbour folders and small size
 * limits, and the encoders and decoders are also tested directly, without the disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/DiskCache.h"
#include "engine/media/MediaCache.h"

namespace {

namespace fs = std::filesystem;

// A cache folder of this test alone.
class StartupCache : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // An id can come round again, so leftovers under that name are removed before the cache is
        // pointed there.
        folder = (fs::temp_directory_path() / ("zellora-cache-test-" + std::to_string(::getpid()))).string();
        fs::remove_all(folder);
        eng::DiskCache::SetFolder(folder);
    }
    // The size limit and folder are static settings that outlive the fixture; without the reset,
    // the 10-byte limit set by one test would carry over into later ones.
    void TearDown() override {
        eng::DiskCache::SetSizeLimit(eng::DiskCache::kDefaultSizeLimit);
        eng::DiskCache::SetFolder("");
        fs::remove_all(folder);
    }
    std::string folder;
};

// The sizes are asserted before memcmp because a smaller second sheet would be read past its end;
// the factor 4 is the bytes per pixel. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void ExpectSameAtlas(const media::Atlas& a, const media::Atlas& b) {
    ASSERT_EQ(a.Sheet().Width(), b.Sheet().Width());
    ASSERT_EQ(a.Sheet().Height(), b.Sheet().Height());
    EXPECT_EQ(
        std::memcmp(a.Sheet().Data(), b.Sheet().Data(),
                    static_cast<size_t>(a.Sheet().Width()) * static_cast<size_t>(a.Sheet().Height()) * 4),
        0);
    ASSERT_EQ(a.Sprites().size(), b.Sprites().size());
    for (size_t i = 0; i < a.Sprites().size(); ++i) {
        const media::AtlasSprite& x = a.Sprites()[i];
        const media::AtlasSprite& y = b.Sprites()[i];
        EXPECT_EQ(x.name, y.name);
        // A sprite's id is its position in the list, so looking up a name in the second atlas must
        // give the same index.
        EXPECT_EQ(b.Find(x.name), static_cast<media::SpriteId>(i));
        EXPECT_TRUE(x.rect.x == y.rect.x && x.rect.y == y.rect.y && x.rect.width == y.rect.width &&
                    x.rect.height == y.rect.height)
            << x.name;
        EXPECT_TRUE(x.border.left == y.border.left && x.border.right == y.border.right &&
                    x.border.top == y.border.top && x.border.bottom == y.border.bottom)
            << x.name;
    }
}

void ExpectSameSounds(const std::vector<media::AudioClip>& a, const std::vector<media::AudioClip>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].sampleRate, b[i].sampleRate);
        EXPECT_EQ(a[i].volume, b[i].volume);
        EXPECT_EQ(a[i].music, b[i].music);
        EXPECT_EQ(a[i].samples, b[i].samples) << a[i].name;
    }
}

// A first start makes and stores; a later one reads back exactly what was made.
TEST_F(StartupCache, ACachedStartGivesTheSamePixelsAndSounds) {
    // Shared by both makers: 2 after the first pair of calls, and still 2 after the second pair if
    // both were served from disk.
    int made = 0;
    auto atlas = [&] {
        ++made;
        return art::BuildGameAtlas();
    };
    auto sounds = [&] {
        ++made;
        return art::SynthesizeGameSounds();
    };
    media::Atlas first = media::CachedAtlas("game-atlas", atlas);
    std::vector<media::AudioClip> firstSounds = media::CachedClips("game-sounds", sounds);
    EXPECT_EQ(made, 2);
    media::Atlas cached = media::CachedAtlas("game-atlas", atlas);
    std::vector<media::AudioClip> cachedSounds = media::CachedClips("game-sounds", sounds);
    EXPECT_EQ(made, 2);
    ExpectSameAtlas(first, cached);
    ExpectSameSounds(firstSounds, cachedSounds);
    // Equal pixels do not mean an equal id: the atlas read back counts as a separate one.
    EXPECT_NE(first.Id(), cached.Id());
}

// An entry that is damaged, cut short, made by another build or not ours at all is made anew, and
// what is made anew is stored again for the next start.
TEST_F(StartupCache, ABadEntryIsMadeAnewSilently) {
    auto make = [] { return art::SynthesizeGameSounds(); };
    // The folder starts empty, so this call also stores the valid entry that the first case
    // spoils.
    std::vector<media::AudioClip> fresh = media::CachedClips("game-sounds", make);
    std::string path = eng::DiskCache::EntryPath("game-sounds");
    const auto size = fs::file_size(path);
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path, uintmax_t size);
    };
    // Each case damages the entry differently: one byte overwritten with the length unchanged,
    // half the file gone, a well-formed entry under another version text, and a file of five
    // foreign bytes.
    const Case cases[] = {
        {"a flipped byte",
         [](const std::string& p, uintmax_t n) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(n - 100));
             f.put('\x55');
         }},
        {"cut short", [](const std::string& p, uintmax_t n) { fs::resize_file(p, n / 2); }},
        {"another build",
         [](const std::string&, uintmax_t) { eng::DiskCache::Store("game-sounds", "media 0 old", "x"); }},
        {"not ours", [](const std::string& p, uintmax_t) { std::ofstream(p) << "hello"; }},
    };
    // Each case needs a valid entry to spoil, which the previous round's remake left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil(path, size);
        int made = 0;
        auto counted = [&] {
            ++made;
            return make();
        };
        // The first call must notice the damage and make the sounds, the second must find them
        // stored again, so the count stops at 1.
        ExpectSameSounds(media::CachedClips("game-sounds", counted), fresh);
        EXPECT_EQ(made, 1);
        ExpectSameSounds(media::CachedClips("game-sounds", counted), fresh);
        EXPECT_EQ(made, 1);
    }
}

// Two builds on one machine keep their entries side by side; past the size limit the folders of the
// builds used longest ago go first, never the running build's nor anything that is no build's.
TEST_F(StartupCache, OtherBuildsKeepTheirEntriesUntilTheFolderIsPastItsLimit) {
    auto otherBuild = [&](const char* name, int hoursAgo) {
        const fs::path dir = fs::path(folder) / name;
        fs::create_directories(dir);
        std::ofstream(dir / "game-sounds.cache") << std::string(3000, 'x');
        // The age is set last, since creating a file inside a folder renews the folder's
        // modification time.
        fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
        return dir;
    };
    const fs::path older = otherBuild("build-00000000000000a1", 48);
    const fs::path newer = otherBuild("build-00000000000000b2", 1);
    const fs::path notes = fs::path(folder) / "notes";
    fs::create_directories(notes);
    // An entry of the layout before builds had folders, which no build reads any more.
    const fs::path flat = fs::path(folder) / "game-atlas.cache";
    std::ofstream(flat) << "old";
    const std::string ours(2000, 'y');

    ASSERT_TRUE(eng::DiskCache::Store("game-sounds", "v", ours));
    EXPECT_TRUE(fs::exists(older));
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_FALSE(fs::exists(flat));
    EXPECT_TRUE(fs::exists(eng::DiskCache::EntryPath("game-sounds")));

    // The payloads add up to 3000 + 3000 + 2000 = 8000 bytes, over 6000. Dropping the 48-hour-old
    // folder leaves about 5000, so the newer one stays.
    eng::DiskCache::SetSizeLimit(6000);
    ASSERT_TRUE(eng::DiskCache::Store("game-sounds", "v", ours));
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(newer));

    // Even the running build's 2000 bytes exceed this limit, yet its entry must remain readable.
    eng::DiskCache::SetSizeLimit(10);
    ASSERT_TRUE(eng::DiskCache::Store("game-sounds", "v", ours));
    EXPECT_FALSE(fs::exists(newer));
    EXPECT_TRUE(fs::exists(notes));
    auto kept = eng::DiskCache::Load("game-sounds", "v");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(std::string(kept->begin(), kept->end()), ours);
}

// Stored forms that do not decode are refused whole, never read past their end.
TEST(MediaForms, TruncatedFormsAreRefused) {
    media::Atlas atlas = art::BuildGameAtlas();
    std::string bytes = media::EncodeAtlas(atlas);
    // Shows that the whole form decodes, so the refusals below come from the cut alone.
    ASSERT_TRUE(media::DecodeAtlas(bytes).has_value());
    for (size_t cut : {size_t{0}, size_t{7}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(media::DecodeAtlas(std::string_view(bytes).substr(0, cut)).has_value()) << cut;
    std::string clips = media::EncodeClips(art::SynthesizeGameSounds());
    for (size_t cut : {size_t{3}, clips.size() / 3, clips.size() - 1})
        EXPECT_FALSE(media::DecodeClips(std::string_view(clips).substr(0, cut)).has_value()) << cut;
    // One surplus byte is refused too: the decoder must use up its input exactly.
    EXPECT_FALSE(media::DecodeClips(clips + "x").has_value());
}

}  // namespace
