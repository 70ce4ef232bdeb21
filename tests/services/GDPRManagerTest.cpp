#include "services/GDPRManager.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "services/ServicesFixture.h"

using zellora::ConsentDialog;
using zellora::GDPRManager;

class GDPRManagerTest : public PlatformServicesTest {
protected:
    GDPRManagerTest() {
        engine.Frame();
        eng::UIFactory::CreateEventSystem();
    }
    ~GDPRManagerTest() override { GDPRManager::Reset(); }

    void Start() {
        GDPRManager::ShowGDPR([this] { ++continued; });
    }
    void TapButton(const char* name) {
        eng::GameObject* o = eng::GameObject::Find(std::string("ConsentDialog/Panel/") + name);
        ASSERT_NE(o, nullptr) << name;
        eng::Rect r = static_cast<eng::RectTransform*>(o->GetTransform())->WorldRect();
        float x = r.x + r.width / 2, y = r.y + r.height / 2;
        platform.Press(0, x, y);
        Frames();
        platform.Release(0, x, y);
        Frames();
    }

    int continued = 0;
};

TEST_F(GDPRManagerTest, TheFirstStartWaitsForTheDialogAndRecordsItsClose) {
    Start();
    ASSERT_NE(ConsentDialog::Current(), nullptr);
    Frames(30);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(eng::Prefs::HasKey("policy"));

    TapButton("AcceptButton");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(eng::Prefs::GetInt("policy"), 1);
    EXPECT_EQ(ConsentDialog::Current(), nullptr);
    EXPECT_EQ(eng::GameObject::Find("ConsentDialog"), nullptr);
}

TEST_F(GDPRManagerTest, ALaterStartContinuesInsideTheCall) {
    Start();
    ConsentDialog::Current()->OnClickAccept();
    // The start-up saves the store right after; the next launch reads it back.
    ASSERT_TRUE(eng::Prefs::Save());
    eng::Prefs::Unload();

    continued = 0;
    Start();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ConsentDialog::Current(), nullptr);
}

TEST_F(GDPRManagerTest, OnlyTheValueOneCountsAsClosed) {
    for (int value : {0, 2, -1}) {
        eng::Prefs::SetInt("policy", value);
        continued = 0;
        Start();
        EXPECT_EQ(continued, 0) << value;
        ASSERT_NE(ConsentDialog::Current(), nullptr) << value;
        ConsentDialog::Current()->OnClickAccept();
        EXPECT_EQ(continued, 1) << value;
        Frames();
    }
}

TEST_F(GDPRManagerTest, ClosingTwiceOrAskingAgainContinuesOnce) {
    Start();
    ConsentDialog* dialog = ConsentDialog::Current();
    // Asked again while up: still one dialog.
    Start();
    EXPECT_EQ(ConsentDialog::Current(), dialog);
    dialog->OnClickAccept();
    dialog->OnClickAccept();
    Frames();
    EXPECT_EQ(continued, 1);
}

TEST_F(GDPRManagerTest, TheLinksFromTheSettingsOpenInTheBrowser) {
    Start();
    TapButton("TermsButton");
    TapButton("PrivacyButton");
    auto settings = eng::Resources::LoadSettings("GDPRManager");
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{settings->at("termsOfServiceUrl"),
                                                             settings->at("privacyPolicyUrl")}));
    EXPECT_EQ(continued, 0);
}

TEST_F(GDPRManagerTest, BadOrUnopenableLinksAreReportedAndStartUpGoesOn) {
    eng::Resources::RegisterSettings("GDPRManager", {{"termsOfServiceUrl", "file:///etc/passwd"}});
    platform.urlOpenerAvailable = false;
    Start();
    ConsentDialog* dialog = ConsentDialog::Current();
    dialog->OnClickTerms();
    dialog->OnClickPrivacy();
    EXPECT_TRUE(platform.openedUrls.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "The terms of service link \"file:///etc/passwd\" is not a web address"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Settings \"GDPRManager\": no \"privacyPolicyUrl\""));

    eng::Resources::RegisterSettings("GDPRManager", {{"termsOfServiceUrl", "https://zellora.example/t"},
                                                     {"privacyPolicyUrl", "https://zellora.example/p"}});
    dialog->OnClickAccept();
    Frames();
    eng::Prefs::DeleteKey("policy");
    Start();
    ConsentDialog::Current()->OnClickTerms();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "The terms of service link https://zellora.example/t could not be opened"));
    ConsentDialog::Current()->OnClickAccept();
    EXPECT_EQ(continued, 2);
}
