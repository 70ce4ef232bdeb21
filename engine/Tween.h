#pragma once
// Tweens: values of scene objects moved over time, advanced by the scaled frame time after the
// tasks of each frame. A tween holds the handle of its target object and ends quietly (no
// callbacks) once that object is destroyed. Sequences place tweens and callbacks on a time line.
//
// Handles are cheap values; a handle whose tween has ended (completed or killed) is inert.
// A transform tween targets the transform itself: replace a plain transform by a derived one
// before tweening it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack
};
// Restart plays every loop from the start; Yoyo plays forward then backward.
enum class LoopType : uint8_t { Restart, Yoyo };

// Reads and writes up to four floats of a target (a position, a scale, a colour).
struct TweenAccess {
    Vector4 (*get)(void* target) = nullptr;
    void (*set)(void* target, const Vector4& value) = nullptr;
};

class TweenSystem;

class Tween {
public:
    Tween() = default;

    // Not yet completed or killed.
    bool IsActive() const;
    Tween& SetEase(Ease ease);
    // Out-back and in-back take an overshoot (1.70158 when not given).
    Tween& SetEase(Ease ease, float overshoot);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetDelay(float seconds);
    // Runs once when the tween completes; never when it is killed or its target is destroyed.
    Tween& OnComplete(std::function<void()> callback);
    // Ends the tween; with `complete` it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween: the end of its current loop) and ends it.
    void Complete(bool withCallbacks = true);
    // One loop, seconds.
    float Duration() const;

    friend bool operator==(Tween a, Tween b) { return a._index == b._index && a._serial == b._serial; }

protected:
    friend class TweenSystem;
    Tween(uint32_t index, uint64_t serial) : _index(index), _serial(serial) {}
    uint32_t _index = 0;
    uint64_t _serial = 0;
};

// A time line of tweens and callbacks; its own ease is not applied (the parts keep theirs).
class Sequence : public Tween {
public:
    Sequence() = default;
    // After everything placed so far.
    Sequence& Append(Tween tween);
    // Starts with the last appended or inserted part.
    Sequence& Join(Tween tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class TweenSystem;
    Sequence(uint32_t index, uint64_t serial) : Tween(index, serial) {}
};

namespace Tweens {
// A generic tween of up to four floats, written where `mask` has a bit (bit i: component i).
// `owner` is the object whose destruction ends the tween.
Tween To(GameObject* owner, void* target, TweenAccess access, Vector4 end, uint8_t mask, float duration);
// Getter and setter as functions (made once per tween, not per frame).
Tween ToFloat(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float end,
              float duration);
Tween ToVector3(GameObject* owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                Vector3 end, float duration);
Tween ToColor(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
              eng::Color end, float duration);

Tween LocalMove(Transform* t, Vector3 end, float duration);
Tween LocalMoveX(Transform* t, float end, float duration);
Tween LocalMoveY(Transform* t, float end, float duration);
Tween Move(Transform* t, Vector3 worldEnd, float duration);
Tween Scale(Transform* t, Vector3 end, float duration);
Tween Scale(Transform* t, float end, float duration);

// Colour and alpha of any component that has `Color color` or GetColor()/SetColor(Color).
template <class T>
Tween Color(T* c, eng::Color end, float duration);
template <class T>
Tween Fade(T* c, float alpha, float duration);

Sequence NewSequence();
// Every running tween with this id; returns how many.
int Complete(std::string_view id, bool withCallbacks = false);
int Kill(std::string_view id, bool complete = false);
void KillAll();
int PlayingCount();
bool IsTweening(std::string_view id);
// The active scene's ease for new tweens (OutQuad outside a scene).
Ease DefaultEase();
void SetDefaultEase(Ease ease);
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);
}  // namespace Tweens

// A wait for a task: resumes once the tween has completed or been killed.
inline auto WaitForCompletion(Tween t) {
    return WaitUntil([t] { return !t.IsActive(); });
}

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Step(float deltaTime);
    int PlayingCount() const;

    // The ease a new tween of this scene starts with.
    Ease defaultEase = Ease::OutQuad;

private:
    friend class Tween;
    friend class Sequence;
    friend Tween Tweens::To(GameObject*, void*, TweenAccess, Vector4, uint8_t, float);
    friend Tween MakeFunctionTween(GameObject*, std::function<Vector4()>, std::function<void(const Vector4&)>,
                                   Vector4, uint8_t, float);
    friend Sequence Tweens::NewSequence();
    friend int Tweens::Complete(std::string_view, bool);
    friend int Tweens::Kill(std::string_view, bool);
    friend void Tweens::KillAll();
    friend bool Tweens::IsTweening(std::string_view);

    enum class Kind : uint8_t { Value, Sequence, Callback };
    enum class Phase : uint8_t { Before, Running, After };
    struct Part {
        uint32_t index;
        uint64_t serial;
        float start;
        Phase phase = Phase::Before;
    };
    struct Data {
        uint64_t serial = 0;
        Kind kind = Kind::Value;
        bool active = false;
        bool captured = false;
        bool nested = false;
        bool hasOwner = false;
        // Only some components are written: the others are read back first.
        bool partial = false;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        uint8_t mask = 0xF;
        int loops = 1;
        ObjectHandle owner;
        void* target = nullptr;
        TweenAccess access;
        std::function<Vector4()> getAny;
        std::function<void(const Vector4&)> setAny;
        Vector4 from;
        Vector4 to;
        float duration = 0;
        float overshoot = 1.70158f;
        float delay = 0;
        float delayLeft = 0;
        // Seconds played since the delay ran out, loops included.
        double position = 0;
        std::string id;
        std::function<void()> onComplete;
        std::vector<Part> parts;
        // Start of the last appended or inserted part (for Join).
        float lastStart = 0;
    };

    static Tween MakeHandle(uint32_t index, uint64_t serial) { return Tween(index, serial); }
    static Sequence MakeSequenceHandle(uint32_t index, uint64_t serial) { return Sequence(index, serial); }
    Data* Get(const Tween& t);
    uint32_t Allocate(Kind kind);
    void AddPart(Sequence& seq, float start, Tween part);
    float PartLength(const Data& d) const;
    bool OwnerGone(const Data& d) const;
    bool AllTargetsGone(uint32_t index, bool& anyTarget) const;
    Vector4 Read(Data& d);
    void Write(Data& d, const Vector4& v);
    void Deactivate(uint32_t index);
    void Free(uint32_t index);
    friend Tween MakeTransformTween(Transform*, TweenAccess, Vector4, uint8_t, float);
    void ApplyValue(uint32_t index, float t);
    // Moves one loop of a sequence from its current local time to `to`.
    void SequenceGoto(uint32_t index, float from, float to);
    void RewindSequence(uint32_t index);
    // Evaluates a part at local time `t` (clamped to its length) while the parent moves forward or back.
    void PartAt(uint32_t index, float t, bool forward);
    void Advance(uint32_t index, double newPosition);
    void Finish(uint32_t index, bool withCallbacks);
    void Release(uint32_t index);
    void RunCallback(std::function<void()>& fn);

    std::vector<Data> _data;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _playing;
    std::vector<uint32_t> _released;
    int _suppressCallbacks = 0;
};

namespace detail {
template <class T>
eng::Color ReadColor(T* c) {
    if constexpr (requires { c->GetColor(); })
        return c->GetColor();
    else
        return c->color;
}
template <class T>
void WriteColor(T* c, eng::Color v) {
    if constexpr (requires { c->SetColor(v); })
        c->SetColor(v);
    else
        c->color = v;
}
template <class T>
TweenAccess ColorAccess() {
    TweenAccess a;
    a.get = [](void* p) {
        eng::Color c = ReadColor(static_cast<T*>(p));
        return Vector4{c.r, c.g, c.b, c.a};
    };
    a.set = [](void* p, const Vector4& v) { WriteColor(static_cast<T*>(p), eng::Color{v.x, v.y, v.z, v.w}); };
    return a;
}
}  // namespace detail

template <class T>
Tween Tweens::Color(T* c, eng::Color end, float duration) {
    return To(c ? c->GetGameObject() : nullptr, c, detail::ColorAccess<T>(), {end.r, end.g, end.b, end.a},
              0xF, duration);
}
template <class T>
Tween Tweens::Fade(T* c, float alpha, float duration) {
    return To(c ? c->GetGameObject() : nullptr, c, detail::ColorAccess<T>(), {0, 0, 0, alpha}, 0x8, duration);
}

}  // namespace eng
