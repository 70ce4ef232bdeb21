/*
 * Checks how two components turn the screen's safe rectangle into the anchors of the rectangle
 * they sit on. Each test sets a screen of 1000 by 2000 units, adds the component and reads the
 * anchors back as fractions of that screen. SafeArea gets its flags after it is added and a frame
 * to act on them, while CSafeArea is read straight after AddComponent.
 */
#include "ui/SafeArea.h"

#include "UiFixture.h"
#include "engine/ui/UIFactory.h"

namespace {
class SafeAreaTest : public uitest::UiTest {
protected:
    void UseScreen(eng::ScreenRect safe) {
        eng::ScreenInfo s;
        s.width = 1000;
        s.height = 2000;
        s.safeArea = safe;
        platform.SetScreen(s);
        // Runs a frame so that a component added next starts on an engine that has already stepped
        // with this screen.
        engine.RunFrames(1);
    }
    eng::RectTransform* Rect() { return eng::UIFactory::CreateRect("Area", canvas); }
    // Initialised after the UiTest base, so the engine member already exists when the canvas is
    // made.
    eng::Transform* canvas = eng::UIFactory::CreateCanvas("Canvas")->GetTransform();
};
}  // namespace

TEST_F(SafeAreaTest, SafeAreaAppliesOnlyTheChosenHorizontalInsets) {
    struct Case {
        eng::ScreenRect safe;
        bool left, right;
        eng::Vector2 min, max;
    };
    // With x 100 and width 800, left gives 100 / 1000 = 0.1 and right gives (100 + 800) / 1000 =
    // 0.9. A side that is switched off keeps its full-screen anchor, and y stays 0 to 1 despite
    // the inset of 50.
    for (Case c : {Case{{0, 0, 1000, 2000}, true, true, {0, 0}, {1, 1}},
                   Case{{100, 50, 800, 1900}, true, true, {0.1f, 0}, {0.9f, 1}},
                   Case{{100, 50, 800, 1900}, false, true, {0, 0}, {0.9f, 1}},
                   Case{{100, 50, 800, 1900}, true, false, {0.1f, 0}, {1, 1}}}) {
        UseScreen(c.safe);
        eng::RectTransform* r = Rect();
        auto* area = r->GetGameObject()->AddComponent<zellora::SafeArea>();
        area->left = c.left;
        area->right = c.right;
        engine.RunFrames(1);
        EXPECT_NEAR(r->AnchorMin().x, c.min.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMin().y, c.min.y, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().x, c.max.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().y, c.max.y, 1e-6f);
    }
}

TEST_F(SafeAreaTest, CSafeAreaAppliesAllFourInsetsOnceAtCreation) {
    // Vertically 50 / 2000 = 0.025 and (50 + 1900) / 2000 = 0.975.
    UseScreen({100, 50, 800, 1900});
    eng::RectTransform* r = Rect();
    r->GetGameObject()->AddComponent<zellora::CSafeArea>();
    EXPECT_NEAR(r->AnchorMin().x, 0.1f, 1e-6f);
    EXPECT_NEAR(r->AnchorMin().y, 0.025f, 1e-6f);
    EXPECT_NEAR(r->AnchorMax().x, 0.9f, 1e-6f);
    EXPECT_NEAR(r->AnchorMax().y, 0.975f, 1e-6f);
    // Later changes are not followed.
    UseScreen({0, 0, 1000, 2000});
    EXPECT_NEAR(r->AnchorMin().x, 0.1f, 1e-6f);
}

TEST_F(SafeAreaTest, OffTheLayoutAMessageNotACrash) {
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    plain->AddComponent<zellora::SafeArea>();
    plain->AddComponent<zellora::BannerAnchor>();
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Plain has no rectangle transform"));
}
