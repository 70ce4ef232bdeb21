#pragma once
// PCM sound clips: 16-bit mono samples at one rate. Effects play once; music clips are made to loop
// without a seam.
#include <cstdint>
#include <string>
#include <vector>

namespace media {

inline constexpr int AudioSampleRate = 44100;

struct AudioClip {
    // The sound's name, the key the sound table uses.
    std::string name;
    int sampleRate = AudioSampleRate;
    std::vector<int16_t> samples;
    // The volume used when a caller asks for full volume.
    float volume = 1;
    bool music = false;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

// The clip as the bytes of a 16-bit mono WAV file, for listening to the sounds outside the game.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace media
