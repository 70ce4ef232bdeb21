/*
 * Derives world placement from local values on demand and edits the tree of transforms. Setters
 * store a local value and mark the transform and its descendants stale; a world getter then
 * rebuilds matrix, rotation and scale through the parent chain and caches them. World setters
 * convert to local space first, so the caches can be rebuilt from local values at any time.
 * Siblings sit in ordered lists, held by the parent or, for roots, by the scene.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {

void Transform::Invalidate() const {
    // A stale transform's descendants are already stale.
    if (_dirty) return;
    _dirty = true;
    for (Transform* c : _children) c->Invalidate();
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalized here because a root's world rotation is copied from this value as it is.
    _localRotation = q.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Invalidate();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        if (_parent) {
            // This call also refreshes the parent's _worldRotation and _worldScale, which are read
            // directly below, so it must come first.
            const Matrix4x4& pw = _parent->LocalToWorldMatrix();
            _world = pw * local;
            const Quaternion& pr = _parent->_worldRotation;
            // Most parents stand unturned; the product then is the local rotation as it is.
            bool unturned = pr.x == 0 && pr.y == 0 && pr.z == 0 && pr.w == 1;
            _worldRotation = unturned ? _localRotation : (pr * _localRotation).Normalized();
            _worldScale = Vector3::Scale(_parent->_worldScale, _localScale);
        } else {
            _world = local;
            _worldRotation = _localRotation;
            _worldScale = _localScale;
        }
        _dirty = false;
        // The inverse is rebuilt only when WorldToLocalMatrix next asks for it.
        _inverseDirty = true;
    }
    return _world;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    LocalToWorldMatrix();
    if (_inverseDirty) {
        _worldInverse = _world.AffineInverse();
        _inverseDirty = false;
    }
    return _worldInverse;
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().Translation();
}

Quaternion Transform::Rotation() const {
    LocalToWorldMatrix();
    return _worldRotation;
}

Vector3 Transform::LossyScale() const {
    LocalToWorldMatrix();
    return _worldScale;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    // Since world = parent * local, the local rotation is the parent's inverse times the world
    // one.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * world : world);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[index];
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child; SetParent relies on
    // that to refuse itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty names are skipped, so "a//b" and "/a/b/" both mean "a/b". A path without any name
        // never moves away from this transform and gives null below.
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->_children)
            if (c->GetGameObject()->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : GetGameObject()->GetScene()._roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : GetGameObject()->GetScene()._roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index counts the remaining siblings: with three children,
    // SetAsLastSibling becomes index 2, the end of the two left.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::Detach() {
    if (_parent) {
        auto& c = _parent->_children;
        auto it = std::find(c.begin(), c.end(), this);
        if (it != c.end()) c.erase(it);
        _parent = nullptr;
    } else {
        GetGameObject()->GetScene().RemoveRoot(this);
    }
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    else
        GetGameObject()->GetScene().AddRoot(this);
    // Force: this transform may be clean while its new parent chain differs.
    _dirty = false;
    Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would leave Root, IsChildOf and the world matrix recursion without an end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + GetGameObject()->Name() + " cannot go under itself or its own child");
        return;
    }
    if (parent && &parent->GetGameObject()->GetScene() != &GetGameObject()->GetScene()) {
        Log::Error("SetParent: " + GetGameObject()->Name() + " and its new parent are in different scenes");
        return;
    }
    // Read before Detach, while the old parent chain still defines the world placement.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    Detach();
    Attach(parent);
    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPos);
            _localRotation = (parent->Rotation().Inverse() * worldRot).Normalized();
            // A world scale of 6 under a parent with a world scale of 2 becomes a local scale of
            // 3.
            Vector3 ps = parent->LossyScale();
            // A zero parent scale cannot be divided out; the local value stays.
            if (ps.x != 0) _localScale.x = worldScale.x / ps.x;
            if (ps.y != 0) _localScale.y = worldScale.y / ps.y;
            if (ps.z != 0) _localScale.z = worldScale.z / ps.z;
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
        // The fields were written without their setters, so the subtree is marked stale here.
        _dirty = false;
        Invalidate();
    }
    GameObject* o = GetGameObject();
    // A root has no parent that could switch it off, so it is passed true.
    o->GetScene().PropagateActive(o, parent ? parent->GetGameObject()->ActiveInHierarchy() : true);
}

void Transform::TakePlaceOf(Transform& old) {
    _localPosition = old._localPosition;
    _localRotation = old._localRotation;
    _localScale = old._localScale;
    _children = std::move(old._children);
    old._children.clear();
    for (Transform* c : _children) c->_parent = this;
    _parent = old._parent;
    auto& list = _parent ? _parent->_children : GetGameObject()->GetScene()._roots;
    // Replacing the pointer in place keeps the sibling index.
    std::replace(list.begin(), list.end(), &old, this);
    old._parent = nullptr;
    // A new transform starts out stale, and Invalidate would then return before it reached the
    // children taken over.
    _dirty = false;
    Invalidate();
}

}  // namespace eng
