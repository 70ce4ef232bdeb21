/*
 * Runs the stats and social components in a headless scene and reads the outcome from the
 * services' static functions and the captured log. Both fixtures store the player's consent first,
 * because neither component sends anything without it. A test creates a game object with the
 * component, runs a few frames, then checks whether the service started or the activation was
 * counted. The last test takes the consent away again and walks through a first launch.
 */
#include "engine/Application.h"

#include <nlohmann/json.hpp>
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "services/GDPRManager.h"
#include "services/ServicesFixture.h"
#include "services/SocialManager.h"
#include "services/SocialSdk.h"
#include "services/StatsManager.h"
#include "services/StatsService.h"

using zellora::GDPRManager;
using zellora::SocialManager;
using zellora::SocialSdk;
using zellora::StatsManager;
using zellora::StatsService;

// The player consented on an earlier launch.
class StatsManagerTest : public PlatformServicesTest {
protected:
    // The base constructor has by now switched to the fresh data folder and unloaded the
    // preferences, so the consent lands in this test's own ones.
    StatsManagerTest() { eng::Prefs::SetInt(GDPRManager::policyKey, 1); }
    void StartStats() {
        engine.GetScene().CreateObject("StatsManager")->AddComponent<StatsManager>();
        Frames();
    }
};

TEST_F(StatsManagerTest, StartsWithItsOptionsAndTheKeyNeverShows) {
    std::string key = eng::Resources::LoadSettings("StatsManager")->at("apiKey");
    // The test relies on the key in the shipped settings, so a bad one stops it here and not in a
    // later check.
    ASSERT_TRUE(StatsService::IsValidKey(key));
    StartStats();
    ASSERT_TRUE(StatsService::IsStarted());
    EXPECT_EQ(StatsService::Options().apiKey, key);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             "Stats service started: crash reporting on, logging verbose, "
                             "in-app messaging on, performance metrics on"));
    // The parameters go in with "stage" first but are logged with "package" first, in the order of
    // their names.
    StatsManager::EventLog("LevelClear", {{"stage", "3"}, {"package", "Meadow"}});
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Info, R"(Stats event LevelClear {"package":"Meadow","stage":"3"})"));
    EXPECT_TRUE(NeverLogged(key));
    // Nor is it written anywhere in the data folder.
    for (const auto& e : std::filesystem::directory_iterator(dataFolder))
        EXPECT_EQ(ReadFile(e.path().filename().string()).find(key), std::string::npos) << e.path();
}

TEST_F(StatsManagerTest, AKeyThatIsNotTwentyCapitalsAndDigitsKeepsTheServiceOffWithoutShowingIt) {
    // In turn: 19 characters, 21 characters, 20 with lower-case letters, and 20 with a hyphen.
    for (const char* key :
         {"ZL7Q2M9X4K8R3T6V1B5", "ZL7Q2M9X4K8R3T6V1B5NN", "zl7q2m9x4k8r3t6v1b5n", "ZL7Q2M9X4K8R3T6V1B-N"}) {
        SCOPED_TRACE(key);
        eng::Resources::RegisterSettings("StatsManager", {{"apiKey", key}});
        // Without this, the lines of an earlier round would satisfy the checks of this one.
        log.Clear();
        StartStats();
        EXPECT_FALSE(StatsService::IsStarted());
        EXPECT_TRUE(
            log.Contains(eng::LogLevel::Error, "the API key is not 20 upper-case letters and digits"));
        StatsManager::EventLog("LevelClear", {});
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Stats event LevelClear dropped"));
        EXPECT_TRUE(NeverLogged(key));
    }
    eng::Resources::RegisterSettings("StatsManager", {{"apiKey", 12345}});
    StartStats();
    EXPECT_FALSE(StatsService::IsStarted());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Settings \"StatsManager\": \"apiKey\" is not a text"));
}

class SocialManagerTest : public PlatformServicesTest {
protected:
    SocialManagerTest() { eng::Prefs::SetInt(GDPRManager::policyKey, 1); }
    void Create() { engine.GetScene().CreateObject("SocialManager")->AddComponent<SocialManager>(); }
};

TEST_F(SocialManagerTest, ActivationWaitsForTheSdkOrGoesAtOnceWhenItIsUp) {
    Create();
    EXPECT_EQ(SocialSdk::Activations(), 0);
    Frames(2);
    EXPECT_EQ(SocialSdk::Activations(), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             "Social app activation sent for " + eng::Application::Identifier()));

    // The SDK is up by now, so the second activation counts without a frame in between.
    Create();
    EXPECT_EQ(SocialSdk::Activations(), 2);
}

TEST_F(SocialManagerTest, AnActivationBeforeInitialisationIsRefused) {
    SocialSdk::ActivateApp();
    EXPECT_EQ(SocialSdk::Activations(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Social app activation refused"));
}

// On the first launch neither the stats service nor the social activation sends anything while the
// consent dialog is open; both start once it is closed.
TEST_F(SocialManagerTest, NothingStartsBeforeConsentAndBothStartAfterIt) {
    // Undoes what the fixture's constructor stored; it has to happen before the dialog is shown
    // and the components are created.
    eng::Prefs::DeleteKey(GDPRManager::policyKey);
    GDPRManager::ShowGDPR(nullptr);
    engine.GetScene().CreateObject("StatsManager")->AddComponent<StatsManager>();
    Create();
    // Two frames are enough for an activation when consent is there, so after three the zero below
    // is due to the open dialog.
    Frames(3);
    EXPECT_FALSE(StatsService::IsStarted());
    EXPECT_EQ(SocialSdk::Activations(), 0);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "Social app activation sent"));
    GDPRManager::OnMenuClosed();
    Frames(3);
    EXPECT_TRUE(StatsService::IsStarted());
    EXPECT_EQ(SocialSdk::Activations(), 1);
}
