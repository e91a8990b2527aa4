#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Hears when the world pose of a transform changes, through its own values or a parent's, and when its
// parent chain changes. Observers must not change transforms while they are told.
class TransformObserver {
public:
    virtual void OnTransformChanged(bool parentChainChanged) = 0;

protected:
    ~TransformObserver() = default;
};

// Position, rotation and scale in a hierarchy. Local values are stored; world values are derived from
// the parent chain when read and kept until this transform or a parent changes, so they are always
// current and a still hierarchy is not derived again at every read.
class Transform final : public Component {
public:
    Transform* parent() const { return parentTransform; }
    Transform& root();
    // Keeps the world pose by default; with worldPositionStays false the local values are kept instead.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetParent(Transform& newParent, bool worldPositionStays = true) {
        SetParent(&newParent, worldPositionStays);
    }

    int childCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path "a/b/c" below this transform; inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    void DetachChildren();

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& value) {
        localPos = value;
        PoseChanged();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& value) {
        localRot = value.normalized();
        PoseChanged();
    }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(const Vector3& value) {
        localScl = value;
        PoseChanged();
    }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }
    void SetLocalEulerAngles(float x, float y, float z) { SetLocalEulerAngles(Vector3(x, y, z)); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }
    void SetUp(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::up, value)); }
    void SetRight(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::right, value)); }

    Matrix4x4 localToWorldMatrix() const { return WorldMatrix(); }
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3(x, y, z), relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    // Observers of this transform hear of every change to its world pose or parent chain. A change walks
    // only the subtrees that hold observers, so transforms nobody observes pay nothing for it. An observer
    // removes itself before it goes.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

private:
    friend class GameObject;
    friend class Runtime;
    void RemoveChild(Transform& child);
    void PoseChanged() {
        if (derived != 0) Forget();
        if (observedBelow > 0) Notify(false);
    }
    const Matrix4x4& WorldMatrix() const;
    // Drops the derived world values here and below. A transform with none has none below either (a
    // child's are derived from its parent's), so the walk stops there.
    void Forget();
    void Notify(bool parentChainChanged);
    void CountObservers(int delta);  // on this transform and every parent

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformObserver*> observers;
    int observedBelow = 0;  // observers on this transform and its descendants

    // World values derived since the last change; `derived` says which (the k bits below).
    enum : unsigned char { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8 };
    mutable unsigned char derived = 0;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable Matrix4x4 worldMatrix;
    mutable Matrix4x4 inverseMatrix;
};

}  // namespace engine
