/*
 * Checks the synthesized sound effects and music for length, loudness, clean edges and loop seams.
 * The clips are made once, on the first call of Sounds(), and the tests read them from that shared
 * map by name. The last test synthesizes single sounds by itself, to try a name that does not
 * exist and to compare a lone clip with the one made in the batch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "art/GameSounds.h"
#include "engine/Log.h"

namespace {

// emplace keeps the first clip of a name and drops a later one, so a duplicate name leaves this
// map smaller than the list of names, which the size check in the first test reports.
const std::map<std::string, media::AudioClip>& Sounds() {
    static const std::map<std::string, media::AudioClip> sounds = [] {
        std::map<std::string, media::AudioClip> m;
        for (media::AudioClip& c : art::SynthesizeGameSounds()) m.emplace(c.name, std::move(c));
        return m;
    }();
    return sounds;
}

// The index wraps, so i = size - 1 gives the jump from the last sample back to the first, which is
// the loop seam. The samples are widened to int because two int16_t values can lie up to 65535
// apart. The vector must not be empty, or the modulo divides by zero.
int Step(const std::vector<int16_t>& s, size_t i) {
    return std::abs(static_cast<int>(s[(i + 1) % s.size()]) - static_cast<int>(s[i]));
}

}  // namespace

TEST(GameSounds, EverySoundOfTheTableIsMadeWithSaneLengthAndVolume) {
    const char* effects[] = {"block_click", "block_down", "block_wrong", "clear",  "clearAfter",
                             "item_hint",   "popup_in",   "popup_out",   "reward", "reward2"};
    for (const char* name : effects) {
        ASSERT_TRUE(Sounds().count(name)) << name;
        const media::AudioClip& c = Sounds().at(name);
        EXPECT_FALSE(c.music) << name;
        EXPECT_GT(c.Seconds(), 0.03) << name;
        EXPECT_LT(c.Seconds(), 2.0) << name;
    }
    for (const char* name : {"mainbgm", "playbgm"}) {
        ASSERT_TRUE(Sounds().count(name)) << name;
        const media::AudioClip& c = Sounds().at(name);
        EXPECT_TRUE(c.music) << name;
        EXPECT_GE(c.Seconds(), 20.0) << name;
    }
    for (const auto& [name, c] : Sounds()) {
        EXPECT_EQ(c.sampleRate, media::AudioSampleRate) << name;
        EXPECT_GT(c.volume, 0.0f) << name;
        EXPECT_LE(c.volume, 1.0f) << name;
    }
    EXPECT_EQ(Sounds().size(), art::GameSoundNames().size());
}

TEST(GameSounds, NothingClipsAndEveryClipIsAudible) {
    for (const auto& [name, c] : Sounds()) {
        int peak = 0;
        size_t atLimit = 0;
        for (int16_t s : c.samples) {
            // Taken as int, -32768 has the absolute value 32768, which an int16_t could not hold.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            if (std::abs(static_cast<int>(s)) >= 32767) ++atLimit;
        }
        EXPECT_LT(peak, 32767 * 0.95) << name;
        EXPECT_GT(peak, 32767 * 0.5) << name;
        EXPECT_EQ(atLimit, 0u) << name;
    }
}

TEST(GameSounds, EffectsStartAndEndInSilence) {
    for (const auto& [name, c] : Sounds()) {
        if (c.music) continue;
        ASSERT_FALSE(c.samples.empty()) << name;
        EXPECT_LT(std::abs(c.samples.front()), 600) << name;
        EXPECT_LT(std::abs(c.samples.back()), 100) << name;
    }
}

TEST(GameSounds, MusicLoopsWithoutASeam) {
    for (const char* name : {"mainbgm", "playbgm"}) {
        const std::vector<int16_t>& s = Sounds().at(name).samples;
        // More than 2000 samples keep the two 500-sample windows apart and stop the unsigned
        // size() - 500 from wrapping.
        ASSERT_GT(s.size(), 2000u);
        // The jump from the last sample to the first is no larger than the steps just around it.
        int local = 0;
        // The loop stops before the last index, so the seam step is not part of the limit it is
        // measured against.
        for (size_t i = s.size() - 500; i < s.size() - 1; ++i) local = std::max(local, Step(s, i));
        for (size_t i = 0; i < 500; ++i) local = std::max(local, Step(s, i));
        EXPECT_LE(Step(s, s.size() - 1), local) << name;
        // And the music is not silent at the seam: the notes ring over it.
        int level = 0;
        for (size_t i = 0; i < 500; ++i) level = std::max(level, std::abs(static_cast<int>(s[i])));
        EXPECT_GT(level, 300) << name;
    }
}

TEST(GameSounds, UnknownNameGivesAnEmptyClipAndAWarning) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    media::AudioClip c = art::SynthesizeSound("no_such_sound");
    eng::Log::SetEcho(true);
    EXPECT_TRUE(c.samples.empty());
    EXPECT_EQ(c.Seconds(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no sound named \"no_such_sound\""));
    // Made alone, the sound must equal its batch copy sample for sample, so synthesis may not
    // depend on order or on changing random state.
    EXPECT_EQ(art::SynthesizeSound("clear").samples, Sounds().at("clear").samples);
}
