#pragma once
// State a game keeps for one scene (lists, stacks, flags, events): one object of each type, made
// on first use and destroyed with the scene, after its objects, so a new scene starts clean.
// Outside any scene (command-line programs, plain tests) one store of the program holds it.
//
// Components reach it through their scene (`GetScene().State<T>()`); a static facade whose call
// shape is static keeps it readable with a `SceneField` (below), which reads the active scene's.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class SceneStates {
public:
    SceneStates() = default;
    SceneStates(const SceneStates&) = delete;
    SceneStates& operator=(const SceneStates&) = delete;
    ~SceneStates() { Clear(); }

    template <class T>
    T& Get() {
        const size_t i = Index<T>();
        if (i < _slots.size() && _slots[i]) return static_cast<Holder<T>*>(_slots[i].get())->value;
        if (i >= _slots.size()) _slots.resize(i + 1);
        _slots[i] = std::make_unique<Holder<T>>();
        _order.push_back(i);
        return static_cast<Holder<T>*>(_slots[i].get())->value;
    }
    // Destroys every state, the newest first (a later state may lean on an earlier one).
    void Clear() {
        while (!_order.empty()) {
            size_t i = _order.back();
            _order.pop_back();
            _slots[i].reset();
        }
        _slots.clear();
    }
    // The store of the active scene, or the program's store when no scene is alive.
    static SceneStates& Active();

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder : Base {
        T value{};
    };
    static size_t NextIndex();
    template <class T>
    static size_t Index() {
        static const size_t index = NextIndex();
        return index;
    }

    std::vector<std::unique_ptr<Base>> _slots;
    std::vector<size_t> _order;
};

// The active scene's state of type T.
template <class T>
T& ActiveState() {
    return SceneStates::Active().Get<T>();
}

// A static name for one member of a scene state: `static inline SceneField<&Holder::list> list;`
// reads and writes the active scene's `Holder::list`, so code written against a static keeps its
// shape while the scene owns the value.
template <auto Member>
class SceneField;

template <class Owner, class T, T Owner::*Member>
class SceneField<Member> {
public:
    T& Value() const { return ActiveState<Owner>().*Member; }
    operator T&() const { return Value(); }
    // A smart pointer hands on to what it points to, as the static's own arrow would.
    decltype(auto) operator->() const {
        if constexpr (requires(T & t) { t.operator->(); })
            return Value();
        else
            return &Value();
    }
    T& operator*() const { return Value(); }
    // The address of the value, as code that took the address of the static expects.
    T* operator&() const { return &Value(); }
    template <class U>
    const SceneField& operator=(U&& value) const {
        Value() = std::forward<U>(value);
        return *this;
    }
    explicit operator bool() const requires requires(const T& t) { static_cast<bool>(t); }
    { return static_cast<bool>(Value()); }

    // Callbacks.
    template <class... A>
    decltype(auto) operator()(A&&... a) const {
        return Value()(std::forward<A>(a)...);
    }

    // Containers.
    auto begin() const requires requires(T& t) { t.begin(); }
    { return Value().begin(); }
    auto end() const requires requires(T& t) { t.end(); }
    { return Value().end(); }
    auto size() const requires requires(T& t) { t.size(); }
    { return Value().size(); }
    bool empty() const requires requires(T& t) { t.empty(); }
    { return Value().empty(); }
    auto data() const requires requires(T& t) { t.data(); }
    { return Value().data(); }
    void clear() const requires requires(T& t) { t.clear(); }
    { Value().clear(); }
    template <class I>
    decltype(auto) operator[](I&& i) const {
        return Value()[std::forward<I>(i)];
    }
    template <class I>
    decltype(auto) at(I&& i) const {
        return Value().at(std::forward<I>(i));
    }
    template <class... A>
    decltype(auto) push_back(A&&... a) const {
        return Value().push_back(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) resize(A&&... a) const {
        return Value().resize(std::forward<A>(a)...);
    }
    // Pointers.
    auto get() const requires requires(T& t) { t.get(); }
    { return Value().get(); }
    template <class... A>
    decltype(auto) reset(A&&... a) const {
        return Value().reset(std::forward<A>(a)...);
    }
    // Events.
    template <class... A>
    decltype(auto) Add(A&&... a) const {
        return Value().Add(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) Remove(A&&... a) const {
        return Value().Remove(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) Invoke(A&&... a) const {
        return Value().Invoke(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) Clear(A&&... a) const {
        return Value().Clear(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) AddListener(A&&... a) const {
        return Value().AddListener(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) RemoveListener(A&&... a) const {
        return Value().RemoveListener(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) RemoveAllListeners(A&&... a) const {
        return Value().RemoveAllListeners(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) HasListeners(A&&... a) const {
        return Value().HasListeners(std::forward<A>(a)...);
    }
    template <class... A>
    decltype(auto) ListenerCount(A&&... a) const {
        return Value().ListenerCount(std::forward<A>(a)...);
    }
};

template <auto Member, class U>
bool operator==(const SceneField<Member>& field, const U& value) {
    return field.Value() == value;
}

}  // namespace eng
