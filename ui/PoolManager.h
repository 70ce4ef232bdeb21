#pragma once
// Named pools of reusable scene objects. The pool names come from the settings asset
// "PoolManager" ({"items": ["BlockObj", ...]}); each pool's objects are copies of the template
// "Prefab/" + name. Idle objects wait, inactive, under the scene object "Pools".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "ui/PoolObject.h"

namespace zellora {

class PoolManager {
public:
    // Template names, in the asset's order; each is a pool.
    std::vector<std::string> items;

    // The loaded asset; loaded again when missing. Null (logged) when the asset cannot be read.
    static PoolManager* Instance();

    // Makes `count` idle objects for pool `name` in advance.
    void Create(std::string_view name, int count);
    // The oldest idle object of pool `name` (a new one when all are in use), active, local scale
    // one, under `parent` in its world placement (or left under "Pools"). Null (logged) for a name
    // that is not a pool or a template that cannot be copied.
    template <class T>
    T* Get(std::string_view name, eng::Transform* parent = nullptr) {
        PoolObject* o = GetObject(name, parent);
        return o ? o->GetGameObject()->GetComponent<T>() : nullptr;
    }
    PoolObject* GetObject(std::string_view name, eng::Transform* parent);
    // Back to idle under "Pools" at local position zero, inactive.
    void Return(PoolObject* pool);

    // Every object ever made for each pool, in the order made.
    static std::unordered_map<std::string, std::vector<eng::Ref<PoolObject>>>& dic();
    static eng::Transform* trans();

private:
    void Preamble();
    void Init();
    static void InitTrans();
    // The list of pool `name`, or null with the missing-key error logged.
    std::vector<eng::Ref<PoolObject>>* Lookup(std::string_view name);
    // Per pool, the first place in its list that may hold an idle object: every place before it is
    // in use, so a level load does not rescan the whole pool for each object it takes.
    static std::unordered_map<std::string, size_t>& firstIdle();
    static void Listed(std::vector<eng::Ref<PoolObject>>& list, PoolObject* o, std::string_view name);
    PoolObject* Make(std::string_view name);
};

// The game's entry to the pools: each call goes to PoolManager::Instance().
class Pool {
public:
    static void Create(std::string_view name, int count);
    template <class T>
    static T* Get(std::string_view name, eng::Transform* parent = nullptr) {
        PoolManager* m = PoolManager::Instance();
        return m ? m->Get<T>(name, parent) : nullptr;
    }
    static void Return(PoolObject* pool);
};

}  // namespace zellora
