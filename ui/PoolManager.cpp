/*
 * Lends out objects made from templates and takes them back for reuse, one list per template name.
 * Pool's calls load the settings through Instance, and Preamble then sets up the lists and the
 * "Pools" parent before the work starts. Objects stay in their list while in use: GetObject and
 * Return only switch their state, parent and activity, and a per-list hint shortens the search for
 * an idle one. All of this state belongs to the active scene.
 */
#include "ui/PoolManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "ui/PrefCreator.h"

namespace zellora {
namespace {
// The scene's pools: the settings asset, "Pools", every object made and where each pool's first
// idle object may be.
struct ScenePools {
    std::unique_ptr<PoolManager> instance;
    eng::Ref<eng::GameObject> pools;
    // Nothing here removes an entry, so an object's poolSlot stays its index in the list.
    std::unordered_map<std::string, std::vector<eng::Ref<PoolObject>>> dic;
    // No idle object lies below this index; it may be past the end, so GetObject clamps it. With
    // slots 0 to 2 idle, two GetObject calls move it to 2, returning slot 0 brings it back to 0,
    // and the next two calls take slots 0 and 2.
    std::unordered_map<std::string, size_t> firstIdle;
};
ScenePools& State() {
    return eng::ActiveState<ScenePools>();
}
std::unique_ptr<PoolManager>& InstanceSlot() {
    return State().instance;
}
eng::Ref<eng::GameObject>& PoolsObject() {
    return State().pools;
}
}  // namespace

std::unordered_map<std::string, std::vector<eng::Ref<PoolObject>>>& PoolManager::dic() {
    return State().dic;
}

std::unordered_map<std::string, size_t>& PoolManager::firstIdle() {
    return State().firstIdle;
}

void PoolManager::Listed(std::vector<eng::Ref<PoolObject>>& list, PoolObject* o, std::string_view name) {
    o->poolName = std::string(name);
    o->poolSlot = static_cast<int32_t>(list.size());
    list.push_back(eng::Ref<PoolObject>(o));
}

eng::Transform* PoolManager::trans() {
    eng::GameObject* o = PoolsObject().Get();
    return o ? o->GetTransform() : nullptr;
}

// Loads the settings on first use and keeps them only on success; after a failure the next call
// tries again.
PoolManager* PoolManager::Instance() {
    auto& slot = InstanceSlot();
    if (slot) return slot.get();
    auto settings = eng::Resources::LoadSettings("PoolManager");
    if (!settings) return nullptr;
    auto made = std::make_unique<PoolManager>();
    const nlohmann::json* list =
        settings->is_object() && settings->contains("items") ? &(*settings)["items"] : nullptr;
    if (!list || !list->is_array()) {
        eng::Log::Error("Settings asset \"PoolManager\" has no \"items\" list");
        return nullptr;
    }
    for (const auto& item : *list) {
        // An entry is a template name, or a template object carrying its name.
        const nlohmann::json* name = &item;
        if (item.is_object() && item.contains("name")) name = &item["name"];
        if (!name->is_string() || name->get<std::string>().empty()) {
            eng::Log::Error(
                "Settings asset \"PoolManager\": an entry of \"items\" has no template name; skipped");
            continue;
        }
        made->items.push_back(name->get<std::string>());
    }
    slot = std::move(made);
    return slot.get();
}

void PoolManager::Init() {
    auto& d = dic();
    for (const std::string& name : items) {
        // A repeated name keeps its first list.
        d.try_emplace(name);
    }
}

void PoolManager::InitTrans() {
    eng::GameObject* pools = eng::GameObject::Create("Pools");
    PoolsObject() = eng::Ref<eng::GameObject>(pools);
}

// Runs before each operation because "Pools" may have been destroyed since the last one; it is
// then made anew.
void PoolManager::Preamble() {
    if (dic().empty()) Init();
    if (!trans()) InitTrans();
}

// Pools exist only for names in the settings; an unknown name is logged, not added.
std::vector<eng::Ref<PoolObject>>* PoolManager::Lookup(std::string_view name) {
    auto it = dic().find(std::string(name));
    if (it == dic().end()) {
        eng::Log::Error("Missing key \"" + std::string(name) + "\": no such pool in PoolManager");
        return nullptr;
    }
    return &it->second;
}

// The object is neither listed nor given a state here; the caller does both.
PoolObject* PoolManager::Make(std::string_view name) {
    eng::GameObject* made = PrefCreator::Create(name, trans());
    if (!made) return nullptr;
    auto* pooled = made->GetComponent<PoolObject>();
    if (!pooled) {
        eng::Log::Error("Template \"Prefab/" + std::string(name) + "\" has no pooled component; not pooled");
        eng::GameObject::Destroy(made);
        return nullptr;
    }
    return pooled;
}

void PoolManager::Create(std::string_view name, int count) {
    Preamble();
    auto* list = Lookup(name);
    if (!list) return;
    for (int i = 0; i < count; ++i) {
        PoolObject* o = Make(name);
        // Ends the batch at the first failure; objects already made stay in the pool.
        if (!o) return;
        o->GetTransform()->SetLocalPosition(eng::Vector3::Zero());
        o->GetGameObject()->SetActive(false);
        o->SetState(PoolState::RETURN);
        // Creation may have run user code that grew the dictionary: look the list up again.
        list = Lookup(name);
        Listed(*list, o, name);
        size_t& first = firstIdle()[std::string(name)];
        first = std::min(first, static_cast<size_t>(o->poolSlot));
    }
}

PoolObject* PoolManager::GetObject(std::string_view name, eng::Transform* parent) {
    Preamble();
    auto* list = Lookup(name);
    if (!list) return nullptr;
    PoolObject* found = nullptr;
    size_t& first = firstIdle()[std::string(name)];
    size_t i = std::min(first, list->size());
    for (; i < list->size(); ++i) {
        // An object destroyed by someone else stays listed but is never handed out.
        PoolObject* o = (*list)[i].Get();
        if (o && o->State() == PoolState::RETURN) {
            found = o;
            break;
        }
    }
    // Slots up to i are now known not to be idle. When the search found nothing this is the list's
    // size plus 1, which stands if Make fails and is clamped by the next call.
    first = i + 1;
    if (!found) {
        found = Make(name);
        if (!found) return nullptr;
        list = Lookup(name);
        Listed(*list, found, name);
        // The new object sits in the last slot and is about to be in use, so the next search
        // starts past it.
        firstIdle()[std::string(name)] = list->size();
    }
    if (parent) found->GetTransform()->SetParent(parent, true);
    found->SetState(PoolState::USE);
    found->GetGameObject()->SetActive(true);
    found->GetTransform()->SetLocalScale(eng::Vector3::One());
    return found;
}

void PoolManager::Return(PoolObject* pool) {
    Preamble();
    if (!pool || !eng::ObjectRegistry::IsAlive(pool->Handle())) {
        eng::Log::Error("Pool.Return with no object");
        return;
    }
    pool->GetTransform()->SetParent(trans(), true);
    pool->GetTransform()->SetLocalPosition(eng::Vector3::Zero());
    pool->SetState(PoolState::RETURN);
    pool->GetGameObject()->SetActive(false);
    if (pool->poolSlot >= 0) {
        auto it = firstIdle().find(pool->poolName);
        // Only ever lowers the hint: at 3, returning slot 1 makes it 1, and returning slot 2 then
        // leaves it at 1.
        if (it != firstIdle().end()) it->second = std::min(it->second, static_cast<size_t>(pool->poolSlot));
    }
}

// Without usable settings there is no manager and the call does nothing.
void Pool::Create(std::string_view name, int count) {
    if (PoolManager* m = PoolManager::Instance()) m->Create(name, count);
}

void Pool::Return(PoolObject* pool) {
    if (PoolManager* m = PoolManager::Instance()) m->Return(pool);
}

}  // namespace zellora
