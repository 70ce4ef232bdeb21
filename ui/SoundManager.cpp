/*
 * Turns sound names into calls on the platform's audio device. The static entry points of Sound
 * fetch the scene's manager through Instance(), which parses the settings asset on first use and
 * keeps the result in the scene's state. The manager maps the name to an entry, finds the clip in
 * the library and hands it to one of two sources, which pass it to the effect or the music side of
 * the device. The library must be set before the asset is parsed, because entries without a clip
 * there are dropped.
 */
#include "ui/SoundManager.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneState.h"
#include "persistence/GameInfoManager.h"

namespace zellora {
namespace {
// Clip addresses stay put in the set while the audio device caches by them.
std::shared_ptr<media::ClipSet>& Library() {
    // Held outside the scene state, unlike the manager, and null until SetClipSet() fills it, so
    // each use checks it first.
    static std::shared_ptr<media::ClipSet> clips;
    return clips;
}
// The loaded settings asset and its sources, kept by the scene.
struct HeldSoundManager {
    std::unique_ptr<SoundManager> instance;
};
// Returned by reference so that Instance() can fill the slot in place and Unload() can empty it.
std::unique_ptr<SoundManager>& Held() {
    return eng::ActiveState<HeldSoundManager>().instance;
}
// Null while there is no engine; the sources then do nothing and IsPlaying() reports false.
eng::AudioDevice* Device() {
    eng::Engine* e = eng::Engine::Instance();
    return e ? &e->GetPlatform().Audio() : nullptr;
}

std::unique_ptr<SoundManager> Parse(const nlohmann::json& asset) {
    auto manager = std::make_unique<SoundManager>();
    // On a value that is not an object, find() yields end(), so a malformed asset is caught just
    // below. The result is then a manager without entries, not null, so Instance() keeps it and
    // does not parse again.
    auto list = asset.find("audioClips");
    if (!asset.is_object() || list == asset.end() || !list->is_array()) {
        eng::Log::Error("Settings asset \"SoundManager\" has no \"audioClips\" list");
        return manager;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        std::string where = "SoundManager audioClips[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("audio") || !e["audio"].is_string()) {
            eng::Log::Error(where + " has no \"audio\" name; skipped");
            continue;
        }
        SoundAudioClip entry;
        std::string name = e["audio"].get<std::string>();
        entry.name = name;
        // Without a library every entry is skipped here, which leaves the manager empty.
        if (!Library() || !Library()->Has(name)) {
            eng::Log::Error(where + ": no audio clip \"" + name + "\"; skipped");
            continue;
        }
        if (e.contains("volume")) {
            if (!e["volume"].is_number()) {
                eng::Log::Error(where + " (\"" + name + "\"): volume is not a number; 1 used");
            } else {
                entry.volume = e["volume"].get<float>();
            }
        }
        manager->audioClips.push_back(entry);
    }
    return manager;
}
}  // namespace

// Uses the volume passed in; the source's own clip and volume play no part.
void SoundSource::PlayOneShot(const media::AudioClip& effect, float effectVolume) {
    if (eng::AudioDevice* d = Device()) d->PlayEffect(effect, effectVolume);
}
void SoundSource::Play() {
    eng::AudioDevice* d = Device();
    if (!d || !clip) return;
    if (music)
        d->PlayMusic(*clip, volume, loop);
    else
        d->PlayEffect(*clip, volume);
}
// Acts on the music source alone: an effect already started cannot be cut short from here.
void SoundSource::Stop() {
    eng::AudioDevice* d = Device();
    if (d && music) d->StopMusic();
}
bool SoundSource::IsPlaying() const {
    eng::AudioDevice* d = Device();
    return d && music && d->MusicPlaying();
}

void SoundManager::SetClipLibrary(std::vector<media::AudioClip> clips) {
    SetClipSet(std::make_shared<media::ClipSet>(std::move(clips)));
}
void SoundManager::SetClipSet(std::shared_ptr<media::ClipSet> clips) {
    // The device streams the music from the library: it stops before the library goes, and the
    // asset's entries go with it.
    if (eng::AudioDevice* d = Device()) d->StopMusic();
    // Dropping the manager makes the next Instance() parse the asset again and check its names
    // against the new set.
    Unload();
    Library() = std::move(clips);
}
const media::AudioClip* SoundManager::FindClip(std::string_view name) {
    return Library() ? Library()->Get(name) : nullptr;
}

// A failed load leaves the slot empty, so each later call tries again and logs again.
SoundManager* SoundManager::Instance() {
    auto& held = Held();
    if (!held) {
        auto asset = eng::Resources::LoadSettings("SoundManager");
        if (!asset) {
            eng::Log::Error("Settings asset \"SoundManager\" cannot be loaded; no sound plays");
            return nullptr;
        }
        held = Parse(*asset);
    }
    return held.get();
}
void SoundManager::Unload() {
    // Pointers obtained from Instance() earlier dangle after this.
    Held().reset();
}

void SoundManager::SetUp() {
    // The sources are made once: an asset without clips runs the set-up on every call, and must not
    // pile up "Sounds" objects.
    if (!sfx || !bgm) {
        eng::GameObject* root = eng::GameObject::Create("Sounds");
        eng::GameObject* s = eng::GameObject::Create("sfx", root->GetTransform());
        sfx = eng::Ref<SoundSource>(s->AddComponent<SoundSource>());
        eng::GameObject* b = eng::GameObject::Create("bgm", root->GetTransform());
        SoundSource* music = b->AddComponent<SoundSource>();
        music->music = true;
        bgm = eng::Ref<SoundSource>(music);
    }
    // A filled map is also the sign that set-up is done: the callers run SetUp() only while it is
    // empty.
    for (const SoundAudioClip& c : audioClips) {
        // A second entry under a name already taken would be unreachable: the first one stays.
        if (!audios.emplace(c.name, c).second)
            eng::Log::Error("SoundManager: sound \"" + c.name +
                            "\" is listed twice; the first entry is used");
    }
}

const SoundAudioClip* SoundManager::Lookup(std::string_view name) const {
    auto it = audios.find(std::string(name));
    if (it == audios.end()) {
        eng::Log::Error("Missing key \"" + std::string(name) + "\": no such sound in SoundManager");
        return nullptr;
    }
    return &it->second;
}

void SoundManager::Play(std::string_view name, float volume) {
    // Checked first, so with effects switched off an unknown name is not even logged.
    if (!GameInfoManager::Option().isSfx) return;
    if (audios.empty()) SetUp();
    const SoundAudioClip* entry = Lookup(name);
    if (!entry || !sfx) return;
    // Callers ask for full volume with 1; the clip's own volume stands for it.
    if (!(volume < 1)) volume = entry->volume;
    // The volumes are not multiplied: for an entry at 0.6, a request of 1 plays at 0.6 and a
    // request of 0.3 plays at 0.3. Anything not below 1, NaN included, takes the entry's volume.
    if (const media::AudioClip* clip = FindClip(entry->name)) sfx->PlayOneShot(*clip, volume);
}

void SoundManager::PlayBGM(std::string_view name, float volume) {
    if (!GameInfoManager::Option().isBgm) return;
    if (audios.empty()) SetUp();
    // A running track is never replaced here; switching tracks is StopBGM first.
    if (!bgm || bgm->IsPlaying()) return;
    // Looked up after the check for a running track, so a wrong name goes unreported while music
    // plays.
    const SoundAudioClip* entry = Lookup(name);
    if (!entry) return;
    if (!(volume < 1)) volume = entry->volume;
    bgm->volume = volume;
    bgm->loop = true;
    // May be null, in which case Play() returns without touching the device.
    bgm->clip = FindClip(entry->name);
    bgm->Play();
}

void SoundManager::StopBGM() {
    if (audios.empty()) SetUp();
    if (bgm) bgm->Stop();
}

// Silent when the manager is null; Instance() has already logged why.
void Sound::Play(std::string_view name, float volume) {
    if (SoundManager* m = SoundManager::Instance()) m->Play(name, volume);
}
void Sound::PlayBGM(std::string_view name, float volume) {
    if (SoundManager* m = SoundManager::Instance()) m->PlayBGM(name, volume);
}
void Sound::StopBGM() {
    if (SoundManager* m = SoundManager::Instance()) m->StopBGM();
}

}  // namespace zellora
