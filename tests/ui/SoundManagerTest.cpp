/*
 * Plays sounds by name and checks what reached the recording audio device, with which volume and
 * whether as effect or music. The fixture supplies two inputs, a library of clips and a settings
 * asset that lists clip names with volumes, and the base fixture unloads the manager so that each
 * test starts from them. Tests that need another asset unload the manager again and register or
 * clear settings before the first sound. Errors are checked through the captured log, since a
 * failed lookup shows only as a message and a missing entry in the played list.
 */
#include "ui/SoundManager.h"

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using zellora::GameInfoManager;
using zellora::Sound;
using zellora::SoundManager;

namespace {
// Effects "tap" (own volume 0.4) and "ding", music "main" and "play".
class SoundTest : public uitest::UiTest {
protected:
    // "ding" and "play" are listed without a volume, while "tap" and "main" carry one, so both
    // kinds of entry exist for effects and for music.
    SoundTest() {
        SoundManager::SetClipLibrary(
            {uitest::Clip("tap"), uitest::Clip("ding"), uitest::Clip("main"), uitest::Clip("play")});
        eng::Resources::RegisterSettings("SoundManager", {{"audioClips",
                                                           {{{"audio", "tap"}, {"volume", 0.4}},
                                                            {{"audio", "ding"}},
                                                            {{"audio", "main"}, {"volume", 0.8}},
                                                            {{"audio", "play"}}}}});
    }
    // A reference to the device's own list, so clear() really resets what was recorded.
    std::vector<uitest::Played>& Played() { return platform.audio.played; }
};
}  // namespace

// An asked volume of 1 or more selects the clip's 0.4, so 1.0 and 2.0 give the same result. Zero
// counts as below one: the effect is still played, at volume 0.
TEST_F(SoundTest, AskedVolumeBelowOneIsUsedElseTheClipsOwn) {
    struct Case {
        float asked;
        float used;
    };
    for (Case c : {Case{0.5f, 0.5f}, Case{1.0f, 0.4f}, Case{2.0f, 0.4f}, Case{0.0f, 0.0f}}) {
        Played().clear();
        Sound::Play("tap", c.asked);
        // The assertion ends the test on a wrong count, before Played()[0] could index an empty
        // list.
        ASSERT_EQ(Played().size(), 1u) << c.asked;
        EXPECT_FLOAT_EQ(Played()[0].volume, c.used) << c.asked;
        EXPECT_FALSE(Played()[0].music);
    }
}

// No frame is stepped between the three calls, and the repeated "tap" is not merged with the
// first.
TEST_F(SoundTest, EffectsOfOneFrameAllPlayAndTheSourcesAreMadeOnce) {
    Sound::Play("tap");
    Sound::Play("ding");
    Sound::Play("tap");
    EXPECT_EQ(Played().size(), 3u);
    eng::GameObject* sounds = eng::GameObject::Find("Sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_NE(eng::GameObject::Find("Sounds/sfx"), nullptr);
    EXPECT_NE(eng::GameObject::Find("Sounds/bgm"), nullptr);
    // Find returns a single object and would hide a second "Sounds", so the scene's roots are
    // counted; each match adds 1.
    int roots = 0;
    for (eng::Transform* r : engine.GetScene().Roots()) roots += r->GetGameObject()->Name() == "Sounds";
    EXPECT_EQ(roots, 1);
}

TEST_F(SoundTest, PlayBgmNeverReplacesARunningTrack) {
    Sound::PlayBGM("main");
    EXPECT_EQ(platform.audio.music, "main");
    EXPECT_TRUE(platform.audio.looping);
    EXPECT_FLOAT_EQ(Played().back().volume, 0.8f);
    Sound::PlayBGM("play");
    EXPECT_EQ(platform.audio.music, "main");
    // The count is still 1, so the second request never reached the device, rather than starting
    // and being undone.
    EXPECT_EQ(Played().size(), 1u);
    Sound::StopBGM();
    Sound::PlayBGM("play", 0.3f);
    EXPECT_EQ(platform.audio.music, "play");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.3f);
}

// Music is started while the option is still on, so there is a track for StopBGM to stop once it
// is off.
TEST_F(SoundTest, OptionsGateEffectsAndMusicButNotStop) {
    Sound::PlayBGM("main");
    GameInfoManager::Option().isBgm = false;
    GameInfoManager::Option().isSfx = false;
    Sound::Play("tap");
    // Effects off returns before the lookup: a wrong name goes unnoticed.
    Sound::Play("no-such-sound");
    Sound::StopBGM();
    // The earlier track has been stopped, so a running one can't be the reason for silence here;
    // only the option holds "play" back. The single recorded entry is the first "main".
    Sound::PlayBGM("play");
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_TRUE(platform.audio.music.empty());
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(SoundTest, AnUnknownNameLogsTheMissingKeyAndPlaysNothing) {
    Sound::Play("boom");
    Sound::PlayBGM("anthem");
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing key \"boom\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing key \"anthem\""));
}

TEST_F(SoundTest, BadAssetEntriesAreSkippedWithAMessageAndTheRestPlay) {
    // Drops the loaded manager so that the settings registered next are the ones the first Play
    // reads.
    SoundManager::Unload();
    eng::Resources::RegisterSettings("SoundManager", {{"audioClips",
                                                       {{{"audio", "tap"}, {"volume", "loud"}},
                                                        {{"volume", 0.5}},
                                                        {{"audio", "missing"}},
                                                        {{"audio", "tap"}, {"volume", 0.1}},
                                                        {{"audio", "ding"}, {"volume", 0.7}}}}});
    Sound::Play("tap");
    Sound::Play("ding");
    // Of five entries only 0 and 4 give a playable sound: 1 has no name, 2 names no clip in the
    // library, and 3 repeats "tap".
    ASSERT_EQ(Played().size(), 2u);
    // The bad volume falls back to 1; the second "tap" entry does not replace the first.
    EXPECT_FLOAT_EQ(Played()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.7f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "audioClips[0] (\"tap\"): volume is not a number"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "audioClips[1] has no \"audio\" name"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no audio clip \"missing\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"tap\" is listed twice"));
}

// StopBGM is called as well, since it too has to cope with a manager that could not be loaded.
TEST_F(SoundTest, WithoutTheAssetEveryCallIsANoOpWithAMessage) {
    SoundManager::Unload();
    eng::Resources::ClearRegistrations();
    Sound::Play("tap");
    Sound::PlayBGM("main");
    Sound::StopBGM();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"SoundManager\" cannot be loaded"));
}

TEST_F(SoundTest, TheShippedAssetNamesEverySynthesisedSound) {
    SoundManager::Unload();
    eng::Resources::ClearRegistrations();
    eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
    // The clips are short silent ones made under the expected names, so the test concerns the
    // names in the asset and not the sound data.
    std::vector<media::AudioClip> clips;
    for (const char* n : {"mainbgm", "playbgm", "block_click", "block_down", "block_wrong", "clear",
                          "clearAfter", "item_hint", "popup_in", "popup_out", "reward", "reward2"})
        clips.push_back(uitest::Clip(n));
    SoundManager::SetClipLibrary(std::move(clips));
    // The manager is loaded while the resource folder is still a root. The roots are cleared
    // before the assertion, so that a failure doesn't leave the folder registered for later tests.
    SoundManager* m = SoundManager::Instance();
    eng::Resources::ClearRoots();
    ASSERT_NE(m, nullptr);
    for (const char* n : {"mainbgm", "playbgm", "block_click", "block_down", "block_wrong", "clear",
                          "clearAfter", "item_hint", "popup_in", "popup_out", "reward", "reward2"}) {
        Played().clear();
        // The two music names are played as effects as well, since the test asks only whether the
        // lookup succeeds.
        Sound::Play(n);
        EXPECT_EQ(Played().size(), 1u) << n;
    }
}
