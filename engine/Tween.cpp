/*
 * Plays tweens and sequences held in numbered slots of the active scene's TweenSystem; a handle is
 * a slot index plus a serial, and Get turns it into data or null. Step advances the tweens that
 * are not part of a sequence: Advance converts played time into loops, ApplyValue writes a value,
 * and SequenceGoto moves a sequence's parts. Finish only marks a slot ended and queues it, and the
 * end of Step frees it, so a slot is not reused while a step is running. Callbacks may create or
 * end tweens, so code looks slots up again by index and checks the serial after running them.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {
namespace {
// For the whole program, not per scene: a handle kept from one scene never matches a tween of another.
uint64_t g_serial = 0;
// The total length of an endless tween: no played time reaches it, so the tests for the end stay
// false.
constexpr double Forever = std::numeric_limits<double>::infinity();

// Null without an active scene, in which case setters on a handle do nothing and queries give
// their neutral answer.
TweenSystem* Sys() {
    Scene* s = Scene::Active();
    return s ? &s->Tweens() : nullptr;
}

// The time inside the current loop for a played time `p`.
float LoopedTime(float duration, int loops, LoopType type, double p) {
    // Avoids a division by zero; ApplyValue goes straight to the end value for such a tween.
    if (duration <= 0) return 0;
    // The end is handled apart, because the division below would already count it as the start of
    // another loop. A yoyo with an even number of loops finishes back at 0. Endless tweens have -1
    // loops and skip this.
    if (loops >= 0 && p >= static_cast<double>(duration) * loops) {
        int last = loops - 1;
        return type == LoopType::Yoyo && last % 2 == 1 ? 0 : duration;
    }
    double loop = std::floor(p / duration);
    float t = static_cast<float>(p - loop * duration);
    // Odd yoyo loops run backwards: with duration 2, a played time of 2.5 is 0.5 into loop 1 and
    // gives 1.5.
    if (type == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1) t = duration - t;
    return t;
}
}  // namespace

// Maps progress t in 0 to 1 onto a factor that is 0 at the start and 1 at the end. Only the two
// Back curves use s, and they leave that range on the way.
float Tweens::Evaluate(Ease ease, float t, float s) {
    constexpr float pi = 3.14159265358979f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: both formulas give 0.5 there.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InBack:
            // Dips below 0 while t is less than s / (s + 1): with s = 1, t = 0.25 gives 0.0625 *
            // -0.5, about -0.03. OutBack mirrors this and passes 1 before it settles.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

Ease Tweens::DefaultEase() {
    TweenSystem* s = Sys();
    return s ? s->defaultEase : Ease::OutQuad;
}
// The default belongs to the active scene's system and is copied into a tween when it is made, so
// a change affects later tweens only.
void Tweens::SetDefaultEase(Ease ease) {
    if (TweenSystem* s = Sys()) s->defaultEase = ease;
}

// ---- handles ---------------------------------------------------------------------------------

bool Tween::IsActive() const {
    TweenSystem* s = Sys();
    return s && s->Get(*this);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) d->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) {
            d->ease = ease;
            d->overshoot = overshoot;
        }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) {
            if (loops == 0 || loops < -1) {
                Log::Warning("Tween loops must be -1 (endless) or at least 1, not " + std::to_string(loops));
                loops = 1;
            }
            d->loops = loops;
            d->loopType = type;
        }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) d->id = std::move(id);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Two copies: Step counts delayLeft down for a tween on its own, while a sequence keeps using
    // the unchanged delay to place the part.
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) d->delay = d->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) d->onComplete = std::move(callback);
    return *this;
}

// The length of one loop without the delay, and 0 once the tween has ended. A sequence's length
// grows as parts are added.
float Tween::Duration() const {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) return d->duration;
    return 0;
}

// Without complete, the value stays where it is and no callback runs. A part killed this way is
// skipped by its sequence, which plays on.
void Tween::Kill(bool complete) {
    TweenSystem* s = Sys();
    if (!s || !s->Get(*this)) return;
    if (complete)
        Complete(true);
    else
        s->Finish(_index, false);
}

void Tween::Complete(bool withCallbacks) {
    TweenSystem* s = Sys();
    if (!s) return;
    TweenSystem::Data* d = s->Get(*this);
    if (!d) return;
    if (d->nested) {
        Log::Warning("A tween inside a sequence completes with its sequence");
        return;
    }
    // A counter, so that calls can nest. It also silences the callbacks of a sequence's parts,
    // since they all go through RunCallback.
    if (!withCallbacks) ++s->_suppressCallbacks;
    if (d->loops < 0) {
        // An endless tween ends at the end of the loop it is in: it becomes that many loops long.
        double len = std::max(d->duration, 1e-6f);
        // At position 2.5 with duration 1 the tween becomes 3 loops long and ends at 3. The cap
        // keeps the number within an int, and the small minimum for len avoids dividing by zero.
        d->loops = static_cast<int>(std::min(std::floor(d->position / len) + 1, 1e9));
    }
    double end = static_cast<double>(d->duration) * d->loops;
    d->delayLeft = 0;
    uint32_t index = _index;
    s->Advance(index, end);
    // Advance normally finishes the tween itself, and callbacks may have ended it earlier; the
    // serial and the active flag make sure that only this tween, if still running, is finished.
    if (s->_data[index].serial == _serial && s->_data[index].active) s->Finish(index, withCallbacks);
    if (!withCallbacks) --s->_suppressCallbacks;
}

// Starts where the sequence ends so far: after a part of 2 seconds and one of 1 second, the next
// starts at 3.
Sequence& Sequence::Append(Tween tween) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) s->AddPart(*this, d->duration, tween);
    return *this;
}

// Starts together with the part added last, whichever call added it. A callback counts as a part
// here, so joining after AppendCallback starts at the callback's time.
Sequence& Sequence::Join(Tween tween) {
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) s->AddPart(*this, d->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (auto* s = Sys()) s->AddPart(*this, std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds time but no part, so a Join after it still lines up with the part before the interval.
    if (auto* s = Sys())
        if (auto* d = s->Get(*this)) d->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    TweenSystem* s = Sys();
    if (!s || !s->Get(*this)) return *this;
    // A callback is a part that writes no value. Its function sits in onComplete and runs when
    // SequenceGoto plays forward past it, not when a yoyo plays back.
    uint32_t c = s->Allocate(TweenSystem::Kind::Callback);
    s->_data[c].onComplete = std::move(callback);
    s->AddPart(*this, std::max(0.0f, time), TweenSystem::MakeHandle(c, s->_data[c].serial));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenSystem* s = Sys();
    TweenSystem::Data* d = s ? s->Get(*this) : nullptr;
    if (!d) return *this;
    return InsertCallback(d->duration, std::move(callback));
}

// ---- the system ------------------------------------------------------------------------------

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// Every handle passes through here. The serial rejects a handle whose slot now holds another
// tween, and the range test one whose slot this scene does not have. Do not keep the pointer
// across Allocate, which may move the storage.
TweenSystem::Data* TweenSystem::Get(const Tween& t) {
    if (t._serial == 0 || t._index >= _data.size()) return nullptr;
    Data& d = _data[t._index];
    return d.serial == t._serial && d.active ? &d : nullptr;
}

uint32_t TweenSystem::Allocate(Kind kind) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
        // Clears what the slot's last tween left behind; the new serial below makes old handles to
        // it invalid.
        _data[index] = Data{};
    } else {
        index = static_cast<uint32_t>(_data.size());
        _data.emplace_back();
    }
    Data& d = _data[index];
    d.serial = ++g_serial;
    d.kind = kind;
    d.active = true;
    d.ease = defaultEase;
    // Callbacks are left out because they are run only by their sequence; Step would have nothing
    // to advance.
    if (kind != Kind::Callback) _playing.push_back(index);
    return index;
}

float TweenSystem::PartLength(const Data& d) const {
    // Inside a sequence an endless part counts once.
    return d.delay + d.duration * static_cast<float>(std::max(1, d.loops));
}

// Takes the part out of normal playing and ties it to the sequence. Its length is measured now, so
// set its delay and loops before adding it.
void TweenSystem::AddPart(Sequence& seq, float start, Tween part) {
    Data* s = Get(seq);
    Data* p = Get(part);
    if (!s || !p) {
        Log::Warning("Sequence: the sequence or the tween to add has already ended");
        return;
    }
    if (part._index == seq._index || p->nested) {
        Log::Warning("Sequence: a tween can be in one sequence only, and not in itself");
        return;
    }
    if (p->position > 0)
        Log::Warning("Sequence: the tween added has already played; it restarts from its place");
    p->nested = true;
    float len = PartLength(*p);
    s = &_data[seq._index];
    // The serial is stored with the index so that the sequence notices when the slot no longer
    // holds this part.
    s->parts.push_back({part._index, part._serial, start});
    s->lastStart = start;
    // The length only grows: a part inserted into the middle does not shorten it.
    s->duration = std::max(s->duration, start + len);
}

bool TweenSystem::OwnerGone(const Data& d) const {
    // A tween made without an owner never counts as gone.
    return d.hasOwner && !ObjectRegistry::IsAlive(d.owner);
}

bool TweenSystem::AllTargetsGone(uint32_t index, bool& anyTarget) const {
    const Data& d = _data[index];
    if (d.kind == Kind::Value) {
        if (!d.hasOwner) return false;
        anyTarget = true;
        return !ObjectRegistry::IsAlive(d.owner);
    }
    // One living or ownerless value tween is enough to keep a sequence going. Callbacks have no
    // target and report themselves gone without setting anyTarget, so a sequence of callbacks
    // alone still plays; Step tests both results.
    for (const Part& p : d.parts)
        if (!AllTargetsGone(p.index, anyTarget)) {
            if (_data[p.index].kind != Kind::Callback) return false;
        }
    return true;
}

Vector4 TweenSystem::Read(Data& d) {
    if (d.access.get) return d.access.get(d.target);
    if (d.getAny) return d.getAny();
    return {};
}

void TweenSystem::Write(Data& d, const Vector4& v) {
    if (d.access.set)
        d.access.set(d.target, v);
    else if (d.setAny)
        d.setAny(v);
}

void TweenSystem::ApplyValue(uint32_t index, float t) {
    Data& d = _data[index];
    // The owner is checked before the target is touched, since the target pointer may be dangling
    // once the owner is destroyed.
    if (!d.active || OwnerGone(d)) return;
    // The start value is read at the first write and not when the tween is made, so a later part
    // of a sequence starts from where the earlier ones left the value. It is kept from then on, so
    // each loop starts from the same place.
    if (!d.captured) {
        d.from = Read(d);
        d.captured = true;
    }
    float k = d.duration > 0 ? Tweens::Evaluate(d.ease, Mathf::Clamp01(t / d.duration), d.overshoot) : 1.0f;
    // A tween of single axes reads the current value first, so the axes outside its mask keep what
    // others wrote to them.
    Vector4 v = d.partial ? Read(d) : Vector4{};
    for (int i = 0; i < 4; ++i)
        if (d.mask & (1u << i)) v[i] = d.from[i] + (d.to[i] - d.from[i]) * k;
    Write(d, v);
}

void TweenSystem::PartAt(uint32_t index, float t, bool forward) {
    Data& d = _data[index];
    if (!d.active) return;
    // The given time counts from the part's start and includes its delay.
    t -= d.delay;
    if (t < 0) {
        // Still in the delay. A part that has not played leaves its target alone; one being played
        // back is held at its start value.
        if (!d.captured) return;
        t = 0;
    }
    switch (d.kind) {
        case Kind::Value:
            ApplyValue(index, LoopedTime(d.duration, std::max(1, d.loops), d.loopType, t));
            break;
        case Kind::Sequence: {
            // A nested sequence moves from where it stands, so its own position has to be kept up
            // to date for SequenceGoto to see the direction.
            float from = static_cast<float>(d.position);
            float to = std::min(t, d.duration);
            (void)forward;
            SequenceGoto(index, from, to);
            _data[index].position = to;
            break;
        }
        case Kind::Callback:
            break;
    }
}

void TweenSystem::RunCallback(std::function<void()>& fn) {
    if (!fn || _suppressCallbacks > 0) return;
    // A copy: the callback may make tweens and move the storage.
    std::function<void()> call = fn;
    call();
}

// Moves all parts from one time of the sequence to another. The phase of each part ensures that
// its end is played, and its callback run, once per pass however large the step. Equal times count
// as forward, so parts of no length at time 0 still run.
void TweenSystem::SequenceGoto(uint32_t index, float from, float to) {
    if (to >= from) {
        for (size_t i = 0; i < _data[index].parts.size(); ++i) {
            // Copied, because a callback below may move the storage that holds the list. Parts are
            // visited in the order they were added, not by start time.
            Part p = _data[index].parts[i];
            Data& c = _data[p.index];
            if (c.serial != p.serial || !c.active || p.phase == Phase::After) continue;
            float local = to - p.start;
            if (local < 0) continue;
            float len = PartLength(c);
            if (local >= len) {
                // Played to its exact end before the callback. A part starting at 1 with length 2
                // gets 2, not 3, when the sequence jumps to 4.
                PartAt(p.index, len, true);
                _data[index].parts[i].phase = Phase::After;
                RunCallback(_data[p.index].onComplete);
            } else {
                PartAt(p.index, local, true);
                _data[index].parts[i].phase = Phase::Running;
            }
        }
    } else {
        // Backwards in reverse order, so that where several parts drive one value, the part added
        // first writes last. No callbacks run in this direction.
        for (size_t i = _data[index].parts.size(); i-- > 0;) {
            Part p = _data[index].parts[i];
            Data& c = _data[p.index];
            if (c.serial != p.serial || !c.active || p.phase == Phase::Before) continue;
            float local = to - p.start;
            float len = PartLength(c);
            if (local >= len) continue;
            if (local <= 0) {
                PartAt(p.index, 0, false);
                _data[index].parts[i].phase = Phase::Before;
            } else {
                PartAt(p.index, local, false);
                _data[index].parts[i].phase = Phase::Running;
            }
        }
    }
}

// Puts the started parts back to their start values before a loop begins again, last part first.
// Resetting the phases lets their callbacks run in the next loop too.
void TweenSystem::RewindSequence(uint32_t index) {
    for (size_t i = _data[index].parts.size(); i-- > 0;) {
        Part p = _data[index].parts[i];
        if (p.phase == Phase::Before) continue;
        Data& c = _data[p.index];
        if (c.serial == p.serial && c.active) {
            if (c.kind == Kind::Sequence) {
                RewindSequence(p.index);
                // PartAt takes a nested sequence's old time from here; left at the end, the next
                // loop would look like a move backwards.
                _data[p.index].position = 0;
            } else {
                PartAt(p.index, 0, false);
            }
        }
        _data[index].parts[i].phase = Phase::Before;
    }
}

// Moves a tween to a new played time, cut off at its total length, and finishes it when it gets
// there.
void TweenSystem::Advance(uint32_t index, double newPosition) {
    Data& d = _data[index];
    uint64_t serial = d.serial;
    double total = d.loops < 0 ? Forever : static_cast<double>(d.duration) * d.loops;
    newPosition = std::min(newPosition, total);
    if (d.kind == Kind::Value) {
        d.position = newPosition;
        ApplyValue(index, LoopedTime(d.duration, d.loops, d.loopType, newPosition));
        // A tween of no duration ends at once, even when it is endless.
        if (newPosition >= total || d.duration <= 0) Finish(index, true);
        return;
    }
    // A sequence, loop by loop so that every part sees its end before a loop starts over.
    float len = d.duration;
    if (len <= 0) {
        // No length to divide by: one forward pass plays the parts that lie at time 0, and the
        // sequence ends whatever its loop count.
        SequenceGoto(index, 0, 0);
        if (_data[index].serial == serial && _data[index].active) Finish(index, true);
        return;
    }
    bool yoyo = d.loopType == LoopType::Yoyo;
    double old = d.position;
    int64_t oldLoop = static_cast<int64_t>(std::floor(old / len));
    // At the very end the last loop is meant, not the one after it: length 2 with 3 loops ends at
    // 6, which the division would call loop 3 instead of 2.
    int64_t newLoop =
        newPosition >= total ? d.loops - 1 : static_cast<int64_t>(std::floor(newPosition / len));
    // Far behind (a huge step): skip whole loops, an even number to keep the yoyo's direction.
    if (newLoop - oldLoop > 64) oldLoop = newLoop - 2 - ((newLoop - oldLoop - 2) % 2), old = oldLoop * len;
    float localOld = static_cast<float>(old - oldLoop * static_cast<double>(len));
    for (int64_t loop = oldLoop; loop < newLoop; ++loop) {
        bool forward = !(yoyo && loop % 2 == 1);
        if (forward)
            SequenceGoto(index, localOld, len);
        else
            SequenceGoto(index, len - localOld, 0);
        // A callback may have ended this sequence; its parts must not be moved any further.
        if (_data[index].serial != serial || !_data[index].active) return;
        // A yoyo goes on from where the loop ended; a restarting sequence needs its parts back at
        // the start.
        if (!yoyo) RewindSequence(index);
        localOld = 0;
    }
    // A yoyo of length 2 going from 1.5 to 2.5 first plays 1.5 to 2 above, then 2 back to 1.5
    // here.
    bool forward = !(yoyo && newLoop % 2 == 1);
    float local =
        newPosition >= total ? len : static_cast<float>(newPosition - newLoop * static_cast<double>(len));
    if (forward)
        SequenceGoto(index, localOld, local);
    else
        SequenceGoto(index, len - localOld, len - local);
    if (_data[index].serial != serial || !_data[index].active) return;
    _data[index].position = newPosition;
    if (newPosition >= total) Finish(index, true);
}

void TweenSystem::Deactivate(uint32_t index) {
    Data& d = _data[index];
    d.active = false;
    // Parts end with their sequence, at every depth. The slots keep their data until Free, so
    // Finish can still read the callback.
    for (const Part& p : d.parts)
        if (_data[p.index].serial == p.serial) Deactivate(p.index);
}

void TweenSystem::Finish(uint32_t index, bool withCallbacks) {
    Data& d = _data[index];
    // Makes a second call harmless, so onComplete runs at most once. Since the slot is deactivated
    // before the callback, the tween already reads as inactive inside it.
    if (!d.active) return;
    bool nested = d.nested;
    Deactivate(index);
    // A part's slot goes with its sequence.
    if (!nested) _released.push_back(index);
    if (withCallbacks) RunCallback(_data[index].onComplete);
}

void TweenSystem::Free(uint32_t index) {
    Data& d = _data[index];
    // Moved out first, because clearing the slot would lose the list of parts that still have to
    // be freed.
    std::vector<Part> parts = std::move(d.parts);
    d = Data{};
    _free.push_back(index);
    for (const Part& p : parts)
        if (_data[p.index].serial == p.serial) Free(p.index);
}

void TweenSystem::Step(float dt) {
    // Counted up front: a tween made by a callback during this step starts with the next one. The
    // list may grow meanwhile, hence the loop by index.
    size_t n = _playing.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = _playing[i];
        Data& d = _data[index];
        if (!d.active || d.nested) continue;
        float step = dt;
        if (d.delayLeft > 0) {
            d.delayLeft -= step;
            if (d.delayLeft > 0) continue;
            // The time left over after the delay goes to the tween: with 0.1 of delay left and a
            // step of 0.25 it advances by 0.15.
            step = -d.delayLeft;
            d.delayLeft = 0;
        }
        bool anyTarget = false;
        // Tweens whose owners are destroyed end quietly, without onComplete. A sequence needs at
        // least one owned target, and all of them gone.
        if (d.kind == Kind::Value ? OwnerGone(d) : (AllTargetsGone(index, anyTarget) && anyTarget)) {
            Finish(index, false);
            continue;
        }
        Advance(index, d.position + step);
    }
    auto gone = std::remove_if(_playing.begin(), _playing.end(),
                               [&](uint32_t i) { return !_data[i].active || _data[i].nested; });
    _playing.erase(gone, _playing.end());
    // Slots are freed only after their indexes have left the playing list; otherwise a reused slot
    // could be listed twice and advance twice per step.
    for (uint32_t i : _released) Free(i);
    _released.clear();
}

// Counts a sequence as one and includes tweens still in their delay. Ended ones stay listed until
// the next step, hence the filter.
int TweenSystem::PlayingCount() const {
    int count = 0;
    for (uint32_t i : _playing)
        if (_data[i].active && !_data[i].nested) ++count;
    return count;
}

// ---- makers ----------------------------------------------------------------------------------

Tween Tweens::To(GameObject* owner, void* target, TweenAccess access, Vector4 end, uint8_t mask,
                 float duration) {
    TweenSystem* s = Sys();
    if (!s) {
        Log::Error("A tween was made with no scene to run it");
        return {};
    }
    // Written as a negation so that NaN is caught as well as negative numbers.
    if (!(duration >= 0)) {
        Log::Warning("A tween's duration must be 0 or more; it plays at once");
        duration = 0;
    }
    uint32_t index = s->Allocate(TweenSystem::Kind::Value);
    TweenSystem::Data& d = s->_data[index];
    d.target = target;
    d.access = access;
    d.to = end;
    d.mask = mask & 0xF;
    d.partial = d.mask != 0xF;
    d.duration = duration;
    // The handle, unlike a pointer, can tell later that the object is gone. Without an owner, the
    // caller must keep the target alive as long as the tween.
    if (owner) {
        d.hasOwner = true;
        d.owner = owner->Handle();
    }
    return TweenSystem::MakeHandle(index, d.serial);
}

Tween MakeFunctionTween(GameObject* owner, std::function<Vector4()> get,
                        std::function<void(const Vector4&)> set, Vector4 end, uint8_t mask, float duration) {
    if (!get || !set) {
        Log::Warning("A tween was asked for without a getter and a setter");
        return {};
    }
    Tween t = Tweens::To(owner, nullptr, {}, end, mask, duration);
    TweenSystem* s = Sys();
    if (TweenSystem::Data* d = s ? s->Get(t) : nullptr) {
        d->getAny = std::move(get);
        d->setAny = std::move(set);
        // The getter is then called only for the start value. Components outside the mask reach
        // the setter as 0, so the setter has to ignore them.
        d->partial = false;
    }
    return t;
}

Tween Tweens::ToFloat(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                      float end, float duration) {
    // Tested before wrapping, because the lambdas below are never empty and would hide a missing
    // function. The call with nulls just logs the warning and returns an empty handle.
    if (!get || !set) return MakeFunctionTween(owner, nullptr, nullptr, {}, 0, 0);
    return MakeFunctionTween(
        owner,
        [get = std::move(get)] {
            return Vector4{get(), 0, 0, 0};
        },
        [set = std::move(set)](const Vector4& v) { set(v.x); }, {end, 0, 0, 0}, 0x1, duration);
}

Tween Tweens::ToVector3(GameObject* owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                        Vector3 end, float duration) {
    if (!get || !set) return MakeFunctionTween(owner, nullptr, nullptr, {}, 0, 0);
    return MakeFunctionTween(
        owner,
        [get = std::move(get)] {
            Vector3 v = get();
            return Vector4{v.x, v.y, v.z, 0};
        },
        [set = std::move(set)](const Vector4& v) {
            set({v.x, v.y, v.z});
        },
        {end.x, end.y, end.z, 0}, 0x7, duration);
}

Tween Tweens::ToColor(GameObject* owner, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
                      eng::Color end, float duration) {
    if (!get || !set) return MakeFunctionTween(owner, nullptr, nullptr, {}, 0, 0);
    return MakeFunctionTween(
        owner,
        [get = std::move(get)] {
            eng::Color c = get();
            return Vector4{c.r, c.g, c.b, c.a};
        },
        [set = std::move(set)](const Vector4& v) {
            set({v.x, v.y, v.z, v.w});
        },
        {end.r, end.g, end.b, end.a}, 0xF, duration);
}

Tween MakeTransformTween(Transform* t, TweenAccess access, Vector4 end, uint8_t mask, float duration) {
    if (!t) {
        Log::Warning("A tween was asked for on no transform");
        return {};
    }
    // The transform's own object is the owner, so the tween stops when that object is destroyed.
    Tween tw = Tweens::To(t->GetGameObject(), t, access, end, mask, duration);
    // Whole vectors need no read-back; single axes do.
    if (TweenSystem::Data* d = Sys()->Get(tw)) d->partial = mask != 0x7;
    return tw;
}

namespace {
// The target pointer comes back exactly as MakeTransformTween stored it, so these accessors fit
// tweens on a Transform only.
TweenAccess LocalPositionAccess() {
    return {[](void* p) {
                Vector3 v = static_cast<Transform*>(p)->LocalPosition();
                return Vector4{v.x, v.y, v.z, 0};
            },
            [](void* p, const Vector4& v) {
                static_cast<Transform*>(p)->SetLocalPosition({v.x, v.y, v.z});
            }};
}
// Reads and writes world space, so the path stays fixed in the world even if the parent moves
// meanwhile.
TweenAccess PositionAccess() {
    return {[](void* p) {
                Vector3 v = static_cast<Transform*>(p)->Position();
                return Vector4{v.x, v.y, v.z, 0};
            },
            [](void* p, const Vector4& v) {
                static_cast<Transform*>(p)->SetPosition({v.x, v.y, v.z});
            }};
}
TweenAccess ScaleAccess() {
    return {[](void* p) {
                Vector3 v = static_cast<Transform*>(p)->LocalScale();
                return Vector4{v.x, v.y, v.z, 0};
            },
            [](void* p, const Vector4& v) {
                static_cast<Transform*>(p)->SetLocalScale({v.x, v.y, v.z});
            }};
}
}  // namespace

Tween Tweens::LocalMove(Transform* t, Vector3 e, float duration) {
    return MakeTransformTween(t, LocalPositionAccess(), {e.x, e.y, e.z, 0}, 0x7, duration);
}
// The mask picks x alone, and the zeros for the other axes are not used. A LocalMoveY on the same
// transform can therefore run at the same time.
Tween Tweens::LocalMoveX(Transform* t, float x, float duration) {
    return MakeTransformTween(t, LocalPositionAccess(), {x, 0, 0, 0}, 0x1, duration);
}
Tween Tweens::LocalMoveY(Transform* t, float y, float duration) {
    return MakeTransformTween(t, LocalPositionAccess(), {0, y, 0, 0}, 0x2, duration);
}
Tween Tweens::Move(Transform* t, Vector3 e, float duration) {
    return MakeTransformTween(t, PositionAccess(), {e.x, e.y, e.z, 0}, 0x7, duration);
}
Tween Tweens::Scale(Transform* t, Vector3 e, float duration) {
    return MakeTransformTween(t, ScaleAccess(), {e.x, e.y, e.z, 0}, 0x7, duration);
}
Tween Tweens::Scale(Transform* t, float e, float duration) {
    return Scale(t, Vector3{e, e, e}, duration);
}

// The new sequence is already playing. One whose duration is still 0 when it is advanced ends
// there, so add its parts before the next step.
Sequence Tweens::NewSequence() {
    TweenSystem* s = Sys();
    if (!s) {
        Log::Error("A sequence was made with no scene to run it");
        return {};
    }
    uint32_t index = s->Allocate(TweenSystem::Kind::Sequence);
    return TweenSystem::MakeSequenceHandle(index, s->_data[index].serial);
}

// Matches tweens outside sequences only; a part's own id is not considered.
int Tweens::Complete(std::string_view id, bool withCallbacks) {
    TweenSystem* s = Sys();
    if (!s) return 0;
    int count = 0;
    std::vector<Tween> hits;
    for (uint32_t i : s->_playing) {
        const TweenSystem::Data& d = s->_data[i];
        if (d.active && !d.nested && d.id == id) hits.push_back(TweenSystem::MakeHandle(i, d.serial));
    }
    // Handles are gathered first because completing runs callbacks, which can change the playing
    // list or end another match. One that has ended by its turn is not counted.
    for (Tween& t : hits)
        if (t.IsActive()) {
            t.Complete(withCallbacks);
            ++count;
        }
    return count;
}

int Tweens::Kill(std::string_view id, bool complete) {
    TweenSystem* s = Sys();
    if (!s) return 0;
    std::vector<Tween> hits;
    for (uint32_t i : s->_playing) {
        const TweenSystem::Data& d = s->_data[i];
        if (d.active && !d.nested && d.id == id) hits.push_back(TweenSystem::MakeHandle(i, d.serial));
    }
    int count = 0;
    // With complete set, callbacks run here too, so each handle is checked again before its turn.
    for (Tween& t : hits)
        if (t.IsActive()) {
            t.Kill(complete);
            ++count;
        }
    return count;
}

void Tweens::KillAll() {
    TweenSystem* s = Sys();
    if (!s) return;
    // Ends everything where it stands, without callbacks. Finish leaves the playing list alone, so
    // walking it here is possible; the next step cleans it up.
    for (size_t k = 0; k < s->_playing.size(); ++k) {
        uint32_t i = s->_playing[k];
        if (s->_data[i].active && !s->_data[i].nested) s->Finish(i, false);
    }
}

int Tweens::PlayingCount() {
    TweenSystem* s = Sys();
    return s ? s->PlayingCount() : 0;
}

// True during the delay as well, since a waiting tween is already active.
bool Tweens::IsTweening(std::string_view id) {
    TweenSystem* s = Sys();
    if (!s) return false;
    for (uint32_t i : s->_playing) {
        const TweenSystem::Data& d = s->_data[i];
        if (d.active && !d.nested && d.id == id) return true;
    }
    return false;
}

}  // namespace eng
