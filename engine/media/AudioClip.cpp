/*
 * Writes a clip as WAV bytes, a 44-byte header followed by the samples, with each number stored
 * low byte first whatever the machine's own order.
 */
#include "engine/media/AudioClip.h"

namespace media {

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.reserve(44 + dataBytes);
    // A rate of zero or less falls back to the standard one.
    const auto rate = static_cast<uint32_t>(clip.sampleRate > 0 ? clip.sampleRate : AudioSampleRate);
    tag("RIFF");
    // Counts the bytes after this field: 100 samples give 36 + 200 = 236.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // PCM, one channel, 16 bits.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : clip.samples) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace media
