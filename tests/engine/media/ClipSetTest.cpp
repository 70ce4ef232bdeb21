#include "engine/media/ClipSet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/DiskCache.h"

namespace {

namespace fs = std::filesystem;

// A cache folder of this test alone.
class ClipSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() / ("zellora-clipset-test-" + std::to_string(::getpid()))).string();
        fs::remove_all(folder);
        eng::DiskCache::SetFolder(folder);
    }
    void TearDown() override {
        eng::DiskCache::SetFolder("");
        fs::remove_all(folder);
    }
    std::string folder;
};

media::AudioClip Tone(std::string_view name) {
    media::AudioClip c;
    c.name = std::string(name);
    for (size_t i = 0; i < 100 + name.size(); ++i) c.samples.push_back(static_cast<int16_t>(i * name.size()));
    c.music = name.ends_with("bgm");
    return c;
}

const std::vector<std::string> kNames = {"mainbgm", "playbgm", "click", "clear"};

// A first start makes every clip once, whoever asks first, and leaves the set in the cache; a later
// one reads it back without making anything.
TEST_F(ClipSetTest, EveryClipIsMadeOnceAndTheSetIsReadBackLater) {
    std::atomic<int> made{0};
    std::map<std::string, std::vector<int16_t>> first;
    {
        media::ClipSet set("test-sounds", kNames, [&](std::string_view name) {
            ++made;
            return Tone(name);
        });
        ASSERT_NE(set.Get("click"), nullptr);
        EXPECT_EQ(set.Get("click")->samples, Tone("click").samples);
        for (const media::AudioClip* c : set.All()) first[c->name] = c->samples;
        EXPECT_EQ(set.Get("nosuch"), nullptr);
        EXPECT_FALSE(set.Has("nosuch"));
        EXPECT_TRUE(set.Has("playbgm"));
    }
    EXPECT_EQ(made.load(), 4);
    EXPECT_TRUE(fs::exists(eng::DiskCache::EntryPath("test-sounds")));
    media::ClipSet again("test-sounds", kNames, [&](std::string_view name) {
        ++made;
        return Tone(name);
    });
    for (const media::AudioClip* c : again.All()) EXPECT_EQ(c->samples, first[c->name]) << c->name;
    EXPECT_EQ(made.load(), 4);
    EXPECT_EQ(again.MadeOnDemand(), 0);
}

// The first frame never waits for a sound it does not play: while the music is still being made,
// an effect asked for comes at once.
TEST_F(ClipSetTest, AClipAskedForDoesNotWaitForTheOthers) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    media::ClipSet set("test-sounds", kNames, [&](std::string_view name) {
        if (name.ends_with("bgm")) released.wait();
        return Tone(name);
    });
    auto asked = std::async(std::launch::async, [&] { return set.Get("clear")->samples; });
    EXPECT_EQ(asked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    release.set_value();
    EXPECT_EQ(asked.get(), Tone("clear").samples);
    EXPECT_EQ(set.Get("mainbgm")->samples, Tone("mainbgm").samples);
}

// Without a worker (the browser) a clip is made when first asked for, and only that one.
TEST_F(ClipSetTest, WithoutAWorkerEachClipIsMadeWhenFirstAskedFor) {
    std::vector<std::string> made;
    media::ClipSet set(
        "test-sounds", kNames,
        [&](std::string_view name) {
            made.emplace_back(name);
            return Tone(name);
        },
        false);
    EXPECT_TRUE(made.empty());
    set.Get("click");
    set.Get("click");
    EXPECT_EQ(made, std::vector<std::string>{"click"});
    EXPECT_EQ(set.MadeOnDemand(), 1);
}

}  // namespace
