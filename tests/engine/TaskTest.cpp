/*
 * Checks coroutine tasks by stepping frames and comparing a journal of strings. The small
 * coroutines at the top append to the journal, often with the frame number, so a test can tell
 * both the order of steps and the frame in which each happened. A task runs as soon as it is
 * called, up to its first unfinished wait, and goes on during later frames. The expected numbers
 * rest on frames of a sixtieth of a second.
 */
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Tween.h"

using eng::Task;

namespace {
// The tag is taken by value so that it lives in the coroutine's own frame, beyond the caller's
// temporary. The journal is only pointed to and must outlive the task.
Task WaitScaled(float seconds, std::vector<std::string>* j, std::string tag) {
    co_await eng::WaitForSeconds(seconds);
    j->push_back(tag + "@" + std::to_string(eng::Time::FrameCount()));
}
Task WaitReal(float seconds, std::vector<std::string>* j, std::string tag) {
    co_await eng::WaitForSecondsRealtime(seconds);
    j->push_back(tag + "@" + std::to_string(eng::Time::FrameCount()));
}
// Writes before each wait: started in frame 1 it notes frames 1, 2 and 3, and its end falls in
// frame 4.
Task Frames3(std::vector<std::string>* j) {
    for (int i = 0; i < 3; ++i) {
        j->push_back("frame" + std::to_string(eng::Time::FrameCount()));
        co_await eng::NextFrame();
    }
    j->push_back("end" + std::to_string(eng::Time::FrameCount()));
}
Task Until(const bool* flag, int* checks, std::vector<std::string>* j) {
    // The pointers are copied but what they point to is not, so the test can flip the flag while
    // the task waits. Each evaluation is counted.
    co_await eng::WaitUntil([=] {
        ++*checks;
        return *flag;
    });
    j->push_back("until@" + std::to_string(eng::Time::FrameCount()));
}
Task Child(std::vector<std::string>* j) {
    j->push_back("child start");
    co_await eng::WaitForSeconds(0.1f);
    j->push_back("child end");
}
Task Parent(std::vector<std::string>* j) {
    j->push_back("parent start");
    // The child runs up to its own wait before the parent is suspended, so "child start" appears
    // without a frame having run.
    co_await Child(j);
    j->push_back("parent after child");
}
// Counts how many of these are alive: a stopped task must release its frame and locals.
struct Probe {
    // Shared by the whole process, so a task leaked by one test would spoil the counts of the
    // next.
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() { --alive; }
};
// Has no way out of its loop; its locals are released only when the task is cancelled or torn
// down.
Task Forever(std::vector<std::string>* j) {
    Probe p;
    while (true) {
        co_await eng::NextFrame();
        j->push_back("tick");
    }
}
// Holds a probe of its own, so this task and the one it awaits count as two.
Task AwaitsForever(std::vector<std::string>* j) {
    Probe p;
    co_await Forever(j);
    j->push_back("never");
}
Task Throws(std::vector<std::string>* j) {
    co_await eng::NextFrame();
    j->push_back("before");
    throw std::runtime_error("the level file vanished");
}
}  // namespace

using TaskTest = EngineTest;

// An exception escaping a task's body stops that task only, and the log says what it was.
TEST_F(TaskTest, AnEscapingExceptionStopsTheTaskAndIsNamed) {
    Task t = Throws(&j);
    // The first frame resumes the task into its exception; the second shows that it is not resumed
    // again.
    Frames(2);
    EXPECT_EQ(j, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "A task stopped on an exception: the level file vanished"));
}

TEST_F(TaskTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    eng::Time::SetTimeScale(0.5f);
    Task a = WaitScaled(0.5f, &j, "scaled");
    Task b = WaitReal(0.5f, &j, "real");
    EXPECT_FALSE(a.IsDone());
    Frames(120);
    // 0.5 s of real time is 30 frames; 0.5 s of game time at half speed is 60.
    EXPECT_EQ(j, (std::vector<std::string>{"real@30", "scaled@60"}));
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
    // A stopped clock stops scaled waits only.
    j.clear();
    // The clock stands at frame 120. The real wait of 0.1 s takes 6 frames and ends at 126, while
    // the scaled one makes no progress in all 60 frames.
    eng::Time::SetTimeScale(0);
    Task c = WaitScaled(0.1f, &j, "scaled");
    Task d = WaitReal(0.1f, &j, "real");
    Frames(60);
    EXPECT_EQ(j, (std::vector<std::string>{"real@126"}));
    eng::Time::SetTimeScale(1);
    // With the scale back at 1, the scaled wait needs its full 6 frames.
    Frames(6);
    EXPECT_EQ(j.size(), 2u);
}

TEST_F(TaskTest, NextFrameAndZeroWaitsResumeOnTheFollowingFrame) {
    Frames(1);
    Task t = Frames3(&j);
    EXPECT_EQ(j, (std::vector<std::string>{"frame1"}));
    Frames(3);
    EXPECT_EQ(j, (std::vector<std::string>{"frame1", "frame2", "frame3", "end4"}));
    j.clear();
    Task z = WaitScaled(0, &j, "zero");
    // Even a wait of zero gives up the current frame.
    EXPECT_TRUE(j.empty());
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"zero@5"}));
}

TEST_F(TaskTest, ConditionsAreCheckedAtOnceThenOncePerFrame) {
    bool flag = true;
    int checks = 0;
    Task now = Until(&flag, &checks, &j);
    // A condition that already holds does not suspend the task, so it ends without a frame.
    EXPECT_TRUE(now.IsDone());
    EXPECT_EQ(checks, 1);
    flag = false;
    checks = 0;
    Task later = Until(&flag, &checks, &j);
    Frames(5);
    // One check at the start and one in each of the five frames.
    EXPECT_EQ(checks, 6);
    flag = true;
    Frames(1);
    EXPECT_TRUE(later.IsDone());
    EXPECT_EQ(checks, 7);
    EXPECT_EQ(j.back(), "until@6");
}

TEST_F(TaskTest, ATaskAwaitsAnotherAndDroppedTasksKeepRunning) {
    Parent(&j);
    EXPECT_EQ(j, (std::vector<std::string>{"parent start", "child start"}));
    Frames(10);
    EXPECT_EQ(j,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    // Awaiting a finished task goes straight on.
    j.clear();
    Task done = WaitScaled(0, &j, "x");
    Frames(1);
    // The lambda captures nothing and gets pointers as parameters: captures belong to the lambda
    // object, while parameters are kept in the coroutine's frame.
    auto after = [](Task* t, std::vector<std::string>* out) -> Task {
        co_await *t;
        out->push_back("went on");
    };
    Task t = after(&done, &j);
    EXPECT_TRUE(t.IsDone());
}

// Starts a routine that awaits a task that never ends.
class Owner : public eng::Component {
public:
    explicit Owner(std::vector<std::string>* j) : _j(j) {}

protected:
    // Started as a routine, the task is tied to this component and ends with it.
    void Start() override { StartRoutine(AwaitsForever(_j)); }

private:
    std::vector<std::string>* _j;
};

TEST_F(TaskTest, RoutinesStopWithTheirOwnerAndTakeTheTaskTheyAwait) {
    eng::GameObject* o = Make("owner");
    o->AddComponent<Owner>(&j);
    Frames(3);
    EXPECT_EQ(Probe::alive, 2);
    // The awaited task is not a routine of its own, so only the outer one counts.
    EXPECT_EQ(engine.GetScene().Tasks().RoutineCount(), 1);
    EXPECT_GT(j.size(), 0u);
    // Gone at the end of the next frame, whose task step still ran it.
    eng::GameObject::Destroy(o);
    Frames(1);
    // Taken after the frame that removes the owner, since that frame may still add a tick.
    size_t ticks = j.size();
    Frames(3);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(j.size(), ticks);
    EXPECT_EQ(engine.GetScene().Tasks().WaitingCount(), 0);
    EXPECT_EQ(engine.GetScene().Tasks().RoutineCount(), 0);
    // The awaiter is destroyed with its task and not resumed past the wait.
    EXPECT_EQ(std::count(j.begin(), j.end(), "never"), 0);
}

TEST_F(TaskTest, CancellingAnAwaitedTaskStopsItsAwaiterAndTeardownFreesTheRest) {
    Task inner = Forever(&j);
    auto outer = [](Task* t, std::vector<std::string>* out) -> Task {
        co_await *t;
        out->push_back("never");
    };
    Task o = outer(&inner, &j);
    Frames(2);
    // Cancelling takes effect at once and spreads to the awaiter, with no frame in between.
    inner.Cancel();
    EXPECT_TRUE(inner.IsCancelled());
    EXPECT_TRUE(o.IsCancelled());
    EXPECT_EQ(Probe::alive, 0);
    // Left waiting at teardown: the scene frees them (the leak checker watches).
    Forever(&j);
    AwaitsForever(&j);
    // One probe from the first task and two from the awaiting pair.
    EXPECT_EQ(Probe::alive, 3);
}

TEST_F(TaskTest, ATaskCanWaitForATween) {
    eng::Transform* t = Make("t")->GetTransform();
    // 0.25 s is 15 frames, so the 30 frames run below leave ample room.
    eng::Tween tw = eng::Tweens::LocalMoveX(t, 1, 0.25f);
    auto wait = [](eng::Tween tween, std::vector<std::string>* out) -> Task {
        co_await eng::WaitForCompletion(tween);
        out->push_back("moved@" + std::to_string(eng::Time::FrameCount()));
    };
    Task w = wait(tw, &j);
    Frames(30);
    // Done in frame 15 (tweens step after tasks), seen by the task in frame 16.
    EXPECT_EQ(j, (std::vector<std::string>{"moved@16"}));
}
