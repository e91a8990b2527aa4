/*
 * Keeps a tree of poses in which a node stores local values and derives world values from its
 * parent on demand. Reads such as rotation() climb the parent chain, cache the result and set its
 * bit in `derived`. Writes convert to local space, store, then drop the caches below and tell
 * observers. SetParent has to move child links, observer counts, caches and active state together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // Refuse cycles: a transform can't become a child of its own descendant.
    for (Transform* p = newParent; p; p = p->parentTransform) {
        if (p == this) return;
    }
    // World values are read while the old parent is still linked; after the relink they would come
    // from the new chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    // CountObservers climbs through the parent links, so the old chain is corrected before
    // `parentTransform` changes. With 3 observers at or below this node, each old ancestor drops
    // by 3 and each new one gains 3.
    if (parentTransform) {
        if (observedBelow > 0) parentTransform->CountObservers(-observedBelow);
        parentTransform->RemoveChild(*this);
    }
    parentTransform = newParent;
    // Values cached here and below came from the old chain, so they must go even when the local
    // values stay as they are.
    Forget();
    if (newParent) {
        newParent->children.push_back(this);
        if (observedBelow > 0) newParent->CountObservers(observedBelow);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (newParent) {
            // Scale is undone per axis: a world scale of 6 under a parent scale of 2 gives a local
            // 3. A parent axis of 0 can't be divided out, so that local axis becomes 0.
            const Vector3 ps = newParent->lossyScale();
            localScl =
                Vector3(ps.x != 0.f ? worldScale.x / ps.x : 0.f, ps.y != 0.f ? worldScale.y / ps.y : 0.f,
                        ps.z != 0.f ? worldScale.z / ps.z : 0.f);
        } else {
            localScl = worldScale;
        }
        Forget();
    }
    // SetPosition and SetRotation report only a pose change, so the parent change is reported
    // here, once the pose is final.
    if (observedBelow > 0) Notify(true);
    GameObject& go = gameObject();
    go.RefreshActiveInHierarchy(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

void Transform::RemoveChild(Transform& child) { std::erase(children, &child); }

void Transform::AddObserver(TransformObserver& observer) {
    observers.push_back(&observer);
    CountObservers(1);
}

void Transform::RemoveObserver(TransformObserver& observer) {
    // An observer added twice has two entries. Both are erased and the count falls by 2, which
    // keeps `observedBelow` equal to the entries in the lists.
    const auto removed = std::erase(observers, &observer);
    if (removed > 0) CountObservers(-static_cast<int>(removed));
}

void Transform::CountObservers(int delta) {
    for (Transform* t = this; t; t = t->parentTransform) t->observedBelow += delta;
}

// The lists are iterated directly, so an observer must not add or remove observers, or move
// children, from inside the call.
void Transform::Notify(bool parentChainChanged) {
    for (TransformObserver* o : observers) o->OnTransformChanged(parentChainChanged);
    for (Transform* child : children) {
        if (child->observedBelow > 0) child->Notify(parentChainChanged);
    }
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// This node is taken out first, so `index` is its final place: moving A to 1 in A, B, C gives B,
// A, C. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

// For "a/b" this finds a child "a" and searches it for "b". When siblings share a name, a failed
// search below the first goes on to the next.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject().name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from `children`, so the loop runs over a copy.
    const std::vector<Transform*> kids = children;
    for (Transform* child : kids) child->SetParent(nullptr, true);
}

void Transform::Forget() {
    derived = 0;
    for (Transform* child : children) {
        if (child->derived != 0) child->Forget();
    }
}

// The recursion fills the parent's cache before the child's bit is set. Forget relies on that
// order to stop early.
const Matrix4x4& Transform::WorldMatrix() const {
    if ((derived & kMatrix) == 0) {
        const Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
        worldMatrix = parentTransform ? parentTransform->WorldMatrix() * local : local;
        derived |= kMatrix;
    }
    return worldMatrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if ((derived & kInverse) == 0) {
        inverseMatrix = WorldMatrix().inverse();
        derived |= kInverse;
    }
    return inverseMatrix;
}

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->WorldMatrix().MultiplyPoint3x4(localPos) : localPos;
}

void Transform::SetPosition(const Vector3& value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
    PoseChanged();
}

// Roots keep their world values too: their children's are derived from them.
Quaternion Transform::rotation() const {
    if ((derived & kRotation) == 0) {
        worldRotation = parentTransform ? parentTransform->rotation() * localRot : localRot;
        derived |= kRotation;
    }
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // Undoes the product in rotation() by putting the parent's inverse on the left. Normalising
    // keeps rounding errors from building up over repeated turns.
    localRot =
        (parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value).normalized();
    PoseChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::lossyScale() const {
    if ((derived & kScale) == 0) {
        // A per-axis product that leaves rotation out: scales of 2 and 3 up the chain with a local
        // 1 give 6. Under a rotated, unevenly scaled parent the matrix can hold skew that these
        // three numbers don't show.
        worldScale = parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
        derived |= kScale;
    }
    return worldScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return WorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(const Vector3& v) const { return WorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // TransformDirection rotates without scaling, so a Self move of 1 is one world unit even under
    // a scale of 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the node's own axes; on the left, as in the other
        // branch, about the world's.
        SetLocalRotation(localRot * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from `point` is turned and added back, then the node turns by the same `q`, so it
    // keeps the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
