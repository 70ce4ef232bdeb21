#pragma once
// A list of listeners called in the order they were added. Add returns a token for Remove, since
// callbacks cannot be compared; a listener added or removed while the event runs takes effect
// from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace zellora {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        _listeners.push_back({++_nextToken, std::move(listener)});
        return _nextToken;
    }
    void Remove(int token) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
            if (it->first == token) {
                _listeners.erase(it);
                return;
            }
    }
    bool HasListeners() const { return !_listeners.empty(); }
    void Clear() { _listeners.clear(); }
    void Invoke(Args... args) const {
        auto copy = _listeners;
        for (auto& entry : copy) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextToken = 0;
};

}  // namespace zellora
