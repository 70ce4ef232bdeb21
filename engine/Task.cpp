#include "engine/Task.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace eng {

namespace detail {
WaitNode::~WaitNode() {
    if (linked && scheduler) scheduler->Unlink(this);
}

bool WaitNode::await_suspend(std::coroutine_handle<> h) {
    handle = h;
    Scene* scene = Scene::Active();
    if (!scene) {
        Log::Error("A task waits with no scene to resume it");
        return false;
    }
    scene->Tasks().Link(this);
    return true;
}
}  // namespace detail

detail::WaitNode WaitForSeconds(float seconds) {
    return detail::WaitNode(detail::WaitNode::Kind::GameTime, Time::GameTimeExact() + seconds);
}

detail::WaitNode WaitForSecondsRealtime(float seconds) {
    return detail::WaitNode(detail::WaitNode::Kind::RealTime, Time::RealtimeExact() + seconds);
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    detail::TaskState* s = h.promise().state;
    s->done = true;
    std::coroutine_handle<> next = std::exchange(s->continuation, {});
    s->frame = {};
    h.destroy();
    return next ? next : std::noop_coroutine();
}

Task::promise_type::~promise_type() {
    if (!state->done) {
        // Destroyed while suspended: stopped. Whoever awaited it stops too.
        state->done = true;
        state->cancelled = true;
        state->frame = {};
        std::coroutine_handle<> waiting = std::exchange(state->continuation, {});
        if (waiting) waiting.destroy();
    }
    detail::Release(state);
}

void Task::promise_type::unhandled_exception() const noexcept {
    // The one place a task's escaping exception ends; it is named so the log says what stopped it.
    std::string what = "of an unknown kind";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A task stopped on an exception: " + what + "; the rest of the task is skipped");
}

Task::Awaiter::~Awaiter() {
    if (state && !state->done) {
        // The awaiting frame is going away before the awaited task finished: stop that task too.
        if (state->continuation == waiting) state->continuation = {};
        std::coroutine_handle<> frame = std::exchange(state->frame, {});
        if (frame) frame.destroy();
    }
    detail::Release(state);
}

void Task::Cancel() {
    if (!_state || _state->done) return;
    std::coroutine_handle<> frame = std::exchange(_state->frame, {});
    if (frame) frame.destroy();
}

TaskScheduler::TaskScheduler() {
    _head.prev = &_head;
    _head.next = &_head;
}

TaskScheduler::~TaskScheduler() {
    Clear();
}

void TaskScheduler::Link(detail::WaitNode* node) {
    node->scheduler = this;
    // The frame the wait was made in, whatever phase of it: it is due from the next frame on.
    node->frame = static_cast<uint64_t>(Time::FrameCount());
    node->prev = _head.prev;
    node->next = &_head;
    _head.prev->next = node;
    _head.prev = node;
    node->linked = true;
    ++_waiting;
}

void TaskScheduler::Unlink(detail::WaitNode* node) {
    if (!node->linked) return;
    node->prev->next = node->next;
    node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    node->linked = false;
    --_waiting;
}

bool TaskScheduler::Due(const detail::WaitNode& node) const {
    // A wait made in this frame (during its updates or an earlier resume) waits for the next one.
    if (node.frame >= static_cast<uint64_t>(Time::FrameCount())) return false;
    // A hair of slack so that summed frame times land on round waits.
    constexpr double slack = 1e-7;
    switch (node.kind) {
        case detail::WaitNode::Kind::NextFrame:
            return true;
        case detail::WaitNode::Kind::GameTime:
            return Time::GameTimeExact() + slack >= node.until;
        case detail::WaitNode::Kind::RealTime:
            return Time::RealtimeExact() + slack >= node.until;
        case detail::WaitNode::Kind::Condition:
            return node.condition(node.context);
    }
    return true;
}

void TaskScheduler::Step() {
    // Routines of destroyed owners stop before anything resumes.
    for (Routine& r : _routines) {
        if (r.state->done) continue;
        if (!ObjectRegistry::IsAlive(r.ownerObject)) {
            std::coroutine_handle<> frame = std::exchange(r.state->frame, {});
            if (frame) frame.destroy();
        }
    }
    // A cursor node keeps the walk valid while resumed tasks add or remove waits.
    detail::WaitNode cursor;
    for (detail::WaitNode* node = _head.next; node != &_head;) {
        cursor.prev = node;
        cursor.next = node->next;
        node->next->prev = &cursor;
        node->next = &cursor;
        cursor.linked = true;
        if (Due(*node)) {
            std::coroutine_handle<> h = node->handle;
            Unlink(node);
            h.resume();
        }
        node = cursor.next;
        cursor.prev->next = cursor.next;
        cursor.next->prev = cursor.prev;
        cursor.linked = false;
    }
    auto gone = std::remove_if(_routines.begin(), _routines.end(), [](const Routine& r) {
        if (!r.state->done) return false;
        detail::Release(r.state);
        return true;
    });
    _routines.erase(gone, _routines.end());
}

void TaskScheduler::Clear() {
    for (Routine& r : _routines) {
        std::coroutine_handle<> frame = std::exchange(r.state->frame, {});
        if (frame && !r.state->done) frame.destroy();
    }
    while (_head.next != &_head) {
        detail::WaitNode* node = _head.next;
        std::coroutine_handle<> h = node->handle;
        Unlink(node);
        h.destroy();
    }
    for (Routine& r : _routines) detail::Release(r.state);
    _routines.clear();
}

void TaskScheduler::StartRoutine(Component* owner, Task&& routine) {
    if (routine.IsDone() || !owner) return;
    detail::TaskState* s = std::exchange(routine._state, nullptr);
    _routines.push_back({owner, owner->Handle(), s});
}

void TaskScheduler::StopRoutines(Component* owner) {
    for (Routine& r : _routines) {
        if (r.owner != owner || r.state->done) continue;
        std::coroutine_handle<> frame = std::exchange(r.state->frame, {});
        if (frame) frame.destroy();
    }
}

void Component::StartRoutine(Task&& routine) {
    _gameObject->GetScene().Tasks().StartRoutine(this, std::move(routine));
}
void Component::StopAllRoutines() {
    _gameObject->GetScene().Tasks().StopRoutines(this);
}

}  // namespace eng
