/*
 * Turns a stream of save results into one listener call per failing spell, using a flag, a reason
 * and a listener list that live in the active scene's state.
 */
#include "engine/SaveStatus.h"

#include <utility>
#include <vector>

#include "engine/SceneState.h"

namespace eng {

namespace {
struct State {
    bool failing = false;
    std::string reason;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
};
State& S() {
    return ActiveState<State>();
}
}  // namespace

void SaveStatus::Report(bool ok, const std::string& reason) {
    State& s = S();
    if (ok) {
        // The reason stays, so LastReason still answers after a recovery.
        s.failing = false;
        return;
    }
    if (s.failing) return;
    // Set before the listeners run, so a failing Report made inside one returns early.
    s.failing = true;
    s.reason = reason;
    // A copy: a listener may add or remove listeners.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners)
        if (fn) fn(reason);
}

bool SaveStatus::Failing() {
    return S().failing;
}

const std::string& SaveStatus::LastReason() {
    return S().reason;
}

int SaveStatus::AddFailureListener(std::function<void(const std::string&)> listener) {
    State& s = S();
    // Numbering restarts with each scene's state, so an id only means something while its scene is
    // active.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void SaveStatus::RemoveListener(int id) {
    auto& l = S().listeners;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == id) {
            l.erase(it);
            return;
        }
}

}  // namespace eng
