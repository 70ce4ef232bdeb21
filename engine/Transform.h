#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent, with the
// world placement derived (and cached) from the parent chain. Children are ordered.
#include <span>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Transform : public Component {
public:
    Transform() { _isTransform = true; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    // Angles in degrees; the getter gives them in [0, 360).
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // World scale as the product of the local scales up the chain.
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    // Cached with the world matrix: re-parenting and snapping ask for it many times a frame.
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    Transform* Parent() const { return _parent; }
    // Moves under `parent` (null: the scene root), appended as its last child. With
    // `worldPositionStays` the world position, rotation and scale are kept and the local values
    // change; otherwise the local values are kept. Refuses to move under itself or a descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    std::span<Transform* const> Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;
    // Child by name path ("a/b/c"), inactive children included; null when absent.
    Transform* Find(std::string_view path) const;

protected:
    // A derived transform (a layout rectangle) that takes the place of a plain one keeps its
    // hierarchy links and local values.
    virtual void TakePlaceOf(Transform& old);
    // Marks the cached world placement of this transform and its descendants stale.
    void Invalidate() const;

private:
    friend class GameObject;
    friend class Scene;
    void Detach();
    void Attach(Transform* parent);

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _world;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale = Vector3::One();
    mutable Matrix4x4 _worldInverse;
    mutable bool _dirty = true;
    mutable bool _inverseDirty = true;
};

}  // namespace eng
