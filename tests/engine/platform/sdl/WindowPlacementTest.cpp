// The window's placement file and the second start's show request, on SDL's dummy display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/WindowPlacement.h"

namespace {

// Checks how a window placement survives a save and a load, and how a second start's request to
// show the window is handed over through a file. The fixture gives each test its own temporary
// folder and points the engine's persistent data path there, so the bare name "window.json" in
// Load and Save meets the file that Write puts in the folder. A headless platform is started last,
// because judging whether a placement lies on a display needs SDL's list of displays. The tests
// then read results from the returned values, the captured log and the files left in the folder.
class WindowPlacementTest : public ::testing::Test {
protected:
    WindowPlacementTest() {
        eng::Log::SetEcho(false);
        // Process id and test name together keep test runs going on at the same time out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("zellora-window-" + std::to_string(::getpid()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of a run that ended early are cleared
        // before the folder is made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        eng::Application::SetPersistentDataPath(folder.string());
        eng::SdlPlatformOptions options;
        options.headless = true;
        options.audio = false;
        // SDL's displays are known only once video has started.
        platform = eng::SdlPlatform::Create(options).ValueOr(nullptr);
    }
    // The platform goes first, while its data folder still exists; left to the member destructors,
    // it would outlive the folder.
    ~WindowPlacementTest() override {
        platform.reset();
        std::filesystem::remove_all(folder);
        eng::Log::SetEcho(true);
    }
    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement, before a following Load. An earlier file is overwritten whole.
    void Write(const std::string& text) { std::ofstream(folder / "window.json") << text; }

    std::filesystem::path folder;
    std::unique_ptr<eng::SdlPlatform> platform;
};

TEST_F(WindowPlacementTest, APlacementIsKeptOnlyWhenWholeAndOnADisplay) {
    // A failed Create arrives here as null through ValueOr, and the test stops before asking about
    // displays.
    ASSERT_TRUE(platform);
    EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known) << "no file yet";
    // The four numbers all differ, so two fields swapped in saving or loading would show in the
    // checks below.
    eng::WindowPlacement saved{true, 40, 30, 300, 500, true};
    saved.Save("window.json");
    eng::WindowPlacement read = eng::WindowPlacement::Load("window.json");
    ASSERT_TRUE(read.known);
    EXPECT_EQ(read.x, 40);
    EXPECT_EQ(read.y, 30);
    EXPECT_EQ(read.width, 300);
    EXPECT_EQ(read.height, 500);
    EXPECT_TRUE(read.fullscreen);
    // Each state no window can have is one line, and the window opens at its default size.
    struct Case {
        const char* what;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"a part missing", R"({"x": 10, "y": 10, "width": 300})", "height is missing"},
        {"too small", R"({"x": 10, "y": 10, "width": 3, "height": 500})", "width 3 is not"},
        {"width past the largest window", R"({"x": 10, "y": 10, "width": 16385, "height": 500})",
         "width 16385 is not a whole number from 100 to 16384"},
        {"height past the largest window", R"({"x": 10, "y": 10, "width": 300, "height": 99999})",
         "height 99999"},
        {"zero", R"({"x": 10, "y": 10, "width": 0, "height": 0})", "width 0"},
        {"negative", R"({"x": 10, "y": 10, "width": -300, "height": 500})", "width -300"},
        {"past 64 bits", R"({"x": 10, "y": 10, "width": 18446744073709551615, "height": 500})", "width 1844"},
        {"a fraction", R"({"x": 10, "y": 10, "width": 300.5, "height": 500})", "width 300.5"},
        {"text", R"({"x": "left", "y": 10, "width": 300, "height": 500})", "x \"left\""},
        {"null", R"({"x": 10, "y": 10, "width": null, "height": 500})", "width null"},
        {"a place past any display", R"({"x": 10, "y": -200000, "width": 300, "height": 500})", "y -200000"},
        {"full screen not a flag", R"({"x": 10, "y": 10, "width": 300, "height": 500, "fullscreen": 1})",
         "fullscreen is not"},
        {"an array", R"([10, 10, 300, 500])", "window placement file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.text);
        // A new capture for each case starts the count afresh, so exactly one warning must come
        // from this Load.
        eng::LogCapture log;
        EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.line));
        // Clears any copy set aside by this case, so the check at the end of the test can't pass
        // on an older one.
        std::filesystem::remove(folder / "window.json.bad");
    }
    // A place off every display is no damage: the window opens centred, said as information.
    Write(R"({"x": 90000, "y": 90000, "width": 300, "height": 500})");
    {
        eng::LogCapture log;
        EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "lies off every display"));
    }
    // The largest window there can be is a state like any other.
    Write(R"({"x": 0, "y": 0, "width": 16384, "height": 16384})");
    // The upper bound is inclusive: 16384 loads, while 16385 in the table above is refused.
    EXPECT_TRUE(eng::WindowPlacement::Load("window.json").known);
    Write("{not json");
    EXPECT_FALSE(eng::WindowPlacement::Load("window.json").known);
    EXPECT_TRUE(std::filesystem::exists(folder / "window.json.bad")) << "the damaged file is kept aside";
}

TEST_F(WindowPlacementTest, AShowRequestIsTakenOnce) {
    EXPECT_FALSE(eng::TakeShowRequest());
    eng::Status asked = eng::RequestShowWindow();
    ASSERT_TRUE(asked) << asked.Error();
    EXPECT_TRUE(eng::TakeShowRequest());
    // The first take used the request up, so a second finds nothing until another is made.
    EXPECT_FALSE(eng::TakeShowRequest());
    // A folder standing where the request would be is no request, and is left alone.
    std::filesystem::create_directory(folder / eng::kShowRequestFile);
    EXPECT_FALSE(eng::TakeShowRequest());
    EXPECT_TRUE(std::filesystem::is_directory(folder / eng::kShowRequestFile));
}

}  // namespace
