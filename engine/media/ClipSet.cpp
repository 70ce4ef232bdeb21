#include "engine/media/ClipSet.h"

#include <algorithm>
#include <optional>

#include "engine/DiskCache.h"
#include "engine/media/MediaCache.h"

namespace media {

ClipSet::ClipSet(std::vector<AudioClip> clips) {
    _slots.resize(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        _slots[i].name = clips[i].name;
        _slots[i].clip = std::move(clips[i]);
        _slots[i].state = State::Made;
    }
}

ClipSet::ClipSet(std::string cacheName, std::vector<std::string> names, Maker make, bool worker)
    : _cacheName(std::move(cacheName)), _make(std::move(make)) {
    _slots.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) _slots[i].name = std::move(names[i]);
    if (!worker) return;
    // The cache folder is chosen here, on the calling thread, before the worker reads it; and the
    // slots are the worker's from the start, so a clip asked for at once waits for the cache to be
    // read (milliseconds) instead of being made again.
    // So is the build's folder name, whose program-wide value the worker reads: made first, it
    // outlives a set kept in program-wide storage too.
    eng::DiskCache::BuildFolder();
    for (Slot& s : _slots) s.state = State::Making;
    _worker = std::thread([this] { Work(); });
}

ClipSet::~ClipSet() {
    if (_worker.joinable()) _worker.join();
}

ClipSet::Slot* ClipSet::Find(std::string_view name) {
    for (Slot& s : _slots)
        if (s.name == name) return &s;
    return nullptr;
}

const ClipSet::Slot* ClipSet::Find(std::string_view name) const {
    for (const Slot& s : _slots)
        if (s.name == name) return &s;
    return nullptr;
}

bool ClipSet::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

void ClipSet::Make(Slot& slot, std::unique_lock<std::mutex>& lock, bool onDemand) {
    // A slot the worker held while reading the cache may come back unmade: then it is made here.
    while (slot.state != State::Made) {
        if (slot.state == State::Making) {
            _changed.wait(lock);
            continue;
        }
        slot.state = State::Making;
        if (onDemand) ++_madeOnDemand;
        lock.unlock();
        AudioClip made = _make(slot.name);
        lock.lock();
        slot.clip = std::move(made);
        slot.state = State::Made;
        _changed.notify_all();
    }
}

const AudioClip* ClipSet::Get(std::string_view name) {
    Slot* slot = Find(name);
    if (slot == nullptr) return nullptr;
    std::unique_lock lock(_mutex);
    if (slot->state != State::Made) Make(*slot, lock, true);
    return &slot->clip;
}

std::vector<const AudioClip*> ClipSet::All() {
    std::vector<const AudioClip*> all;
    for (Slot& s : _slots) all.push_back(Get(s.name));
    return all;
}

int ClipSet::MadeOnDemand() const {
    std::lock_guard lock(_mutex);
    return _madeOnDemand;
}

void ClipSet::MakeWaiting() {
    std::unique_lock lock(_mutex);
    for (Slot& s : _slots)
        if (s.state == State::Waiting) Make(s, lock, false);
}

void ClipSet::Work() {
    const std::string version = CacheVersion();
    std::optional<std::vector<AudioClip>> kept;
    if (auto bytes = eng::DiskCache::Load(_cacheName, version))
        kept = DecodeClips(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    bool read = kept.has_value() && kept->size() == _slots.size();
    for (size_t i = 0; read && i < _slots.size(); ++i) read = (*kept)[i].name == _slots[i].name;
    {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (read) _slots[i].clip = std::move((*kept)[i]);
            _slots[i].state = read ? State::Made : State::Waiting;
        }
        _changed.notify_all();
    }
    if (read) return;
    // Two threads: the two long music pieces are made side by side.
    std::thread helper([this] { MakeWaiting(); });
    MakeWaiting();
    helper.join();
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] {
        return std::all_of(_slots.begin(), _slots.end(), [](const Slot& s) { return s.state == State::Made; });
    });
    std::vector<const AudioClip*> all;
    for (const Slot& s : _slots) all.push_back(&s.clip);
    lock.unlock();
    eng::DiskCache::Store(_cacheName, version, EncodeClips(all));
}

}  // namespace media
