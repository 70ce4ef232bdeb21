// The window's placement file and the second start's show request, on SDL's dummy display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/WindowPlacement.h"

namespace {

// Gives each test its own data folder, named from the random seed and the test's name, so the
// tests cannot read one another's files. A platform that fails to start is left null, which a test
// needing a display has to assert first.
class WindowPlacementTest : public ::testing::Test {
protected:
    WindowPlacementTest() {
        eng::Log::SetEcho(false);
        folder = std::filesystem::temp_directory_path() /
                 ("zellora-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name repeats when the seed does. Leftovers of an earlier run go first, or the
        // "no file yet" check could find an old placement.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        eng::Application::SetPersistentDataPath(folder.string());
        eng::SdlPlatformOptions options;
        options.headless = true;
        options.audio = false;
        // SDL's displays are known only once video has started.
        platform = eng::SdlPlatform::Create(options).ValueOr(nullptr);
    }
    ~WindowPlacementTest() override {
        // The platform is destroyed while its data folder still exists, so removing the folder
        // comes after it.
        platform.reset();
        std::filesystem::remove_all(folder);
        eng::Log::SetEcho(true);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next Load.
    void Write(const std::string& text) { std::ofstream(folder / "window.json") << text; }

    std::filesystem::path folder;
    std::unique_ptr<eng::SdlPlatform> platform;
};

TEST_F(WindowPlacementTest, APlacementIsKeptOnlyWhenWholeAndOnADisplay) {
    ASSERT_TRUE(platform);
    EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known) << "no file yet";
    eng::WindowPlacement saved{true, 40, 30, 300, 500, true};
    saved.Save("window.json");
    eng::WindowPlacement read = eng::WindowPlacement::Load("window.json");
    ASSERT_TRUE(read.known);
    EXPECT_EQ(read.x, 40);
    EXPECT_EQ(read.y, 30);
    EXPECT_EQ(read.width, 300);
    EXPECT_EQ(read.height, 500);
    EXPECT_TRUE(read.fullscreen);
    struct Case {
        const char* what;
        const char* text;
    };
    // Every row is valid JSON that fails on one point, so a placement is refused for its values as
    // well as for its syntax.
    for (Case c : {Case{"off every display", R"({"x": 90000, "y": 90000, "width": 300, "height": 500})"},
                   Case{"a part missing", R"({"x": 10, "y": 10, "width": 300})"},
                   Case{"too small", R"({"x": 10, "y": 10, "width": 3, "height": 5})"},
                   Case{"not a number", R"({"x": "left", "y": 10, "width": 300, "height": 500})"}}) {
        SCOPED_TRACE(c.what);
        Write(c.text);
        EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known);
    }
    Write("{not json");
    EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known);
    EXPECT_TRUE(std::filesystem::exists(folder / "window.json.bad")) << "the damaged file is kept aside";
}

TEST_F(WindowPlacementTest, AShowRequestIsTakenOnce) {
    EXPECT_FALSE(eng::TakeShowRequest());
    eng::Status asked = eng::RequestShowWindow();
    ASSERT_TRUE(asked) << asked.Error();
    EXPECT_TRUE(eng::TakeShowRequest());
    // The first take used the request up. That also frees its file name for the directory made
    // next.
    EXPECT_FALSE(eng::TakeShowRequest());
    // A folder standing where the request would be is no request, and is left alone.
    std::filesystem::create_directory(folder / eng::kShowRequestFile);
    EXPECT_FALSE(eng::TakeShowRequest());
    EXPECT_TRUE(std::filesystem::is_directory(folder / eng::kShowRequestFile));
}

}  // namespace
