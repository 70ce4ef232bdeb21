#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "EngineFixture.h"
#include "engine/FrameTimes.h"
#include "engine/media/DrawList.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {
eng::Task NoteNextFrame(std::vector<std::string>* j) {
    co_await eng::NextFrame();
    j->push_back("task");
}

// Starts a task and a tween in its first update and notes every step of the frame after.
class Phases : public eng::Component {
public:
    explicit Phases(std::vector<std::string>* j) : _j(j) {}
    bool armed = false;

protected:
    void Update() override {
        if (!armed) return;
        armed = false;
        _j->push_back("update");
        NoteNextFrame(_j);
        // Zero length: completes at the first tween step.
        eng::Tweens::LocalMoveX(GetTransform(), 1, 0).OnComplete([j = _j] { j->push_back("tween"); });
    }
    void LateUpdate() override {
        if (!_j->empty()) _j->push_back("late");
    }
    void OnDestroy() override { _j->push_back("destroy"); }

private:
    std::vector<std::string>* _j;
};

class Recorder : public eng::FrameRenderer {
public:
    explicit Recorder(std::vector<std::string>* j) : _j(j) {}
    void Render(eng::Scene&, eng::Platform&) override {
        if (!_j->empty()) _j->push_back("render");
    }

private:
    std::vector<std::string>* _j;
};
}  // namespace

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, AFrameRunsUpdatesTasksTweensLateUpdatesDestructionThenDrawing) {
    Recorder recorder(&j);
    engine.SetRenderer(&recorder);
    eng::GameObject* o = Make("o");
    auto* p = o->AddComponent<Phases>(&j);
    Frames(1);
    p->armed = true;
    Frames(1);
    // The task waits for the next frame; the zero-length tween ends in this one.
    EXPECT_EQ(j, (std::vector<std::string>{"update", "tween", "late", "render"}));
    j.clear();
    eng::GameObject::Destroy(o);
    // The task step comes before the late update; destruction after it, drawing last.
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"task", "late", "destroy", "render"}));
    engine.SetRenderer(nullptr);
}

TEST_F(FrameLoopTest, TheLoopPacesToTheTargetRateOnlyWithVerticalSyncOff) {
    eng::Time::SetTargetFrameRate(60);
    eng::Time::SetVSyncCount(1);
    Frames(3);
    EXPECT_EQ(platform.waits, 0);
    eng::Time::SetVSyncCount(0);
    Frames(1);
    EXPECT_EQ(platform.waits, 1);
    EXPECT_NEAR(platform.lastWaitUntil, eng::Time::RealtimeExact() + 1.0 / 60, 1e-6);
    eng::Time::SetTargetFrameRate(-1);
    eng::Time::SetVSyncCount(1);
}

namespace {
// Reports each present as drawn or skipped as the test says.
class SkippingPlatform : public eng::NullPlatform {
public:
    bool drawing = true;
    bool PresentDrew() const override { return drawing; }
};

class Presenter : public eng::FrameRenderer {
public:
    void Render(eng::Scene&, eng::Platform& platform) override { platform.Present(media::DrawList()); }
};
}  // namespace

// One line a frame: its number, its work time and whether the backend drew it; a frame without a
// renderer draws nothing, and the file is written whole or not at all.
TEST(FrameTimes, EachFrameAddsItsNumberWorkTimeAndWhetherItWasDrawn) {
    SkippingPlatform platform;
    eng::Engine engine(platform);
    Presenter presenter;
    eng::FrameTimes times;
    engine.RunFrames(2);
    engine.SetFrameTimes(&times);
    engine.SetRenderer(&presenter);
    engine.RunFrames(1);
    platform.drawing = false;
    engine.RunFrames(1);
    platform.drawing = true;
    engine.SetRenderer(nullptr);
    engine.RunFrames(1);
    engine.SetFrameTimes(nullptr);
    engine.RunFrames(1);

    std::istringstream lines(times.Text());
    struct Line {
        long long frame;
        double ms;
        int drawn;
    };
    std::vector<Line> read;
    for (Line l{}; lines >> l.frame >> l.ms >> l.drawn;) read.push_back(l);
    ASSERT_EQ(read.size(), 3u) << times.Text();
    EXPECT_EQ(times.Count(), 3);
    const int drawn[] = {1, 0, 0};
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].frame, static_cast<long long>(3 + i));
        EXPECT_GE(read[i].ms, 0);
        EXPECT_EQ(read[i].drawn, drawn[i]);
    }

    // One folder per process: the sanitizer build runs this test at the same time.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("zellora-frame-times-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(times.Save(folder + "/times.txt").Ok());
    std::ifstream saved(folder + "/times.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), times.Text());
    eng::Status refused = times.Save(folder + "/missing/times.txt");
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("missing/times.txt"), std::string::npos) << refused.Error();
    std::filesystem::remove_all(folder);
}
