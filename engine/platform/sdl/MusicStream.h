#pragma once
// The music track as the mixer pulls it: the clip's mono samples are converted for the device a
// block at a time while they play, so no device copy of a whole track (megabytes) is held. At the
// clip's own rate the bytes that reach the device are those of converting the whole clip at once;
// a device at another rate gets them through a resampler that keeps its state from block to block.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Result.h"

namespace media {
struct AudioClip;
}

namespace eng {

class MusicStream {
public:
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Starts the clip from its beginning for a device of this format, channel count and rate, at a
    // mixer volume (0 to 128). The clip's samples are read while it plays: they must stay put until
    // Stop or the next Start. Fails, saying why, when the device's form cannot be made.
    Status Start(const media::AudioClip& clip, uint16_t format, int channels, int rate, int volume,
                 bool loop);
    void Stop();
    // Mixes the next len bytes of the track into stream at the volume, as the mixer mixes a channel;
    // after a track that does not loop has ended, nothing is added.
    void Mix(uint8_t* stream, int len);
    bool Playing() const { return _playing.load(std::memory_order_acquire); }

private:
    struct Converter;
    // Fills the block with the next converted bytes; false when the track has ended.
    bool Refill();

    std::unique_ptr<Converter> _converter;
    const int16_t* _samples = nullptr;
    size_t _count = 0;
    // The next source sample to convert.
    size_t _next = 0;
    bool _loop = false;
    bool _flushed = false;
    uint16_t _format = 0;
    int _volume = 0;
    std::vector<uint8_t> _block;
    size_t _blockLength = 0;
    size_t _blockRead = 0;
    std::atomic<bool> _playing{false};
};

}  // namespace eng
