#pragma once
// Cooperative tasks on coroutines, all on the main thread. A task runs at once until its first
// wait; waits (seconds of game time or of real time, the next frame, a condition checked once per
// frame) are resumed by the frame loop after the updates. A task can await another. Dropping a Task
// does not stop it; a task started as a component's routine stops when the component's object is
// destroyed, and a task abandoned by the task awaiting it stops with it.
//
// A coroutine lambda must not capture: the lambda object is gone after the first wait. Pass what
// it needs as parameters (they live in the task's frame).
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace eng {

class Component;
class TaskScheduler;

namespace detail {
struct TaskState {
    int refs = 1;
    bool done = false;
    bool cancelled = false;
    // The task's own frame while it is suspended somewhere.
    std::coroutine_handle<> frame;
    // The frame awaiting this task.
    std::coroutine_handle<> continuation;
};
inline void Retain(TaskState* s) {
    if (s) ++s->refs;
}
inline void Release(TaskState* s) {
    if (s && --s->refs == 0) delete s;
}

// One suspended wait, linked into the scheduler's list; lives in the waiting frame.
struct WaitNode {
    enum class Kind : uint8_t { NextFrame, GameTime, RealTime, Condition };
    WaitNode* prev = nullptr;
    WaitNode* next = nullptr;
    std::coroutine_handle<> handle;
    TaskScheduler* scheduler = nullptr;
    uint64_t frame = 0;
    double until = 0;
    bool (*condition)(void*) = nullptr;
    void* context = nullptr;
    Kind kind = Kind::NextFrame;
    bool linked = false;

    WaitNode() = default;
    WaitNode(Kind k, double untilTime) : until(untilTime), kind(k) {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    ~WaitNode();
    bool await_ready() const noexcept { return false; }
    // False (resume at once) when there is no scene to resume it later.
    bool await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::TaskState* state = new detail::TaskState();
        ~promise_type();
        Task get_return_object() {
            state->frame = Handle::from_promise(*this);
            // One reference for the promise, one for the handle.
            detail::Retain(state);
            return Task(state);
        }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    struct Awaiter {
        detail::TaskState* state;
        std::coroutine_handle<> waiting;
        explicit Awaiter(detail::TaskState* s) : state(s) { detail::Retain(s); }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept {
            waiting = h;
            state->continuation = h;
        }
        void await_resume() const noexcept {}
    };

    Task() = default;
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            detail::Release(_state);
            _state = std::exchange(other._state, nullptr);
        }
        return *this;
    }
    ~Task() { detail::Release(_state); }

    // Finished, or stopped before it finished.
    bool IsDone() const { return !_state || _state->done; }
    bool IsCancelled() const { return _state && _state->cancelled; }
    // Stops a suspended task; the task awaiting it stops too.
    void Cancel();
    Awaiter operator co_await() const noexcept { return Awaiter(_state); }

private:
    friend class TaskScheduler;
    explicit Task(detail::TaskState* s) : _state(s) {}
    detail::TaskState* _state = nullptr;
};

// Resumes at the next frame's task step.
inline detail::WaitNode NextFrame() {
    return {};
}
// Seconds of game time (scaled by the time scale); at least one frame.
detail::WaitNode WaitForSeconds(float seconds);
// Seconds of real time, unaffected by the time scale; at least one frame.
detail::WaitNode WaitForSecondsRealtime(float seconds);

template <class F>
struct ConditionWait : detail::WaitNode {
    F test;
    bool invert;
    ConditionWait(F f, bool inv) : test(std::move(f)), invert(inv) {
        kind = Kind::Condition;
        context = this;
        condition = [](void* self) {
            auto* w = static_cast<ConditionWait*>(self);
            return static_cast<bool>(w->test()) != w->invert;
        };
    }
    bool await_ready() { return static_cast<bool>(test()) != invert; }
};
// Checked at once, then once per frame at the task step.
template <class F>
ConditionWait<std::decay_t<F>> WaitUntil(F&& condition) {
    return ConditionWait<std::decay_t<F>>(std::forward<F>(condition), false);
}
template <class F>
ConditionWait<std::decay_t<F>> WaitWhile(F&& condition) {
    return ConditionWait<std::decay_t<F>>(std::forward<F>(condition), true);
}

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // One frame: stops the routines of destroyed owners, then resumes every due wait that was
    // made before this frame's step.
    void Step();
    // Stops every suspended task.
    void Clear();
    void StartRoutine(Component* owner, Task&& routine);
    void StopRoutines(Component* owner);
    int WaitingCount() const { return _waiting; }
    int RoutineCount() const { return static_cast<int>(_routines.size()); }

private:
    friend struct detail::WaitNode;
    void Link(detail::WaitNode* node);
    void Unlink(detail::WaitNode* node);
    bool Due(const detail::WaitNode& node) const;

    struct Routine {
        Component* owner;
        ObjectHandle ownerObject;
        detail::TaskState* state;
    };
    detail::WaitNode _head;
    std::vector<Routine> _routines;
    int _waiting = 0;
};

}  // namespace eng
