#pragma once
// Audio through the mixer: effects on a pool of channels so they overlap, music streamed from the
// clip's samples as the mixer pulls it (the clip stays alive while it plays). Without a device it
// stays silent (one log line) and still keeps the music state.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"
#include "engine/platform/sdl/MusicStream.h"

struct Mix_Chunk;

namespace eng {

class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when a device (possibly the dummy one) is open and clips are mixed.
    bool IsOpen() const { return _open; }
    void PlayEffect(const media::AudioClip& clip, float volume) override;
    void PlayMusic(const media::AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    // Effects currently sounding.
    int PlayingEffects() const;

private:
    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
        // What the clip held when it was converted, to notice storage reused by another clip.
        size_t sampleCount = 0;
        int sampleRate = 0;
        uint64_t checksum = 0;
    };
    void Release(Converted& c);
    Mix_Chunk* Chunk(const media::AudioClip& clip);
    int FreeEffectChannel();

    bool _open = false;
    bool _ownsSubsystem = false;
    int _deviceRate = 0;
    uint16_t _deviceFormat = 0;
    int _deviceChannels = 0;
    int _channels = 0;
    // Keyed by the clip's sample storage, which normally lives as long as the sound table.
    std::unordered_map<const int16_t*, std::unique_ptr<Converted>> _chunks;
    // Read by the mixer's thread: changed only while it is unhooked.
    MusicStream _music;
    // Music state kept when silent, so the game's "is music playing" checks behave the same.
    bool _silentMusic = false;
    bool _silentLoop = false;
    double _silentEnd = 0;
};

}  // namespace eng
