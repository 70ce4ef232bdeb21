/*
 * Checks three steps of making sound: encoding samples as WAV bytes, mixing a note and finishing
 * the buffer as a 16-bit clip, and wrapping a note that outlasts its buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/Synth.h"

TEST(AudioClip, WavBytesCarryTheSamplesAfterAStandardHeader) {
    media::AudioClip c;
    c.samples = {0, 1, -1, 32767, -32768};
    std::vector<uint8_t> wav = media::EncodeWav(c);
    // A 44-byte header, then five samples of 2 bytes each.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // Sample rate at byte 24, little-endian.
    EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, media::AudioSampleRate);
    // -1 as the third sample, then the two extremes.
    EXPECT_EQ(wav[48], 0xFF);
    EXPECT_EQ(wav[49], 0xFF);
    EXPECT_EQ(wav[50] | wav[51] << 8, 32767);
    EXPECT_EQ(wav[52] | wav[53] << 8, 0x8000);
}

TEST(Synth, ANoteIsMixedIntoTheBufferAndAClipIsScaledToItsPeak) {
    media::synth::Buffer buf(0.1);
    media::synth::Play(buf, media::synth::Bell(0, 69, 0.3f, 0.05f));
    media::AudioClip clip = media::synth::Finish("bell", buf, 0.5f, 0.8f, false);
    ASSERT_EQ(clip.samples.size(), buf.Size());
    int peak = 0;
    for (int16_t v : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The target peak is 16383.5, which no sample can hold, so a small tolerance allows for
    // rounding.
    EXPECT_NEAR(peak, 0.5 * 32767, 2);
    // An effect ends on silence.
    EXPECT_EQ(clip.samples.back(), 0);
    EXPECT_FLOAT_EQ(clip.volume, 0.8f);
}

TEST(Synth, AWrappingBufferCarriesANoteRoundToItsStart) {
    media::synth::Buffer buf(0.1, true);
    media::synth::Note n;
    // The note ends at 0.14 s in a buffer of 0.1 s, so its last 0.04 s fold back to the start.
    // Nothing else is played, so sound there can only be that tail.
    n.start = 0.09f;
    n.length = 0.05f;
    media::synth::Play(buf, n);
    float early = 0;
    for (size_t i = 0; i < 100; ++i) early = std::max(early, std::abs(buf.data[i]));
    EXPECT_GT(early, 0.0f);
}
