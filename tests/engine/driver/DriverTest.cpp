/*
 * Plays a small menu through the test driver, by direct calls and by text scripts, and checks what
 * comes out: labels, active objects, log lines and error messages. The fixture builds the menu in
 * its constructor and runs a frame before a test begins. A tap goes from an object's path to a
 * screen point and from there to the button's listener, whose changes the tests then read back. A
 * ScriptRunner works on that same driver, so its steps act on the same menu. A failed step stops
 * the script and leaves a message with the script's name and line in Error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/ui/UIFactory.h"

using eng::Vector2;
namespace UIFactory = eng::UIFactory;

namespace {
// The driver's back key arrives in the scene as Escape, and this counts how many frames saw it go
// down.
class BackCounter : public eng::Component {
public:
    int presses = 0;

protected:
    void Update() override {
        if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) ++presses;
    }
};

// A menu screen: "Canvas/Menu/Play" (label "Play") starts the game: its label becomes "Started",
// "Canvas/Menu/Hint" goes away and "Play pressed" is logged. "Canvas/Cover" lies over the whole
// screen while active.
class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        eng::Log::SetEcho(false);
        driver.Frames();
        UIFactory::CreateEventSystem();
        // The layout is written for 1080 x 1920, twice the driver's screen each way, so one unit
        // is half a pixel.
        eng::Canvas* canvas = UIFactory::CreateCanvas("Canvas", 0, {1080, 1920});
        eng::RectTransform* menu = UIFactory::CreateRect("Menu", canvas->GetTransform(), {1080, 1920});
        play = UIFactory::CreateButton("Play", menu, {400, 160}, "Play");
        static_cast<eng::RectTransform*>(play->GetTransform())->SetAnchoredPosition({0, -300});
        // Text and hint are looked up by path only when the click comes, so the hint can be
        // created after this listener.
        play->onClick.AddListener([this] {
            eng::Log::Info("Play pressed");
            driver.Find("Canvas/Menu/Play/Text")->GetComponent<eng::Text>()->text = "Started";
            driver.Find("Canvas/Menu/Hint")->SetActive(false);
        });
        UIFactory::CreateText("Hint", menu, "Tap to play");
        // Its colour is clear, yet it still catches taps: the "covered" case depends on that.
        // Being created after the menu puts it on top.
        cover = UIFactory::CreateImage("Cover", canvas->GetTransform(), {1080, 1920}, eng::Color::Clear())
                    ->GetGameObject();
        cover->SetActive(false);
        back = driver.GetScene().CreateObject("Back")->AddComponent<BackCounter>();
        // Tests start from a scene that has already been through a frame, which is why they
        // compare frame counts by difference.
        driver.Frames();
    }
    // Echo is switched off through a static call, so it has to be switched back on here.
    ~DriverTest() override { eng::Log::SetEcho(true); }

    // Declared before the driver, so it is built first and destroyed last and is there for the
    // driver's whole life.
    eng::LogCapture log;
    eng::TestDriver driver;
    // These point into the driver's scene; the fixture uses them but never deletes them.
    eng::Button* play = nullptr;
    eng::GameObject* cover = nullptr;
    BackCounter* back = nullptr;
};
}  // namespace

TEST_F(DriverTest, TapsAButtonByItsPathThroughRealPointerEvents) {
    std::optional<Vector2> at = driver.ScreenPosition("Canvas/Menu/Play");
    ASSERT_TRUE(at);
    // A 540 x 960 screen is half the reference resolution: 300 units below the middle is 150 px.
    EXPECT_NEAR(at->x, 270, 1e-3f);
    // y grows upwards and the middle of the screen is at 480, so 150 px below it is 330.
    EXPECT_NEAR(at->y, 330, 1e-3f);
    ASSERT_TRUE(driver.Tap("Canvas/Menu/Play")) << driver.LastError();
    // The path names the button, while the text sits on its child "Text": TextOf has to look below
    // the object it is given.
    EXPECT_EQ(driver.TextOf("Canvas/Menu/Play"), "Started");
    EXPECT_EQ(driver.IsActive("Canvas/Menu/Hint"), false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Play pressed"));
    EXPECT_GT(driver.GetPlatform().presented, 0);
    EXPECT_FALSE(driver.LastFrame().Texts().empty());
}

TEST_F(DriverTest, TappingAButtonLabelClicksTheButton) {
    // The label has no listener of its own, so the click has to reach the button above it.
    ASSERT_TRUE(driver.Tap("Canvas/Menu/Play/Text")) << driver.LastError();
    EXPECT_EQ(driver.TextOf("Canvas/Menu/Play"), "Started");
}

TEST_F(DriverTest, RefusedTapsSayWhy) {
    // setup breaks one thing about the menu, and error is the whole message that Tap must then
    // leave.
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"missing", [] {}, "Canvas/Menu/Quit", "Canvas/Menu/Quit: no such object"},
        {"inactive", [this] { play->GetGameObject()->SetActive(false); }, "Canvas/Menu/Play",
         "Canvas/Menu/Play: the object is inactive"},
        {"covered", [this] { cover->SetActive(true); }, "Canvas/Menu/Play",
         "Canvas/Menu/Play: the point (270, 330) is covered by Canvas/Cover"},
        {"input off", [] { eng::EventSystem::Current()->GetGameObject()->SetActive(false); },
         "Canvas/Menu/Play", "Canvas/Menu/Play: UI input is off (no active event system)"},
        {"off screen",
         [this] {
             // 2000 units are 1000 px, which puts the middle at 270 + 1000 = 1270 on a screen 540
             // wide.
             static_cast<eng::RectTransform*>(play->GetTransform())->SetAnchoredPosition({2000, 0});
         },
         "Canvas/Menu/Play", "Canvas/Menu/Play: its middle (1270, 480) is off the screen"},
        {"scaled to nothing",
         [this] {
             // At zero scale the button keeps its place but covers no area that could be hit.
             play->GetTransform()->SetLocalScale({0, 0, 0});
         },
         "Canvas/Menu/Play", "Canvas/Menu/Play: it has no size on the screen"},
    };
    // Fetched before the loop, because Current() may find nothing once the "input off" case has
    // switched this object off.
    eng::GameObject* events = eng::EventSystem::Current()->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case can change is put back first, so the order of the cases does not
        // matter.
        play->GetGameObject()->SetActive(true);
        static_cast<eng::RectTransform*>(play->GetTransform())->SetAnchoredPosition({0, -300});
        play->GetTransform()->SetLocalScale({1, 1, 1});
        cover->SetActive(false);
        events->SetActive(true);
        c.setup();
        EXPECT_FALSE(driver.Tap(c.path));
        EXPECT_EQ(driver.LastError(), c.error);
        // A refused tap must not click either. The label is not reset between cases, so one stray
        // click would show in all the later ones too.
        EXPECT_EQ(driver.TextOf("Canvas/Menu/Play"), "Play");
    }
}

TEST_F(DriverTest, StepsTimeAndTheBackKey) {
    int64_t before = eng::Time::FrameCount();
    driver.Seconds(1.0);
    EXPECT_EQ(eng::Time::FrameCount() - before, 60);
    // Far less than a frame still runs one whole frame, while the full second above gives exactly
    // 60.
    driver.Seconds(0.001);
    EXPECT_EQ(eng::Time::FrameCount() - before, 61);
    driver.Back();
    // The second frame shows that the key goes down once and is not reported again.
    driver.Frames(2);
    EXPECT_EQ(back->presses, 1);
}

TEST_F(DriverTest, WorldObjectsAreFoundThroughTheCamera) {
    eng::GameObject* cam = driver.GetScene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetLocalPosition({0, 0, -10});
    // The size is half the visible height: 4.8 units span 480 px, so a unit is 100 px. The piece
    // at (1, 2) lands at 270 + 100 and 480 + 200.
    cam->AddComponent<eng::Camera>()->orthographicSize = 4.8f;
    eng::GameObject* piece = driver.GetScene().CreateObject("Piece");
    piece->GetTransform()->SetLocalPosition({1, 2, 0});
    std::optional<Vector2> at = driver.ScreenPosition("Piece");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 370, 1e-3f);
    EXPECT_NEAR(at->y, 680, 1e-3f);
}

TEST_F(DriverTest, ScriptPassesThroughEveryBuiltInStep) {
    eng::ScriptRunner runner(driver);
    std::vector<std::string> shots;
    // Nothing is drawn here: the handler notes the path and reports success. Without a handler the
    // step fails, as a case in the next test shows.
    runner.SetScreenshotHandler([&](const std::string& path) {
        shots.push_back(path);
        return eng::Ok();
    });
    // The text opens with a UTF-8 byte order mark and ends in a Windows line break, and neither
    // may become part of a step. Expected text may be several bare words or one quoted argument,
    // and drag is given with and without its frame count.
    const char* script =
        "\xEF\xBB\xBF# menu smoke test\n"
        "\n"
        "expect-text Canvas/Menu/Hint Tap to play\n"
        "expect-active Canvas/Menu/Hint true\n"
        "wait 0.5\n"
        "frames 3\n"
        "tap Canvas/Menu/Play\n"
        "expect-text Canvas/Menu/Play \"Started\"\n"
        "expect-active Canvas/Menu/Hint false\n"
        "expect-log Play pressed\n"
        "press 10 10\n"
        "move 20 20\n"
        "release 20 20\n"
        "drag 10 10 100 100 4\n"
        "drag 10 10 100 100\n"
        "key back\n"
        "screenshot out/menu.png\r\n";
    ASSERT_TRUE(runner.RunText(script)) << runner.Error();
    // Of the 17 lines, the comment and the blank one are not steps.
    EXPECT_EQ(runner.StepsRun(), 15);
    EXPECT_EQ(shots, (std::vector<std::string>{"out/menu.png"}));
    EXPECT_EQ(back->presses, 1);
}

TEST_F(DriverTest, FailingScriptsStopWithFileLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Without a name given, messages call the text "script" and count its lines from 1. The two
    // upper limits agree: 600 s at 60 frames a second are 36000 frames.
    const Case cases[] = {
        {"frames 1\ntap Canvas/Nope", "script:2: tap: Canvas/Nope: no such object"},
        {"expect-text Canvas/Menu/Play Stop",
         "script:1: expect-text: Canvas/Menu/Play: expected \"Stop\", found \"Play\""},
        {"expect-active Canvas/Menu/Hint false",
         "script:1: expect-active: Canvas/Menu/Hint: expected inactive, found active"},
        {"expect-active Canvas/Menu/Hint maybe",
         "script:1: expect-active: \"maybe\" is neither true nor false"},
        {"expect-text Canvas/Cover x", "script:1: expect-text: Canvas/Cover: the object has no text"},
        {"expect-log Play pressed",
         "script:1: expect-log: expected a log line with \"Play pressed\", found none"},
        {"jump 3", "script:1: unknown step \"jump\""},
        {"wait soon", "script:1: wait: \"soon\" is not a number of seconds"},
        {"wait -1", "script:1: wait: \"-1\" is not a number of seconds"},
        {"frames 2.5", "script:1: frames: \"2.5\" is not a number of frames"},
        {"drag 1 2 3", "script:1: drag: expected X1 Y1 X2 Y2 [FRAMES], found 3 arguments"},
        {"drag 1 2 3 4 0", "script:1: drag: \"0\" is not a number of frames"},
        {"press 1 y", "script:1: press: \"y\" is not a screen coordinate"},
        // Numbers past their bounds would overflow the frame count or run for ever.
        {"wait 1e9", "script:1: wait: \"1e9\" is not a number of seconds from 0 to 600"},
        {"wait 600.5", "script:1: wait: \"600.5\" is not a number of seconds from 0 to 600"},
        {"wait inf", "script:1: wait: \"inf\" is not a number of seconds"},
        {"frames 99999999", "script:1: frames: \"99999999\" is not a number of frames from 0 to 36000"},
        {"frames 99999999999", "script:1: frames: \"99999999999\" is not a number of frames"},
        {"drag 1 2 3 4 36001", "script:1: drag: \"36001\" is not a number of frames from 1 to 36000"},
        {"move 1e30 5", "script:1: move: \"1e30\" is not a screen coordinate"},
        {"tap \"Canvas/Menu", "script:1: a quoted argument is not closed"},
        {"key f1", "script:1: key: unknown key \"f1\" (known: back, escape, tab, shift+tab"},
        {"screenshot a.png",
         "script:1: screenshot: screenshots need a drawing backend, and this run has none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case gets a new runner but shares the driver, so the expected messages count on no
        // case pressing the button or hiding the hint.
        eng::ScriptRunner runner(driver);
        EXPECT_FALSE(runner.RunText(c.script));
        // Only the start of the message is compared, so a case can leave off its tail: "wait soon"
        // omits the range, and the unknown key omits the end of the list.
        EXPECT_EQ(runner.Error().substr(0, std::string(c.error).size()), c.error);
    }
}

TEST_F(DriverTest, LaterCodeRegistersItsOwnSteps) {
    eng::ScriptRunner runner(driver);
    std::vector<int> got;
    auto any = [](const eng::ScriptRunner::Args&) { return eng::Ok(); };
    // The usage holds the argument text for messages, then the least and the greatest count. The
    // runner checks the count before it calls the step, so a[0] exists inside it.
    ASSERT_TRUE(
        runner.Register("give-hints", {"COUNT", 1, 1}, [&](const eng::ScriptRunner::Args& a) -> eng::Status {
            eng::Result<int> n = eng::ScriptRunner::Int(a[0], 1, 9, "a number of hints");
            // The parse error is handed back as the step's own failure, and nothing is added to
            // got.
            if (!n) return n.Failed();
            got.push_back(*n);
            return {};
        }));
    // A name is one step: a second registration, even of a built-in, is refused and said.
    EXPECT_FALSE(runner.Register("give-hints", {"", 0, 0}, any));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the step \"give-hints\" is already registered"));
    EXPECT_FALSE(runner.Register("tap", {"", 0, 0}, any));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the step \"tap\" is already registered"));
    EXPECT_FALSE(runner.Register("", {"", 0, 0}, any));
    EXPECT_TRUE(runner.RunText("give-hints 3\n"));
    EXPECT_EQ(got, (std::vector<int>{3}));
    // The second argument replaces "script" at the front of the message.
    EXPECT_FALSE(runner.RunText("give-hints\n", "hints.txt"));
    EXPECT_EQ(runner.Error(), "hints.txt:1: give-hints: expected COUNT, found 0 arguments");
}

// The count and number checks every step shares, said the same way for every step.
TEST_F(DriverTest, StepsShareOneCountCheckAndOneNumberParse) {
    eng::ScriptRunner runner(driver);
    auto pass = [](const eng::ScriptRunner::Args&) { return eng::Ok(); };
    ASSERT_TRUE(runner.Register("none", {"", 0, 0}, pass));
    ASSERT_TRUE(runner.Register("pair", {"A B", 2, 2}, pass));
    // kAny lifts the upper limit, while at least one argument is still required.
    ASSERT_TRUE(runner.Register("many", {"TEXT", 1, eng::ScriptRunner::Usage::kAny}, pass));
    struct Case {
        const char* script;
        // Empty: the script passes.
        const char* error;
    };
    // Quotes make one argument out of several words, so pair accepts "a b" and c as two. Built-in
    // steps go through the same count check as the registered ones and word their errors alike.
    for (const Case& c : {
             Case{"none", ""},
             Case{"none x", "script:1: none: expected no arguments, found 1 argument"},
             Case{"pair a", "script:1: pair: expected A B, found 1 argument"},
             Case{"pair a b c", "script:1: pair: expected A B, found 3 arguments"},
             Case{"pair \"a b\" c", ""},
             Case{"many", "script:1: many: expected TEXT, found 0 arguments"},
             Case{"many a b c d e f g", ""},
             Case{"frames", "script:1: frames: expected N, found 0 arguments"},
             Case{"tap a b", "script:1: tap: expected PATH, found 2 arguments"},
             Case{"expect-active a", "script:1: expect-active: expected PATH true|false, found 1 argument"},
         }) {
        SCOPED_TRACE(c.script);
        eng::Status run = runner.RunText(c.script);
        EXPECT_EQ(run.Ok(), *c.error == '\0');
        EXPECT_EQ(run.Error(), c.error);
        // One runner serves all cases, so a passing run has to clear the message left by a failing
        // one before it.
        EXPECT_EQ(runner.Error(), c.error);
    }

    // isInt picks the parser. A failed parse holds no value, so ValueOr(0) must give the 0 listed
    // in value.
    struct Number {
        const char* text;
        bool isInt;
        bool ok;
        float value;
        const char* error;
    };
    // Both limits are included: 10 passes and 11 does not. The whole text has to be the number,
    // which rules out a leading space, a plus sign, trailing letters and a decimal comma. "nan"
    // needs care, since every ordering comparison with it is false and a plain test for too small
    // or too large would let it through.
    for (const Number& n : {
             Number{"0", true, true, 0, ""},
             Number{"-5", true, true, -5, ""},
             Number{"10", true, true, 10, ""},
             Number{"11", true, false, 0, "\"11\" is not a count from -5 to 10"},
             Number{"-6", true, false, 0, "\"-6\" is not a count from -5 to 10"},
             Number{"", true, false, 0, "\"\" is not a count from -5 to 10"},
             Number{" 3", true, false, 0, "\" 3\" is not a count from -5 to 10"},
             Number{"3x", true, false, 0, "\"3x\" is not a count from -5 to 10"},
             Number{"+3", true, false, 0, "\"+3\" is not a count from -5 to 10"},
             Number{"2.5", true, false, 0, "\"2.5\" is not a count from -5 to 10"},
             Number{"99999999999999", true, false, 0, "\"99999999999999\" is not a count from -5 to 10"},
             Number{"2.5", false, true, 2.5f, ""},
             Number{"-0.5", false, true, -0.5f, ""},
             Number{"1e1", false, true, 10, ""},
             Number{"10.5", false, false, 0, "\"10.5\" is not a length from -0.5 to 10"},
             Number{"nan", false, false, 0, "\"nan\" is not a length from -0.5 to 10"},
             Number{"1,5", false, false, 0, "\"1,5\" is not a length from -0.5 to 10"},
         }) {
        SCOPED_TRACE(n.text);
        if (n.isInt) {
            eng::Result<int> r = eng::ScriptRunner::Int(n.text, -5, 10, "a count");
            EXPECT_EQ(r.Ok(), n.ok);
            EXPECT_EQ(r.ValueOr(0), static_cast<int>(n.value));
            EXPECT_EQ(r.Error(), n.error);
        } else {
            eng::Result<float> r = eng::ScriptRunner::Number(n.text, -0.5f, 10, "a length");
            EXPECT_EQ(r.Ok(), n.ok);
            // An exact comparison works because 2.5, -0.5 and 10 have exact float values.
            EXPECT_EQ(r.ValueOr(0), n.value);
            EXPECT_EQ(r.Error(), n.error);
        }
    }
    // The choices are listed in the order given, joined by a bar.
    EXPECT_EQ(eng::ScriptRunner::OneOf("up", {"left", "right"}).Error(),
              "expected one of left|right, found \"up\"");
    EXPECT_TRUE(eng::ScriptRunner::OneOf("right", {"left", "right"}));
}

TEST_F(DriverTest, ScriptFilesGiveAnExitStatus) {
    std::string path = std::string(ZELLORA_BINARY_DIR) + "/driver_test_script.txt";
    {
        // The stream lives in its own block so that it is closed, and the text written out, before
        // the runner opens the file.
        std::ofstream out(path);
        out << "tap Canvas/Menu/Play\nexpect-text Canvas/Menu/Play Play\n";
    }
    eng::ScriptRunner runner(driver);
    // The tap on the first line succeeds and changes the label, so the second line finds "Started"
    // and the run gives exit status 1.
    EXPECT_EQ(runner.RunMain(path), 1);
    EXPECT_EQ(runner.Error(),
              path + ":2: expect-text: Canvas/Menu/Play: expected \"Play\", found \"Started\"");
    // The failure also goes to the log, so it can be seen without asking the runner.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, path + ":2:"));
    // With the file gone, the same path now serves the missing file check.
    std::remove(path.c_str());

    EXPECT_EQ(runner.RunMain(path), 1);
    EXPECT_EQ(runner.Error(), path + ": the script cannot be opened: there is no such file");
    // A folder is no script (it used to pass with 0 steps).
    std::string folder = std::string(ZELLORA_BINARY_DIR) + "/driver_test_folder";
    // On Linux a folder can be opened as a stream and fails only when read, so opening alone does
    // not tell it from a file.
    std::filesystem::create_directories(folder);
    EXPECT_EQ(runner.RunMain(folder), 1);
    EXPECT_EQ(runner.Error(), folder + ": the script cannot be read: a folder, not a file");
    // This removes only an empty folder, which is enough as nothing was put in it.
    std::filesystem::remove(folder);
}
