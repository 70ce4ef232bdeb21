#pragma once
// A named set of sound clips that are costly to make (synthesised), made while the game runs
// instead of before its first frame. A worker thread reads the whole set back from the disk cache,
// or makes the clips one by one and then stores them there; a clip asked for before the worker has
// come to it is made at once on the asking thread, and one the worker is making is waited for. So
// a frame waits only for a sound it plays. Without threads (the browser) every clip is made when
// it is first asked for, and the set is never stored.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/media/AudioClip.h"

namespace media {

class ClipSet {
public:
    using Maker = std::function<AudioClip(std::string_view name)>;

    // Clips already made (tests, a demonstration): nothing runs in the background.
    explicit ClipSet(std::vector<AudioClip> clips);
    // The clips `names`, read from the cache entry `cacheName` or made by `make` (which must be
    // safe to call from two threads at once for different names). With `worker` false nothing runs
    // in the background: each clip is made when it is first asked for.
    ClipSet(std::string cacheName, std::vector<std::string> names, Maker make, bool worker = true);
    // Lets the worker finish, so a first start still leaves the whole set in the cache.
    ~ClipSet();
    ClipSet(const ClipSet&) = delete;
    ClipSet& operator=(const ClipSet&) = delete;

    bool Has(std::string_view name) const;
    // The clip, made first if it is not yet; its address holds while the set lives. Null for a name
    // the set does not have.
    const AudioClip* Get(std::string_view name);
    // Every clip, in the order of the names, once all are made.
    std::vector<const AudioClip*> All();
    // How many clips the asking threads had to make themselves (the worker had not come to them).
    int MadeOnDemand() const;

private:
    enum class State { Waiting, Making, Made };
    struct Slot {
        std::string name;
        AudioClip clip;
        State state = State::Waiting;
    };
    Slot* Find(std::string_view name);
    const Slot* Find(std::string_view name) const;
    // Makes the slot's clip unless someone else is, then waits until it is made.
    void Make(Slot& slot, std::unique_lock<std::mutex>& lock, bool onDemand);
    // Makes every clip no one has started, one after another.
    void MakeWaiting();
    void Work();

    std::string _cacheName;
    Maker _make;
    // Made once, never resized: the slots' addresses hold.
    std::vector<Slot> _slots;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    int _madeOnDemand = 0;
    std::thread _worker;
};

}  // namespace media
