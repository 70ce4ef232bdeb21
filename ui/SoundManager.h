#pragma once
// All audio of the game: named sounds from the settings asset "SoundManager", effects one-shot on
// the "sfx" source, music looping on the "bgm" source, both gated by the player's options.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/ClipSet.h"

namespace zellora {

// Plays clips through the platform's audio device; the music source drives the single music
// channel, any other source plays one-shot effects.
class SoundSource : public eng::Component {
public:
    const media::AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool music = false;

    void PlayOneShot(const media::AudioClip& effect, float effectVolume);
    void Play();
    void Stop();
    bool IsPlaying() const;
};

struct SoundAudioClip {
    // The sound's name, the clip's in the library; the clip is looked up when it plays, so one
    // still being made is waited for only then.
    std::string name;
    // The volume used when a caller asks for full volume.
    float volume = 1;
};

class SoundManager {
public:
    // The asset's entries, in order: {"audioClips": [{"audio": "mainbgm", "volume": 0.6}, ...]}.
    std::vector<SoundAudioClip> audioClips;
    std::unordered_map<std::string, SoundAudioClip> audios;
    eng::Ref<SoundSource> bgm;
    eng::Ref<SoundSource> sfx;

    // The clips the asset's names refer to (the sounds synthesised at start-up). Entries whose clip
    // is not here are left out of the asset with a logged line.
    static void SetClipLibrary(std::vector<media::AudioClip> clips);
    // The same from a set whose clips may still be being made.
    static void SetClipSet(std::shared_ptr<media::ClipSet> clips);
    // Waits for the clip when it is still being made; null when the library has none of the name.
    static const media::AudioClip* FindClip(std::string_view name);

    // The loaded asset; loaded again when missing. Null (logged) when the asset cannot be read.
    static SoundManager* Instance();
    // Forgets the loaded asset and its sources (tests, a new scene).
    static void Unload();

    void Play(std::string_view name, float volume = 1);
    void PlayBGM(std::string_view name, float volume = 1);
    void StopBGM();

private:
    void SetUp();
    // The entry of `name`, or null with the missing-key error logged.
    const SoundAudioClip* Lookup(std::string_view name) const;
};

// The game's entry to sound: each call goes to SoundManager::Instance().
class Sound {
public:
    static void Play(std::string_view name, float volume = 1);
    static void PlayBGM(std::string_view name, float volume = 1);
    static void StopBGM();
};

}  // namespace zellora
