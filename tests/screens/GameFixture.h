#pragma once
// The whole game scene over the test driver: shipped catalogue and settings, a fresh data folder,
// recorded sounds, and services whose answers the test chooses. Played through pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "core/Director.h"
#include "core/PackageInfo.h"
#include "core/PuzzleCtrl.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerPrefsKey.h"
#include "screens/GameScene.h"
#include "screens/LevelStart.h"
#include "screens/PlayPage.h"
#include "services/ScreenServices.h"
#include "steps/GameSteps.h"
#include "ui/MessageManager.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/UiFixture.h"

namespace screentest {

inline const media::Atlas& Atlas() {
    static const media::Atlas atlas = art::BuildGameAtlas();
    return atlas;
}

struct Event {
    std::string name;
    std::string parameter;
    std::string value;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() { eng::Log::SetEcho(false); }
    ~GameTest() override {
        driver.reset();
        eng::Prefs::Unload();
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        eng::Log::SetEcho(true);
    }

    // Starts the game; `consent` false leaves the consent dialog open until CloseConsent.
    void Start(bool consent = true) {
        eng::Prefs::Unload();
        eng::Application::SetPersistentDataPath(data.path);
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
        std::vector<media::AudioClip> clips;
        for (const char* name :
             {"mainbgm", "playbgm", "block_click", "block_down", "block_wrong", "clear", "clearAfter",
              "item_hint", "popup_in", "popup_out", "reward", "reward2", "button_down", "button_up"})
            clips.push_back(uitest::Clip(name));
        zellora::SoundManager::SetClipLibrary(std::move(clips));
        driver.reset();
        eng::DriverOptions options;
        options.backend = &platform;
        driver = std::make_unique<eng::TestDriver>(options);
        // The services' answers are the new scene's, set before it is built.
        zellora::ScreenServices::logEvent = [this](const std::string& name,
                                                   const zellora::ScreenServices::Parameters& p) {
            events.push_back({name, p.empty() ? "" : p[0].first, p.empty() ? "" : p[0].second});
        };
        zellora::ScreenServices::pacedBreak = [this](zellora::ScreenServices::Answer a) {
            ++breaks;
            a(breakTaken);
        };
        zellora::ScreenServices::showRewardAd = [this](zellora::ScreenServices::Answer a) {
            ++videos;
            a(videoRewarded);
        };
        zellora::ScreenServices::showConsent = [this, consent](zellora::ScreenServices::Done done) {
            ++consentShown;
            if (consent)
                done();
            else
                pendingConsent = std::move(done);
        };
        if (realConsent) zellora::ScreenServices::showConsent = nullptr;
        driver->Frames(1);
        scene = zellora::BuildGameScene(Atlas(), sceneOptions);
        pageAtBuild = Page();
        Settle();
    }
    void CloseConsent() {
        auto done = std::move(pendingConsent);
        pendingConsent = nullptr;
        if (done) done();
        Settle();
    }
    // Long enough for a page fade or a popup animation.
    void Settle(double seconds = 1.2) { driver->Seconds(seconds); }

    zellora::PuzzleCtrl& Ctrl() { return *scene.playPage->puzzleCtrl; }
    std::string Page() const { return zellora::PageManager::CurrentPageName(); }
    // The popups of the game's scene.
    zellora::PopupManager& Popups() const { return zellora::PopupsOf(driver->GetScene()); }
    std::string Popup() const {
        zellora::PopupHandler* p = Popups().CurrentPopup();
        return p ? p->Name() : "none";
    }
    std::string Text(const char* path) { return driver->TextOf(path).value_or("<missing>"); }
    // The texts of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        eng::Transform* toasts = zellora::MessageManager::Parent();
        if (!toasts) return out;
        for (eng::Transform* t : toasts->Children())
            if (auto* m = t->GetGameObject()->GetComponent<zellora::Message>();
                m && t->GetGameObject()->ActiveInHierarchy() && m->text)
                out.push_back(m->text->text);
        return out;
    }

    // Marks every tutorial as seen so none covers the board.
    void SkipTutorials() {
        for (auto key : {zellora::PlayerPrefsKey::FirstPlayKey, zellora::PlayerPrefsKey::FirstFakePlayKey,
                         zellora::PlayerPrefsKey::FirstRotatePlayKey})
            eng::Prefs::SetString(key, "false");
    }
    std::shared_ptr<zellora::Package> First(zellora::PlayMode mode) {
        return zellora::LevelStart::FirstPackage(mode);
    }
    void Play(const std::shared_ptr<zellora::Package>& p, size_t stage) {
        ASSERT_TRUE(p);
        ASSERT_LT(stage, p->levels.size());
        ASSERT_TRUE(zellora::LevelStart::Play(p, p->levels[stage]));
        Settle();
        ASSERT_EQ(Page(), "PlayPage");
    }
    void Solve() { ASSERT_EQ(zellora::GameSteps::Solve(*driver, Ctrl()).Error(), ""); }
    // Solves the level and waits out the clear animation and the popup's opening.
    void SolveToPopup() {
        Solve();
        Settle(2.5);
        ASSERT_EQ(Popup(), "ClearPopup");
    }
    void TapNext() {
        Settle(1.0);
        ASSERT_TRUE(driver->Tap("Popup/ClearPopup/Form/NextButton")) << driver->LastError();
        Settle();
    }

    // How the scene is built (extra pages, the first page); the game's own start by default.
    zellora::GameSceneOptions sceneOptions;
    uitest::TempFolder data;
    uitest::RecordingPlatform platform;
    std::unique_ptr<eng::TestDriver> driver;
    zellora::GameScene scene;
    std::vector<Event> events;
    int breaks = 0;
    bool breakTaken = false;
    int videos = 0;
    bool videoRewarded = true;
    int consentShown = 0;
    // The services' own consent dialog instead of the test's.
    bool realConsent = false;
    // The page shown when the scene had just been built, before any frame.
    std::string pageAtBuild;
    zellora::ScreenServices::Done pendingConsent;
};

}  // namespace screentest
