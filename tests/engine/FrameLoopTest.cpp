#include "EngineFixture.h"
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
