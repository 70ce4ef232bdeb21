/*
 * Runs one ImGui panel for two frames on an engine with a null platform, appends the layer's
 * output to a draw list and has a separate headless SDL window render that list to an image.
 * Pixels are then sampled outside and inside the panel's rectangle. Both platforms are given the
 * same 800 x 600 size, so the panel's coordinates serve directly as pixel positions.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <set>

#include "engine/EngineFixture.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/media/DrawList.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

const media::Color kClear(10, 20, 30);

// A panel window at (100, 100) of 300 x 200 (top-left space), drawn by the headless SDL backend.
TEST(ImGuiDraw, ThePanelsTrianglesReachTheWindowInsideTheirPlaceOnly) {
    eng::Log::SetEcho(false);
    eng::SdlPlatformOptions options;
    options.headless = true;
    options.audio = false;
    options.width = 800;
    options.height = 600;
    auto created = eng::SdlPlatform::Create(options);
    ASSERT_TRUE(created) << "no headless window: " << created.Error();
    std::unique_ptr<eng::SdlPlatform> sdl = std::move(*created);

    eng::NullPlatform input;
    eng::ScreenInfo screen;
    screen.width = 800;
    screen.height = 600;
    input.SetScreen(screen);
    eng::Engine engine(input);
    auto* layer = engine.GetScene().CreateObject("Panels", nullptr)->AddComponent<eng::ImGuiLayer>();
    layer->AddPanel([] {
        ImGui::SetNextWindowPos(ImVec2(100, 100));
        ImGui::SetNextWindowSize(ImVec2(300, 200));
        ImGui::Begin("Panel");
        ImGui::TextUnformatted("Some words to draw");
        ImGui::Button("A button", ImVec2(200, 40));
        ImGui::End();
    });
    engine.RunFrames(2);

    media::DrawList list;
    list.Begin(800, 600, kClear);
    layer->AppendTo(list);
    media::Image image = sdl->Render(list);
    ASSERT_EQ(image.Width(), 800);
    ASSERT_EQ(image.Height(), 600);
    // Outside the window nothing is drawn.
    for (auto [x, y] : {std::pair{50, 50}, std::pair{450, 150}, std::pair{250, 350}, std::pair{700, 550}})
        EXPECT_EQ(image.At(x, y), kClear) << x << "," << y;
    // Inside: the window's back, its title bar, the words and the button, in several colours.
    std::set<uint32_t> colours;
    int drawn = 0;
    // The 2-pixel inset skips the panel's edge. Steps of 2 give 98 rows (102 to 296) and 148
    // columns (102 to 396), the two factors of the threshold below.
    for (int y = 102; y < 298; y += 2)
        for (int x = 102; x < 398; x += 2) {
            media::Color c = image.At(x, y);
            if (!(c == kClear)) ++drawn;
            colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
        }
    // In integers, 98 * 148 = 14504 samples and nine tenths of that is 13053, so 13054 must differ
    // from the clear colour.
    EXPECT_GT(drawn, 98 * 148 * 9 / 10);
    EXPECT_GT(colours.size(), 5u);
    eng::Log::SetEcho(true);
}

}  // namespace
