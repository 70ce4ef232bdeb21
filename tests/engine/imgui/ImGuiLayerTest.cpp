#include "engine/imgui/ImGuiLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/EngineFixture.h"
#include "engine/media/DrawList.h"

namespace {

// One panel at a known place with a button and a text field, driven by the headless backend.
class ImGuiLayerTest : public EngineTest {
protected:
    void SetUp() override {
        eng::ScreenInfo screen;
        screen.width = 800;
        screen.height = 600;
        platform.SetScreen(screen);
        layer = Make("Panels")->AddComponent<eng::ImGuiLayer>();
        layer->AddPanel([this] {
            ImGui::SetNextWindowPos(ImVec2(500, 20));
            ImGui::SetNextWindowSize(ImVec2(280, 200));
            ImGui::Begin("Panel");
            if (ImGui::Button("Press me", ImVec2(120, 30))) ++clicks;
            ImGui::InputText("Name", name, sizeof name);
            ImGui::End();
        });
        Frames(2);
    }
    // The pointer moves there, presses and lets go, a frame each, as a hand would.
    void Click(eng::Vector3 p) {
        platform.Move(p.x, p.y);
        Frames(1);
        platform.Press(0, p.x, p.y);
        Frames(1);
        platform.Release(0, p.x, p.y);
        Frames(2);
    }
    // The button's middle, in engine screen pixels (origin bottom-left): the first item of the
    // window sits under its title bar.
    eng::Vector3 ButtonPoint() const { return {560, 600 - 60, 0}; }
    eng::Vector3 FieldPoint() const { return {600, 600 - 95, 0}; }

    eng::ImGuiLayer* layer = nullptr;
    int clicks = 0;
    char name[32] = "";
};

TEST_F(ImGuiLayerTest, APressAndReleaseOnAButtonClicksItOnce) {
    Click(ButtonPoint());
    EXPECT_EQ(clicks, 1);
    // A press beside the window does nothing.
    Click({100, 100, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImGuiLayerTest, TypedTextAndEditingKeysReachAFocusedField) {
    Click(FieldPoint());
    EXPECT_TRUE(layer->TypingText());
    platform.TypeText("levels");
    Frames(1);
    platform.PressKey(eng::KeyCode::Backspace);
    Frames(2);
    EXPECT_STREQ(name, "level");
    // Away from the field the keyboard is the game's again.
    Click({100, 100, 0});
    EXPECT_FALSE(layer->TypingText());
}

TEST_F(ImGuiLayerTest, TheWindowCoversItsAreaOnly) {
    EXPECT_TRUE(layer->Covers({510, 600 - 30, 0}));
    EXPECT_TRUE(layer->Covers({770, 600 - 210, 0}));
    EXPECT_FALSE(layer->Covers({490, 600 - 30, 0}));
    EXPECT_FALSE(layer->Covers({600, 600 - 230, 0}));
}

TEST_F(ImGuiLayerTest, ThePanelsBecomeClippedTrianglesOnTheFontSheet) {
    media::DrawList list;
    list.Begin(800, 600);
    layer->AppendTo(list);
    int triangles = 0, clips = 0;
    for (const media::DrawCommand& c : list.Commands()) {
        if (c.kind == media::DrawKind::Triangles) {
            triangles += c.count / 3;
            EXPECT_NE(c.atlas, nullptr);
        }
        if (c.kind == media::DrawKind::Clip && c.first >= 0) ++clips;
    }
    EXPECT_GT(triangles, 20);
    EXPECT_GE(clips, 1);
    // Everything lies within the window, in the list's top-left space.
    for (const media::Vertex& v : list.Vertices()) {
        EXPECT_GE(v.position.x, 499.0f);
        EXPECT_LE(v.position.x, 781.0f);
        EXPECT_GE(v.position.y, 19.0f);
        EXPECT_LE(v.position.y, 221.0f);
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
    }
    // A disabled layer draws nothing.
    layer->GetGameObject()->SetActive(false);
    list.Begin(800, 600);
    eng::ImGuiPass pass;
    pass.Draw(engine.GetScene(), list);
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
