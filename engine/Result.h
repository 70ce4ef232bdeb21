#pragma once
// How the code reports a failure: a function that can fail returns Result<T> (a value or a
// message) or Status (nothing or a message). The message says what went wrong and where, in words
// a player or designer can act on; callers add their own place in front when they pass it on.
//
//   eng::Result<int> Parse(std::string_view text) {
//       if (text.empty()) return eng::Fail("an empty text is no number");
//       return 42;
//   }
//   if (auto n = Parse(s); !n) Log::Error("settings.json: " + n.Error());
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace eng {

// The failure side of a Result; made by Fail, it converts to a Result of any type. `brief` is an
// optional short form for the player (a toast), where `message` is the whole line for the log.
struct Failure {
    std::string message;
    std::string brief;
};

inline Failure Fail(std::string message, std::string brief = {}) {
    return Failure{std::move(message), std::move(brief)};
}

template <typename T>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::decay_t<T>, Failure>, "a Result holds a value, not a Failure");

public:
    using value_type = T;

    Result(const T& value) : _state(std::in_place_index<0>, value) {}
    Result(T&& value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure)) {}
    // A value built from something T converts from (a string literal for Result<std::string>).
    template <typename U,
              typename = std::enable_if_t<
                  std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, T> &&
                  !std::is_same_v<std::decay_t<U>, Failure> && !std::is_same_v<std::decay_t<U>, Result>>>
    Result(U&& value) : _state(std::in_place_index<0>, std::forward<U>(value)) {}

    bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only of a Result that is Ok.
    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }
    T ValueOr(T fallback) && { return Ok() ? std::move(*this).Value() : std::move(fallback); }

    // The message; empty for a Result that is Ok.
    const std::string& Error() const { return Ok() ? Empty() : std::get<1>(_state).message; }
    // The short form for the player; the message itself when the failure has none.
    const std::string& Brief() const {
        if (Ok()) return Empty();
        const Failure& f = std::get<1>(_state);
        return f.brief.empty() ? f.message : f.brief;
    }
    // The failure again, for a caller that passes it on as its own (optionally after `prefix`).
    Failure Failed(const std::string& prefix = {}) const {
        return Ok() ? Failure{prefix, {}} : Failure{prefix + Error(), std::get<1>(_state).brief};
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::variant<T, Failure> _state;
};

// A Result without a value: Ok, or a failure and its message. `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure)
        : _failed(true), _message(std::move(failure.message)), _brief(std::move(failure.brief)) {}

    bool Ok() const { return !_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _message; }
    const std::string& Brief() const { return _brief.empty() ? _message : _brief; }
    Failure Failed(const std::string& prefix = {}) const { return Failure{prefix + _message, _brief}; }

private:
    bool _failed = false;
    std::string _message;
    std::string _brief;
};

using Status = Result<void>;

// Success, where `return {};` would read less clearly.
inline Status Ok() {
    return {};
}

}  // namespace eng
