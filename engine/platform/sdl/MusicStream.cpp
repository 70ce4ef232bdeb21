#include "engine/platform/sdl/MusicStream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/media/AudioClip.h"

namespace eng {

namespace {
// Source samples converted at a time: small against a track, large against the mixer's calls.
constexpr size_t kBlockSamples = 2048;
}  // namespace

struct MusicStream::Converter {
    // At the clip's rate: a block-by-block conversion without state.
    SDL_AudioCVT cvt{};
    // At another rate: a resampler that carries its state across blocks.
    SDL_AudioStream* resampler = nullptr;
    size_t blockSamples = kBlockSamples;

    ~Converter() {
        if (resampler != nullptr) SDL_FreeAudioStream(resampler);
    }
};

MusicStream::MusicStream() = default;
MusicStream::~MusicStream() = default;

Status MusicStream::Start(const media::AudioClip& clip, uint16_t format, int channels, int rate, int volume,
                          bool loop) {
    Stop();
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        return Fail("no samples");
    }
    auto converter = std::make_unique<Converter>();
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    if (clip.sampleRate == rate) {
        if (SDL_BuildAudioCVT(&converter->cvt, AUDIO_S16SYS, 1, clip.sampleRate, format,
                              static_cast<Uint8>(channels), rate) < 0) {
            return Fail(SDL_GetError());
        }
        _block.resize(kBlockSamples * sizeof(int16_t) *
                      static_cast<size_t>(std::max(converter->cvt.len_mult, 1)));
    } else {
        converter->resampler =
            SDL_NewAudioStream(AUDIO_S16SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels), rate);
        if (converter->resampler == nullptr) {
            return Fail(SDL_GetError());
        }
        // Blocks of a whole number of the rates' common periods, so no fraction of an output sample is
        // lost at a block's end and the pitch stays true.
        const size_t period = static_cast<size_t>(clip.sampleRate / std::gcd(clip.sampleRate, rate));
        if (period <= kBlockSamples * 4)
            converter->blockSamples = std::max<size_t>(1, kBlockSamples / period) * period;
        const size_t outFrames =
            converter->blockSamples * static_cast<size_t>(rate) / static_cast<size_t>(clip.sampleRate) + 1;
        _block.resize(outFrames * static_cast<size_t>(frameBytes));
    }
    _converter = std::move(converter);
    _samples = clip.samples.data();
    _count = clip.samples.size();
    _next = 0;
    _loop = loop;
    _flushed = false;
    _format = format;
    _volume = std::clamp(volume, 0, SDL_MIX_MAXVOLUME);
    _blockLength = 0;
    _blockRead = 0;
    _playing.store(true, std::memory_order_release);
    return {};
}

void MusicStream::Stop() {
    _playing.store(false, std::memory_order_release);
    _converter.reset();
    _samples = nullptr;
    _count = 0;
    _block.clear();
    _block.shrink_to_fit();
}

bool MusicStream::Refill() {
    _blockRead = 0;
    _blockLength = 0;
    Converter& c = *_converter;
    if (c.resampler == nullptr) {
        if (_next == _count) {
            if (!_loop) return false;
            _next = 0;
        }
        const size_t n = std::min(c.blockSamples, _count - _next);
        std::memcpy(_block.data(), _samples + _next, n * sizeof(int16_t));
        _next += n;
        SDL_AudioCVT cvt = c.cvt;
        cvt.buf = _block.data();
        cvt.len = static_cast<int>(n * sizeof(int16_t));
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) return false;
        _blockLength = static_cast<size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
        return _blockLength > 0;
    }
    while (!_flushed && SDL_AudioStreamAvailable(c.resampler) < static_cast<int>(_block.size())) {
        if (_next == _count) {
            if (_loop) {
                _next = 0;
            } else {
                // The resampler holds back the last few milliseconds until more input follows, and its
                // flush drops them: silence after the track lets them out.
                const std::vector<int16_t> silence(c.blockSamples, 0);
                SDL_AudioStreamPut(c.resampler, silence.data(),
                                   static_cast<int>(silence.size() * sizeof(int16_t)));
                SDL_AudioStreamFlush(c.resampler);
                _flushed = true;
                break;
            }
        }
        const size_t n = std::min(c.blockSamples, _count - _next);
        if (SDL_AudioStreamPut(c.resampler, _samples + _next, static_cast<int>(n * sizeof(int16_t))) != 0)
            return false;
        _next += n;
    }
    const int got = SDL_AudioStreamGet(c.resampler, _block.data(), static_cast<int>(_block.size()));
    if (got <= 0) return false;
    _blockLength = static_cast<size_t>(got);
    return true;
}

void MusicStream::Mix(uint8_t* stream, int len) {
    if (!Playing() || _converter == nullptr) return;
    size_t left = static_cast<size_t>(std::max(len, 0));
    while (left > 0) {
        if (_blockRead == _blockLength && !Refill()) {
            _playing.store(false, std::memory_order_release);
            return;
        }
        const size_t n = std::min(left, _blockLength - _blockRead);
        // The mixer's own call for a channel, so the device gets the same values it did when the
        // whole track was a channel's sound.
        SDL_MixAudioFormat(stream, _block.data() + _blockRead, _format, static_cast<Uint32>(n), _volume);
        stream += n;
        left -= n;
        _blockRead += n;
    }
    // A track that does not loop has ended with its last byte, not one call of the mixer later.
    const bool sourceDone = _converter->resampler == nullptr
                                ? _next == _count && !_loop
                                : _flushed && SDL_AudioStreamAvailable(_converter->resampler) == 0;
    if (_blockRead == _blockLength && sourceDone) _playing.store(false, std::memory_order_release);
}

}  // namespace eng
