#pragma once
// A list of listeners a widget calls (a button's click, a scroll view's value change). Listeners may
// add or remove listeners while they run: a listener added during a call is first called by the
// next one, a listener removed during a call is not called after that. The owner may be destroyed
// the usual way (at the end of the frame) from a listener, not at once. Calls allocate nothing.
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
        (_depth > 0 ? _pending : _listeners).push_back({++_nextId, std::move(listener), true});
        return _nextId;
    }
    void RemoveListener(int id) {
        for (auto* list : {&_listeners, &_pending})
            for (Entry& e : *list)
                if (e.id == id) e.alive = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : _listeners) e.alive = false;
        _pending.clear();
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (auto* list : {&_listeners, &_pending})
            for (const Entry& e : *list) n += e.alive ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++_depth;
        // By index and up to the count at the start: additions wait in _pending, removals only mark.
        size_t n = _listeners.size();
        for (size_t i = 0; i < n; ++i)
            if (_listeners[i].alive && _listeners[i].fn) _listeners[i].fn(args...);
        --_depth;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool alive;
    };
    // Drops removed entries and takes in the ones added during a call, once no call runs.
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_listeners, [](const Entry& e) { return !e.alive; });
        for (Entry& e : _pending)
            if (e.alive) _listeners.push_back(std::move(e));
        _pending.clear();
    }

    std::vector<Entry> _listeners;
    std::vector<Entry> _pending;
    int _depth = 0;
    int _nextId = 0;
};

}  // namespace eng
