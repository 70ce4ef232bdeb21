#include "engine/platform/sdl/MusicStream.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"

namespace {

// A clip that is not a whole number of the stream's blocks, so partial blocks and the loop's seam
// are both crossed, with full-scale peaks so clipping in the conversion shows.
media::AudioClip TestClip(size_t samples) {
    media::AudioClip clip;
    clip.name = "test";
    clip.samples.resize(samples);
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / clip.sampleRate;
        const double v = std::sin(2 * M_PI * 440 * t) * 0.8 + std::sin(2 * M_PI * 97 * t) * 0.5;
        clip.samples[i] = static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32767);
    }
    clip.samples[samples / 3] = 32767;
    clip.samples[samples / 2] = -32768;
    return clip;
}

// The device's bytes of the whole clip converted at once: what a channel used to play.
std::vector<uint8_t> WholeConversion(const media::AudioClip& clip, int channels) {
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, AUDIO_S16SYS,
                                static_cast<Uint8>(channels), clip.sampleRate),
              0);
    const size_t inBytes = clip.samples.size() * sizeof(int16_t);
    std::vector<uint8_t> bytes(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), clip.samples.data(), inBytes);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed != 0) {
        EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    }
    bytes.resize(static_cast<size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
    return bytes;
}

// What the mixer puts on the device for `total` bytes of the converted clip at a volume.
std::vector<uint8_t> Mixed(const std::vector<uint8_t>& converted, size_t total, bool loop, int volume) {
    std::vector<uint8_t> source;
    while (source.size() < total && (loop || source.empty()))
        source.insert(source.end(), converted.begin(), converted.end());
    source.resize(std::min(source.size(), total));
    std::vector<uint8_t> out(total, 0);
    SDL_MixAudioFormat(out.data(), source.data(), AUDIO_S16SYS, static_cast<Uint32>(source.size()), volume);
    return out;
}

// Pulls `total` bytes from the stream in calls of the given sizes, in turn.
std::vector<uint8_t> Pull(eng::MusicStream& stream, size_t total, const std::vector<int>& calls) {
    std::vector<uint8_t> out(total, 0);
    size_t at = 0;
    for (size_t k = 0; at < total; ++k) {
        const int n =
            static_cast<int>(std::min<size_t>(static_cast<size_t>(calls[k % calls.size()]), total - at));
        stream.Mix(out.data() + at, n);
        at += static_cast<size_t>(n);
    }
    return out;
}

TEST(MusicStream, AtTheClipsRateTheDeviceGetsTheWholeConversionByteForByte) {
    struct Case {
        const char* what;
        int channels;
        bool loop;
        int volume;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {"stereo, looping, the mixer's usual call", 2, true, 77, {4096}},
        {"stereo, once, calls of changing size", 2, false, 128, {4, 1000, 8192, 12}},
        {"mono device, looping", 1, true, 128, {2046, 2}},
        {"four channels, once, quiet", 4, false, 9, {4096, 24}},
    };
    const media::AudioClip clip = TestClip(5003);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> converted = WholeConversion(clip, c.channels);
        // Past the end: twice round for a looping track, silence after one that stops.
        const size_t total = converted.size() * 2 + 4 * static_cast<size_t>(c.channels) * 100;
        eng::MusicStream stream;
        eng::Status started = stream.Start(clip, AUDIO_S16SYS, c.channels, clip.sampleRate, c.volume, c.loop);
        ASSERT_TRUE(started) << started.Error();
        const std::vector<uint8_t> got = Pull(stream, total, c.calls);
        const std::vector<uint8_t> want = Mixed(converted, total, c.loop, c.volume);
        ASSERT_EQ(got.size(), want.size());
        size_t first = 0;
        while (first < got.size() && got[first] == want[first]) ++first;
        EXPECT_EQ(first, got.size()) << "the first differing byte";
        EXPECT_EQ(stream.Playing(), c.loop);
    }
}

TEST(MusicStream, ATrackThatDoesNotLoopEndsWithItsLastByte) {
    const media::AudioClip clip = TestClip(3000);
    const size_t bytes = WholeConversion(clip, 2).size();
    eng::MusicStream stream;
    ASSERT_TRUE(stream.Start(clip, AUDIO_S16SYS, 2, clip.sampleRate, 128, false));
    std::vector<uint8_t> out(bytes, 0);
    stream.Mix(out.data(), static_cast<int>(bytes - 4));
    EXPECT_TRUE(stream.Playing());
    stream.Mix(out.data() + bytes - 4, 4);
    EXPECT_FALSE(stream.Playing());
    // Starting again plays from the beginning; stopping ends it at once and adds nothing more.
    ASSERT_TRUE(stream.Start(clip, AUDIO_S16SYS, 2, clip.sampleRate, 128, false));
    EXPECT_TRUE(stream.Playing());
    stream.Stop();
    EXPECT_FALSE(stream.Playing());
    std::vector<uint8_t> after(64, 0);
    stream.Mix(after.data(), 64);
    EXPECT_EQ(after, std::vector<uint8_t>(64, 0));
    // An empty clip does not start.
    eng::Status empty = stream.Start(media::AudioClip{}, AUDIO_S16SYS, 2, 44100, 128, true);
    EXPECT_EQ(empty.Error(), "no samples");
    EXPECT_FALSE(stream.Playing());
}

TEST(MusicStream, AtAnotherRateTheTrackIsResampledWithoutSeamsOrDrift) {
    const media::AudioClip clip = TestClip(20000);
    const int rate = 48000;
    const size_t frame = 2 * sizeof(int16_t);
    const size_t expected =
        static_cast<size_t>(std::llround(clip.samples.size() * double(rate) / clip.sampleRate));
    // The mixer's call sizes do not change what it gets.
    std::vector<uint8_t> first, second;
    for (auto* into : {&first, &second}) {
        eng::MusicStream stream;
        eng::Status started = stream.Start(clip, AUDIO_S16SYS, 2, rate, 128, false);
        ASSERT_TRUE(started) << started.Error();
        *into = Pull(stream, (expected + 2000) * frame,
                     into == &first ? std::vector<int>{4096} : std::vector<int>{12, 30000, 400});
        EXPECT_FALSE(stream.Playing());
    }
    EXPECT_EQ(first, second);
    // As long as the clip lasts at the device's rate, to within a few samples.
    size_t last = first.size();
    while (last >= frame &&
           std::all_of(first.begin() + static_cast<long>(last - frame),
                       first.begin() + static_cast<long>(last), [](uint8_t b) { return b == 0; }))
        last -= frame;
    EXPECT_NEAR(static_cast<double>(last / frame), static_cast<double>(expected), 8.0);
    // Looping goes on past the end with sound.
    eng::MusicStream looping;
    ASSERT_TRUE(looping.Start(clip, AUDIO_S16SYS, 2, rate, 128, true));
    const std::vector<uint8_t> round = Pull(looping, (expected * 2 + 1000) * frame, {4096});
    EXPECT_TRUE(looping.Playing());
    const size_t tailStart = (expected * 2) * frame;
    EXPECT_TRUE(std::any_of(round.begin() + static_cast<long>(tailStart), round.end(),
                            [](uint8_t b) { return b != 0; }));
}

}  // namespace
