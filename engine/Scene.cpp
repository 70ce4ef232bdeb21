/*
 * Keeps objects, their components and their handles in step from creation to deletion. Attaching
 * or activating a component wakes it, makes it live and queues its start; the frame phases then
 * call only components that are both live and started. Destruction is queued by handle and carried
 * out by FlushDestroyed, which disables a whole tree, notifies it, then frees it. Callbacks may
 * create, toggle or destroy objects in the middle of a walk, so lists are walked by index and
 * freed entries are nulled until the flush compacts them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Task.h"
#include "engine/Tween.h"

namespace eng {

// ---- object registry -------------------------------------------------------------------------

namespace {
// Generations start at 1, so a handle with generation 0 can stand for no object.
struct Slot {
    GameObject* object = nullptr;
    uint32_t generation = 1;
};
// Built on first use, so a call made during static initialisation still finds the list.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
// Top of a stack of scenes linked through `_previousActive`.
Scene* g_activeScene = nullptr;
}  // namespace

namespace ObjectRegistry {
// A reused slot has a newer generation: once slot 3 is freed, a handle of {3, 1} meets generation
// 2 and gives null instead of the next tenant.
GameObject* Resolve(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.generation == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& s = slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
}
// Takes the slot freed last, if there is one. The generation is left alone here because Remove has
// already advanced it.
ObjectHandle Add(GameObject* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}
void Remove(ObjectHandle handle) {
    auto& slots = Slots();
    // A stale handle or a second removal stops here, so an index can't enter the free list twice.
    if (!Resolve(handle)) return;
    Slot& s = slots[handle.index];
    s.object = nullptr;
    // On wrapping past the largest value the count skips 0, which Resolve rejects.
    if (++s.generation == 0) s.generation = 1;
    FreeSlots().push_back(handle.index);
}
}  // namespace ObjectRegistry

// ---- component -------------------------------------------------------------------------------

Transform* Component::GetTransform() const {
    return _gameObject->GetTransform();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}
ObjectHandle Component::Handle() const {
    return _gameObject->Handle();
}
bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // A transform only keeps the flag; it never goes live.
    if (_isTransform) return;
    Scene& scene = _gameObject->GetScene();
    if (enabled) {
        // A component that hasn't had Awake yet is left alone: Attach or PropagateActive activates
        // it once it has.
        if (_awoken && _gameObject->ActiveInHierarchy()) scene.Activate(this);
    } else {
        scene.Deactivate(this);
    }
}

// ---- game object -----------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    _handle = ObjectRegistry::Add(this);
}

GameObject::~GameObject() {
    ObjectRegistry::Remove(_handle);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = Scene::Active();
    if (!scene) {
        Log::Error("GameObject::Create without a scene");
        return nullptr;
    }
    return scene->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Scene* scene = Scene::Active();
    return scene ? scene->Find(nameOrPath) : nullptr;
}

void GameObject::Destroy(GameObject* object) {
    if (object) object->_scene->Destroy(object);
}

// A root counts as having an active parent. Under an inactive parent only the object's own flag
// changes, and no callback runs until the parent is activated.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform->Parent();
    _scene->PropagateActive(this, parent ? parent->GetGameObject()->_activeInHierarchy : true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_serial = ++_scene->_componentSerial;
    _components.push_back(std::move(component));
    // Registered before Awake, so components that Awake attaches come later in the update order.
    _scene->Register(c);
    // On an inactive object Awake waits until PropagateActive first turns the object on.
    if (_activeInHierarchy) {
        c->_awoken = true;
        c->Awake();
        // Tested again because Awake may have disabled the component or deactivated its object.
        if (c->_enabled && _activeInHierarchy) _scene->Activate(c);
    }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* fresh = transform.get();
    fresh->_gameObject = this;
    fresh->_serial = ++_scene->_componentSerial;
    fresh->_awoken = true;
    if (_transform) {
        // The old transform must still be alive here; the assignment to its place in the list
        // below frees it.
        fresh->TakePlaceOf(*_transform);
        auto it = std::find_if(_components.begin(), _components.end(),
                               [&](const auto& c) { return c.get() == _transform; });
        *it = std::move(transform);
    } else {
        // The transform goes in front of the other components.
        _components.insert(_components.begin(), std::move(transform));
    }
    _transform = fresh;
}

// ---- scene -----------------------------------------------------------------------------------

Scene::Scene() : _tweens(std::make_unique<TweenSystem>()), _tasks(std::make_unique<TaskScheduler>()) {
    _previousActive = g_activeScene;
    g_activeScene = this;
}

Scene::~Scene() {
    // Suspended routines may point into components: stop them before the objects go.
    _tasks->Clear();
    while (!_roots.empty()) DestroyImmediate(_roots.back()->GetGameObject());
    // Kept until the objects are gone, since their callbacks can still ask the scene for its
    // tweens and tasks.
    _tweens.reset();
    _tasks.reset();
    // The objects may still have used the state while they went.
    _states.Clear();
    // Done last, so callbacks and state destructors that ask for the active scene still get this
    // one if it was active.
    if (g_activeScene == this) g_activeScene = _previousActive;
}

Scene* Scene::Active() {
    return g_activeScene;
}

// Numbers state types across the whole program, so a type has the same slot index in every store.
size_t SceneStates::NextIndex() {
    static size_t next = 0;
    return next++;
}

SceneStates& SceneStates::Active() {
    // Programs without a scene (the command-line tools) keep their state here.
    static SceneStates program;
    Scene* scene = Scene::Active();
    return scene ? scene->States() : program;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    if (parent && &parent->GetGameObject()->GetScene() != this) {
        Log::Error("CreateObject: the parent of " + name + " is in another scene; made at the root");
        parent = nullptr;
    }
    // The scene holds the object through the transform tree; FreeTree deletes it.
    auto* object = new GameObject(*this, std::move(name));
    ++_objectCount;
    object->_transform = nullptr;
    object->ReplaceTransform(std::make_unique<Transform>());
    // Set directly: with only a transform attached there is nothing to wake or enable.
    object->_activeInHierarchy = parent ? parent->GetGameObject()->_activeInHierarchy : true;
    object->_transform->Attach(parent);
    return object;
}

namespace {
// Cuts the next name off the front of the path and skips repeated slashes: "/a//b" gives "a" and
// leaves "/b", then gives "b" and leaves nothing.
bool NextSegment(std::string_view& path, std::string_view& segment) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return false;
    size_t slash = path.find('/');
    segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return true;
}
GameObject* FindByNameDepthFirst(Transform* t, std::string_view name) {
    GameObject* o = t->GetGameObject();
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->Name() == name) return o;
    for (Transform* c : t->Children())
        if (GameObject* hit = FindByNameDepthFirst(c, name)) return hit;
    return nullptr;
}
}  // namespace

GameObject* Scene::FindByPath(std::string_view path) const {
    std::string_view segment;
    if (!NextSegment(path, segment)) return nullptr;
    for (Transform* root : _roots) {
        // Roots may share a name: if the first "UI" has no "Menu", "UI/Menu" is still looked for
        // under the next "UI".
        if (root->GetGameObject()->Name() != segment) continue;
        if (path.empty()) return root->GetGameObject();
        if (Transform* hit = root->Find(path)) return hit->GetGameObject();
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    // A leading slash is enough to make it a path: "/Menu" matches only roots, while "Menu"
    // matches at any depth.
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (Transform* root : _roots)
            if (GameObject* hit = FindByNameDepthFirst(root, nameOrPath)) return hit;
        return nullptr;
    }
    GameObject* hit = FindByPath(nameOrPath);
    return hit && hit->ActiveInHierarchy() ? hit : nullptr;
}

void Scene::Register(Component* c) {
    if (c->_isTransform) return;
    // The stored index lets FreeTree null the entry without searching the list.
    c->_updateIndex = static_cast<int32_t>(_updateList.size());
    _updateList.push_back(c);
    if (auto* box = dynamic_cast<BoxCollider*>(c)) _colliders.push_back(box);
    if (auto* cam = dynamic_cast<Camera*>(c)) _cameras.push_back(cam);
}

void Scene::Activate(Component* c) {
    if (c->_live || c->_isTransform) return;
    // Set before OnEnable, so enabling again from inside that callback does nothing.
    c->_live = true;
    c->OnEnable();
    // OnEnable may have switched the component off again; then no start is queued until the next
    // activation.
    if (!c->_started && c->_live) QueueStart(c);
}

void Scene::Deactivate(Component* c) {
    if (!c->_live) return;
    c->_live = false;
    c->OnDisable();
}

void Scene::QueueStart(Component* c) {
    // Switching off and on before the start runs keeps the single queued entry.
    if (c->_startQueued) return;
    c->_startQueued = true;
    _pendingStart.push_back(c);
}

void Scene::PropagateActive(GameObject* object, bool parentActive) {
    bool now = parentActive && object->_activeSelf;
    // A child's state depends only on its own flag and its parent's, so an unchanged object means
    // an unchanged subtree. A child switched off itself stays put when its parent is toggled.
    if (now == object->_activeInHierarchy) return;
    object->_activeInHierarchy = now;
    auto& comps = object->_components;
    // By index, because a callback may attach components and move the vector's storage.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (now) {
            if (!c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            // Reads the current flag, not `now`: if a callback deactivated the object, the
            // remaining components still get Awake but don't go live.
            if (c->_enabled && object->_activeInHierarchy) Activate(c);
        } else {
            Deactivate(c);
        }
    }
    auto& children = object->_transform->_children;
    for (size_t i = 0; i < children.size(); ++i)
        PropagateActive(children[i]->GetGameObject(), object->_activeInHierarchy);
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->_destroyQueued) return;
    // The flag keeps the object from being queued twice; the handle lets the flush notice that it
    // has already gone.
    object->_destroyQueued = true;
    _destroyQueue.push_back(object->_handle);
}

// Three passes over the tree: every OnDisable, then every OnDestroy, then freeing, so callbacks
// still find the tree's objects in memory.
void Scene::DestroyImmediate(GameObject* object) {
    if (!object || !ObjectRegistry::IsAlive(object->_handle)) return;
    DisableTree(object);
    DestroyTree(object);
    // OnDestroy may have destroyed it already.
    if (!ObjectRegistry::IsAlive(object->_handle)) return;
    object->_transform->Detach();
    FreeTree(object);
}

void Scene::DisableTree(GameObject* object) {
    if (!object->_activeInHierarchy) return;
    // Cleared before the callbacks, so a component enabled from OnDisable can't go live again.
    object->_activeInHierarchy = false;
    for (auto& c : object->_components) Deactivate(c.get());
    for (Transform* child : object->_transform->_children) DisableTree(child->GetGameObject());
}

void Scene::DestroyTree(GameObject* object) {
    for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        // Pairs with Awake: a component that was never awoken gets no OnDestroy.
        if (c->_awoken && !c->_isTransform) c->OnDestroy();
    }
    auto& children = object->_transform->_children;
    for (size_t i = 0; i < children.size(); ++i) DestroyTree(children[i]->GetGameObject());
}

void Scene::FreeTree(GameObject* object) {
    for (Transform* child : object->_transform->_children) {
        // The children go with their parent; unhook them so their own detach is a no-op.
        child->_parent = nullptr;
        FreeTree(child->GetGameObject());
    }
    object->_transform->_children.clear();
    for (auto& up : object->_components) {
        Component* c = up.get();
        if (c->_updateIndex >= 0) {
            // Nulled, not erased, so the stored indices of other components and any running update
            // pass stay valid.
            _updateList[c->_updateIndex] = nullptr;
            _updateListHoles = true;
        }
        if (c->_startQueued)
            std::replace(_pendingStart.begin(), _pendingStart.end(), c, static_cast<Component*>(nullptr));
        if (auto* box = dynamic_cast<BoxCollider*>(c))
            _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), box), _colliders.end());
        if (auto* cam = dynamic_cast<Camera*>(c))
            _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), cam), _cameras.end());
    }
    --_objectCount;
    // Frees the components and retires the handle. Children have been deleted before their parent.
    delete object;
}

void Scene::RemoveRoot(Transform* t) {
    auto it = std::find(_roots.begin(), _roots.end(), t);
    if (it != _roots.end()) _roots.erase(it);
}

void Scene::RunStarts() {
    // The size is read each time, so starts queued by a Start run in this same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (!c) continue;
        c->_startQueued = false;
        // A component switched off since it was queued is dropped here; its next activation queues
        // it again.
        if (c->_started || !c->_live) continue;
        c->_started = true;
        c->Start();
    }
    _pendingStart.clear();
}

void Scene::RunUpdates() {
    // Components made during this pass start next frame.
    size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        // Null means freed earlier, perhaps by another Update in this pass. A component enabled
        // after RunStarts is live but not started, so it waits.
        if (c && c->_live && c->_started) c->Update();
    }
}

void Scene::RunLateUpdates() {
    size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        if (c && c->_live && c->_started) c->LateUpdate();
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more objects; they go in the same flush.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectHandle> batch;
        // Emptying the queue first lets callbacks add to it without disturbing the loop over the
        // batch.
        batch.swap(_destroyQueue);
        // A queued child whose parent went earlier in the batch no longer resolves and is skipped.
        for (ObjectHandle h : batch)
            if (GameObject* o = ObjectRegistry::Resolve(h)) DestroyImmediate(o);
    }
    // Closes the gaps in order and renumbers: A, null, B becomes A at 0 and B at 1.
    if (_updateListHoles) {
        size_t w = 0;
        for (Component* c : _updateList) {
            if (!c) continue;
            c->_updateIndex = static_cast<int32_t>(w);
            _updateList[w++] = c;
        }
        _updateList.resize(w);
        _updateListHoles = false;
    }
}

void Scene::NotifyPause(bool paused) {
    size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        // Unlike the updates, this also reaches live components that are still waiting for their
        // Start.
        if (c && c->_live) c->OnApplicationPause(paused);
    }
}

}  // namespace eng
