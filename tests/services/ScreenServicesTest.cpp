#include "services/ScreenServices.h"

#include "services/ServicesFixture.h"

using zellora::ScreenServices;

using ScreenServicesTest = PlatformServicesTest;

// A test's stand-ins answer for the scene they were set in only: a second scene starts with the
// real services, and what it sets goes with it.
TEST_F(ScreenServicesTest, HooksBelongToTheSceneTheyWereSetIn) {
    std::vector<std::string> events;
    ScreenServices::logEvent = [&](const std::string& name, const ScreenServices::Parameters&) {
        events.push_back("first " + name);
    };
    {
        eng::Scene second;
        EXPECT_FALSE(ScreenServices::logEvent);
        // No video front in this scene: nothing is paid for.
        int answers = 0;
        ScreenServices::ShowRewardAd([&](bool watched) {
            ++answers;
            EXPECT_FALSE(watched);
        });
        EXPECT_EQ(answers, 1);
        ScreenServices::logEvent = [&](const std::string& name, const ScreenServices::Parameters&) {
            events.push_back("second " + name);
        };
        ScreenServices::showRewardAd = [](ScreenServices::Answer answer) { answer(true); };
        ScreenServices::LogEvent("level_start", {});
    }
    ScreenServices::LogEvent("level_clear", {{"level", "3"}});
    EXPECT_EQ(events, (std::vector<std::string>{"second level_start", "first level_clear"}));
    EXPECT_FALSE(ScreenServices::showRewardAd);
}
