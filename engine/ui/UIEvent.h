#pragma once
// A list of listeners a widget calls (a button's click, a scroll view's value change). Listeners may
// add or remove listeners, or destroy the widget, while they run.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The returned id removes this listener again.
    int AddListener(Listener listener) {
        _listeners.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }
    void RemoveListener(int id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
            if (it->id == id) {
                _listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) {
        if (_listeners.empty()) return;
        // A snapshot: listeners that change the list (or free its owner) do not disturb this call.
        std::vector<Entry> snapshot = _listeners;
        for (Entry& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

}  // namespace eng
