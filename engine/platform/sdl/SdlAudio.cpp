/*
 * Plays effects and music through SDL_mixer. An effect is converted once to the device's form,
 * cached under the address of its samples and played on a free channel; music takes no channel but
 * is pulled block by block through the mixer's music hook. The constructor records the form the
 * device reports, and both conversions aim at it. When no device opens, effects are dropped and
 * music is tracked only by the clock.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/platform/sdl/QuietStderr.h"

namespace eng {

namespace {
constexpr int kEffectGroup = 1;
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;

// Clamped before scaling to the mixer's 0 to 128, so 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
// Called by the mixer (on the audio thread, with the device locked) before it adds the effects.
void SDLCALL PullMusic(void* music, Uint8* stream, int len) {
    static_cast<MusicStream*>(music)->Mix(stream, len);
}

double Seconds() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

// A few samples spread over the clip: enough to tell two clips apart, cheap enough for every play.
uint64_t Checksum(const media::AudioClip& clip) {
    uint64_t h = 1469598103934665603ull;
    const size_t n = clip.samples.size();
    // Positions run evenly from the first sample to the last: with n = 31 they are 0, 2, 4 and so
    // on up to 30. A clip shorter than 16 samples repeats some, and an empty one skips the loop,
    // so n - 1 never wraps round.
    for (size_t k = 0; k < 16 && n > 0; ++k) {
        h ^= static_cast<uint16_t>(clip.samples[k * (n - 1) / 15]);
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

SdlAudio::SdlAudio() {
    bool started = false, opened = false;
    {
        // The sound system's own libraries write their complaints (no sound card, no such device)
        // straight to the terminal; our one warning below says what matters.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = started && Mix_OpenAudio(media::AudioSampleRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!started) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), the game runs silent");
        return;
    }
    // Set before the mixer is checked, so the destructor shuts the subsystem down even when only
    // the mixer failed to open.
    _ownsSubsystem = true;
    if (!opened) {
        Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "), the game runs silent");
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _deviceRate = frequency;
    _deviceFormat = format;
    _deviceChannels = channels;
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0)
        Log::Info("Audio: the dummy driver is in use, the game runs silent");
    _channels = Mix_AllocateChannels(kStartChannels);
    Mix_GroupChannels(0, _channels - 1, kEffectGroup);
}

SdlAudio::~SdlAudio() {
    if (_open) {
        // The hook reads _music and the channels read the cached bytes, so both are stopped before
        // any of that memory goes.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    for (auto& [key, c] : _chunks)
        if (c->chunk != nullptr) Mix_FreeChunk(c->chunk);
    _chunks.clear();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Release(Converted& c) {
    if (c.chunk == nullptr) return;
    // The mixer must let go of the samples before they are freed.
    for (int ch = 0; ch < _channels; ++ch)
        if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    // This frees the mixer's header only; the samples belong to c.bytes and go when the caller
    // erases the entry.
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
}

Mix_Chunk* SdlAudio::Chunk(const media::AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
    const uint64_t checksum = Checksum(clip);
    auto it = _chunks.find(clip.samples.data());
    if (it != _chunks.end()) {
        const Converted& c = *it->second;
        // The address alone does not identify a clip, since freed memory can be reused for another
        // one.
        if (c.sampleCount == clip.samples.size() && c.sampleRate == clip.sampleRate && c.checksum == checksum)
            return c.chunk;
        Release(*it->second);
        _chunks.erase(it);
    }
    auto converted = std::make_unique<Converted>();
    converted->sampleCount = clip.samples.size();
    converted->sampleRate = clip.sampleRate;
    converted->checksum = checksum;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, _deviceFormat,
                          static_cast<Uint8>(_deviceChannels), _deviceRate) < 0) {
        Log::Warning("Audio: clip \"" + clip.name +
                     "\" cannot be converted for the device: " + SDL_GetError());
        // Kept without a chunk, so the next play of this clip finds the entry and gives up without
        // converting or warning again.
        _chunks.emplace(clip.samples.data(), std::move(converted));
        return nullptr;
    }
    const size_t inBytes = clip.samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must have room for the largest stage of the conversion,
    // not just for the input.
    converted->bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted->bytes.data(), clip.samples.data(), inBytes);
    cvt.buf = converted->bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: clip \"" + clip.name +
                     "\" cannot be converted for the device: " + SDL_GetError());
        _chunks.emplace(clip.samples.data(), std::move(converted));
        return nullptr;
    }
    // len_cvt is set only by a conversion. For example, 1000 mono samples are 2000 bytes and
    // become 4000 for a 16-bit stereo device at the same rate.
    int length = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
    converted->bytes.resize(static_cast<size_t>(length));
    // A rate change may leave the buffer sized for the worst case.
    converted->bytes.shrink_to_fit();
    // The chunk points into bytes without copying, so the vector must not be resized from here on.
    // Moving the unique_ptr into the map leaves the buffer where it is.
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(length));
    Mix_Chunk* chunk = converted->chunk;
    _chunks.emplace(clip.samples.data(), std::move(converted));
    return chunk;
}

int SdlAudio::FreeEffectChannel() {
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel >= 0) return channel;
    if (_channels < kMaxChannels) {
        // Doubling goes 16, 32, 64 and then stops. The new channels must join the group, or the
        // search below would not see them.
        _channels = Mix_AllocateChannels(std::min(_channels * 2, kMaxChannels));
        Mix_GroupChannels(0, _channels - 1, kEffectGroup);
        channel = Mix_GroupAvailable(kEffectGroup);
        if (channel >= 0) return channel;
    }
    // Every channel busy: the oldest effect gives way.
    channel = Mix_GroupOldest(kEffectGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
    return channel;
}

void SdlAudio::PlayEffect(const media::AudioClip& clip, float volume) {
    if (!_open) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) return;
    int channel = FreeEffectChannel();
    if (channel < 0) return;
    // The volume is set before the channel starts, so no sample plays at the previous volume.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        Log::Warning("Audio: effect \"" + clip.name + "\" did not start: " + Mix_GetError());
}

void SdlAudio::PlayMusic(const media::AudioClip& clip, float volume, bool loop) {
    if (!_open) {
        _silentMusic = !clip.samples.empty();
        _silentLoop = loop;
        // With no device, a 3 second clip started at second 10 counts as playing until 13, or
        // until stopped if it loops.
        _silentEnd = Seconds() + clip.Seconds();
        return;
    }
    // Unhooking waits for a mix in progress, so the stream is never changed under the mixer.
    Mix_HookMusic(nullptr, nullptr);
    if (clip.samples.empty()) {
        _music.Stop();
        return;
    }
    // Start stops the old track first, so after a failure nothing plays and the hook stays off.
    if (Status started =
            _music.Start(clip, _deviceFormat, _deviceChannels, _deviceRate, MixVolume(volume), loop);
        !started) {
        Log::Warning("Audio: music \"" + clip.name +
                     "\" cannot be converted for the device: " + started.Error());
        return;
    }
    // Hooked last, because the audio thread may call PullMusic at once and needs a fully set up
    // stream.
    Mix_HookMusic(PullMusic, &_music);
}

void SdlAudio::StopMusic() {
    _silentMusic = false;
    if (!_open) return;
    // Unhooked before Stop, which frees the converter and block that a running mix would be
    // reading.
    Mix_HookMusic(nullptr, nullptr);
    _music.Stop();
}

bool SdlAudio::MusicPlaying() const {
    if (!_open) return _silentMusic && (_silentLoop || Seconds() < _silentEnd);
    return _music.Playing();
}

int SdlAudio::PlayingEffects() const {
    if (!_open) return 0;
    // Counting all channels counts effects alone, since music never occupies one.
    return Mix_Playing(-1);
}

}  // namespace eng
