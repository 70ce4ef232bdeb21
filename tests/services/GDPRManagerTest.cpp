#include "services/GDPRManager.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "services/ServicesFixture.h"
#include "services/TextPanel.h"

using zellora::ConsentDialog;
using zellora::GDPRManager;
using zellora::TextPanel;

class GDPRManagerTest : public PlatformServicesTest {
protected:
    GDPRManagerTest() {
        engine.Frame();
        eng::UIFactory::CreateEventSystem();
    }
    void Start() {
        GDPRManager::ShowGDPR([this] { ++continued; });
    }
    void TapButton(const char* name) { TapPath(std::string("ConsentDialog/Panel/") + name); }
    void TapPath(const std::string& path) {
        eng::GameObject* o = eng::GameObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        eng::Rect r = static_cast<eng::RectTransform*>(o->GetTransform())->WorldRect();
        float x = r.x + r.width / 2, y = r.y + r.height / 2;
        platform.Press(0, x, y);
        Frames();
        platform.Release(0, x, y);
        Frames();
    }

    std::string Text(const char* path) {
        eng::GameObject* o = eng::GameObject::Find(path);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<missing " + std::string(path) + ">";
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

// The terms and the privacy policy ship with the game: each opens in a scrolling panel, with no
// browser and no link needed; the back key closes the panel and leaves the dialog waiting.
TEST_F(GDPRManagerTest, TheTermsAndThePrivacyPolicyAreShownFromTheGamesOwnFiles) {
    platform.urlOpenerAvailable = false;
    Start();
    struct Case {
        const char* button;
        const char* title;
        const char* opening;
    };
    for (Case c : {Case{"TermsButton", "Terms of Service", "Zellora is a puzzle game."},
                   Case{"PrivacyButton", "Privacy Policy", "Zellora keeps what it needs to play"}}) {
        SCOPED_TRACE(c.button);
        TapButton(c.button);
        ASSERT_NE(TextPanel::Current(), nullptr);
        EXPECT_EQ(Text("TextPanel/Panel/Title"), c.title);
        EXPECT_EQ(Text("TextPanel/Panel/Text/Content/Paragraph0").rfind(c.opening, 0), 0u);
        EXPECT_NE(eng::GameObject::Find("TextPanel/Panel/Text/Content/Paragraph3"), nullptr);
        EXPECT_EQ(eng::GameObject::Find("TextPanel/Panel/BrowserButton"), nullptr);
        platform.PressKey(eng::KeyCode::Escape);
        Frames(2);
        EXPECT_EQ(TextPanel::Current(), nullptr);
        EXPECT_NE(ConsentDialog::Current(), nullptr);
    }
    EXPECT_TRUE(platform.openedUrls.empty());
    EXPECT_EQ(continued, 0);
}

// A web address set for a text is offered beside it; when no browser opens it the panel says so.
// Anything but a web address is never offered.
TEST_F(GDPRManagerTest, ALinkSetForATextIsOfferedAndAFailureIsShown) {
    eng::Resources::RegisterSettings("GDPRManager", {{"termsOfServiceUrl", "https://zellora.example/t"},
                                                     {"privacyPolicyUrl", "file:///etc/passwd"}});
    Start();
    TapButton("TermsButton");
    ASSERT_NE(TextPanel::Current(), nullptr);
    TapPath("TextPanel/Panel/BrowserButton");
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://zellora.example/t"});
    EXPECT_EQ(Text("TextPanel/Panel/Status"), "");
    platform.urlOpenerAvailable = false;
    TapPath("TextPanel/Panel/BrowserButton");
    EXPECT_EQ(Text("TextPanel/Panel/Status"), TextPanel::kNoBrowserMessage);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "The link https://zellora.example/t could not be opened"));
    TapPath("TextPanel/Panel/CloseButton");
    Frames();
    EXPECT_EQ(TextPanel::Current(), nullptr);

    TapButton("PrivacyButton");
    EXPECT_EQ(eng::GameObject::Find("TextPanel/Panel/BrowserButton"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "The privacy policy link \"file:///etc/passwd\" is not a web address"));
    // The two tries of the terms' link, and nothing for the refused one.
    EXPECT_EQ(platform.openedUrls.size(), 2u);
    ConsentDialog::Current()->OnClickAccept();
    EXPECT_EQ(continued, 1);
}

// The dialog and the text panel on screen are their scene's: a panel opened in a second scene
// neither finds nor closes the first scene's.
TEST_F(GDPRManagerTest, ASecondSceneHasItsOwnDialogAndPanel) {
    Start();
    TapButton("TermsButton");
    TextPanel* first = TextPanel::Current();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ConsentDialog::Current(), nullptr);
    {
        eng::Scene second;
        EXPECT_EQ(TextPanel::Current(), nullptr);
        EXPECT_EQ(ConsentDialog::Current(), nullptr);
        TextPanel* own = TextPanel::Show("Notes", "A second scene's text.", "");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(TextPanel::Current(), own);
    }
    Frames();
    EXPECT_EQ(TextPanel::Current(), first);
    EXPECT_EQ(Text("TextPanel/Panel/Title"), "Terms of Service");
}
