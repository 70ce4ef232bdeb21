/*
 * Opens the store page on a platform that records the addresses, and checks that the link from the
 * settings gets the application identifier put in, percent-encoded, and that a missing link or an
 * unavailable opener ends in a log line.
 */
#include "services/ReviewPage.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "services/ServicesFixture.h"

using zellora::ReviewPage;

class ReviewPageTest : public PlatformServicesTest {
protected:
    // The identifier lives outside the fixture and a test overwrites it, so it is read before the
    // test body and put back here.
    ~ReviewPageTest() override { eng::Application::SetIdentifier(identifier); }
    std::string identifier = eng::Application::Identifier();
};

TEST_F(ReviewPageTest, TheStoreLinkFromTheSettingsOpensWithTheAppIdentifier) {
    ReviewPage::OpenStore();
    std::string expected = eng::Resources::LoadSettings("ReviewPage")->at("storeLink");
    // 12 is the length of "{identifier}", ten letters and two braces.
    expected.replace(expected.find("{identifier}"), 12, identifier);
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{expected});

    eng::Resources::RegisterSettings("ReviewPage",
                                     {{"storeLink", "https://store.example/app?id={identifier}"}});
    // The space must become %20 and the & %26, since a bare & would end the id value in the query.
    eng::Application::SetIdentifier("com.zellora.hex puzzle&x");
    ReviewPage::OpenStore();
    EXPECT_EQ(platform.openedUrls.back(), "https://store.example/app?id=com.zellora.hex%20puzzle%26x");
}

TEST_F(ReviewPageTest, AMissingLinkOrAMissingOpenerIsReported) {
    eng::Resources::RegisterSettings("ReviewPage", nlohmann::json::object());
    ReviewPage::OpenStore();
    EXPECT_TRUE(platform.openedUrls.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "The store link is not set"));

    eng::Resources::RegisterSettings("ReviewPage", {{"storeLink", "https://store.example/app"}});
    platform.urlOpenerAvailable = false;
    ReviewPage::OpenStore();
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "The store link https://store.example/app could not be opened"));
}
