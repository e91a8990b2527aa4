/*
 * Edits, searches and measures transforms. The per-axis setters go through small Edit helpers that
 * read a whole vector, change one component and write it back. Searches that return object lists
 * share a recursive depth-first walk, while searches for a single object work level by level
 * through a queue; both receive the name or tag test as a predicate. The range filters and
 * converters skip null elements and keep the input order.
 */
#include "foundation/Scripts/Extensions/TransformExtension.h"

#include <functional>

#include "engine/navigation/NavMesh.h"

namespace HjExtension {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

using Match = std::function<bool(const GameObject&)>;

// Appends a matching object before going into its children, and goes on below a match, so a match
// nested inside another is listed too, after its ancestor. Recursion is as deep as the hierarchy.
void CollectDepthFirst(const Transform& t, const Match& match, std::vector<GameObject*>& out) {
    for (Transform* child : t.Children()) {
        if (match(child->gameObject())) out.push_back(&child->gameObject());
        CollectDepthFirst(*child, match, out);
    }
}

// Supplies the list that the recursive overload appends to; with no match it comes back empty.
std::vector<GameObject*> CollectDepthFirst(const Transform& t, const Match& match) {
    std::vector<GameObject*> out;
    CollectDepthFirst(t, match, out);
    return out;
}

// Seeding the queue with the children keeps the root out of the search. If the first child holds a
// nested "X" and the second child is itself "X", the second child is returned, although a
// depth-first walk would meet the nested one first.
GameObject* FirstBreadthFirst(const Transform& t, const Match& match) {
    std::deque<Transform*> queue(t.Children().begin(), t.Children().end());
    while (!queue.empty()) {
        Transform* next = queue.front();
        queue.pop_front();
        if (match(next->gameObject())) return &next->gameObject();
        // Grandchildren join at the back, so a whole level is tested before the next one starts.
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

// find returns 0 for a part of zero length, so such a part matches every name.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// An empty list matches nothing: as the wanted names it finds no object, and as the excluded names
// it rules none out.
bool ContainsAny(const std::string& text, const std::vector<std::string>& parts) {
    for (const auto& p : parts) {
        if (Contains(text, p)) return true;
    }
    return false;
}

// The edit works on a local copy, so the transform changes once, at the final set, and the
// components left alone are written back as they were read. The four helpers below follow the same
// pattern for their own property.
template <typename Edit>
void EditPosition(Transform& t, Edit edit) {
    Vector3 v = t.position();
    edit(v);
    t.SetPosition(v);
}
template <typename Edit>
void EditLocalPosition(Transform& t, Edit edit) {
    Vector3 v = t.localPosition();
    edit(v);
    t.SetLocalPosition(v);
}
template <typename Edit>
void EditLocalScale(Transform& t, Edit edit) {
    Vector3 v = t.localScale();
    edit(v);
    t.SetLocalScale(v);
}
// The two angles that are kept are those eulerAngles() reports at the time of the call, not values
// remembered from an earlier set.
template <typename Edit>
void EditEuler(Transform& t, Edit edit) {
    Vector3 v = t.eulerAngles();
    edit(v);
    t.SetEulerAngles(v);
}
template <typename Edit>
void EditLocalEuler(Transform& t, Edit edit) {
    Vector3 v = t.localEulerAngles();
    edit(v);
    t.SetLocalEulerAngles(v);
}
}  // namespace

// Resets position and rotation as well as scale, all relative to the parent, so the transform
// lines up with the parent's origin and axes.
void TransformExtension::ResetLocalSize(Transform& transform) {
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalEulerAngles(Vector3::zero);
    transform.SetLocalScale(Vector3::one);
}

// Works in world space: under an unrotated, unscaled parent at x = 10, a value of 12 leaves the
// child at local x = 2.
void TransformExtension::SetPositionX(Transform& t, float value) {
    EditPosition(t, [&](Vector3& v) { v.x = value; });
}
void TransformExtension::SetPositionY(Transform& t, float value) {
    EditPosition(t, [&](Vector3& v) { v.y = value; });
}
void TransformExtension::SetPositionZ(Transform& t, float value) {
    EditPosition(t, [&](Vector3& v) { v.z = value; });
}
// Relative to the parent; SortChildByX places its children through this setter.
void TransformExtension::SetLocalPositionX(Transform& t, float value) {
    EditLocalPosition(t, [&](Vector3& v) { v.x = value; });
}
void TransformExtension::SetLocalPositionY(Transform& t, float value) {
    EditLocalPosition(t, [&](Vector3& v) { v.y = value; });
}
void TransformExtension::SetLocalPositionZ(Transform& t, float value) {
    EditLocalPosition(t, [&](Vector3& v) { v.z = value; });
}
void TransformExtension::SetLocalScaleX(Transform& t, float value) {
    EditLocalScale(t, [&](Vector3& v) { v.x = value; });
}
void TransformExtension::SetLocalScaleY(Transform& t, float value) {
    EditLocalScale(t, [&](Vector3& v) { v.y = value; });
}
void TransformExtension::SetLocalScaleZ(Transform& t, float value) {
    EditLocalScale(t, [&](Vector3& v) { v.z = value; });
}
void TransformExtension::SetEulerAngleX(Transform& t, float value) {
    EditEuler(t, [&](Vector3& v) { v.x = value; });
}
void TransformExtension::SetEulerAngleY(Transform& t, float value) {
    EditEuler(t, [&](Vector3& v) { v.y = value; });
}
void TransformExtension::SetEulerAngleZ(Transform& t, float value) {
    EditEuler(t, [&](Vector3& v) { v.z = value; });
}
void TransformExtension::SetLocalEulerAngleX(Transform& t, float value) {
    EditLocalEuler(t, [&](Vector3& v) { v.x = value; });
}
void TransformExtension::SetLocalEulerAngleY(Transform& t, float value) {
    EditLocalEuler(t, [&](Vector3& v) { v.y = value; });
}
void TransformExtension::SetLocalEulerAngleZ(Transform& t, float value) {
    EditLocalEuler(t, [&](Vector3& v) { v.z = value; });
}

// The outcome is judged by the corner count alone: with one corner or none there is no segment to
// measure, so a caller sees 0 and gets no separate failure value.
float TransformExtension::TotalNavmeshPathMagnitude(const Transform& target, Vector3 destination) {
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(target.position(), destination, engine::NavMesh::AllAreas, path);
    if (path.corners().size() < 2) return 0.f;
    return path.Length();
}

// The whole name must be equal. The lambda holds the argument by reference, which works because
// the walk finishes before this call returns.
std::vector<GameObject*> TransformExtension::FindObjectsByName(const Transform& transform,
                                                               std::string_view name) {
    return CollectDepthFirst(transform, [&](const GameObject& go) { return go.name() == name; });
}

std::vector<GameObject*> TransformExtension::FindObjectsByNameContain(const Transform& transform,
                                                                      std::string_view name) {
    return CollectDepthFirst(transform, [&](const GameObject& go) { return Contains(go.name(), name); });
}

// One matching part is enough, and an object that matches several parts is still listed once.
std::vector<GameObject*> TransformExtension::FindObjectsByNameContain(const Transform& transform,
                                                                      const std::vector<std::string>& names) {
    return CollectDepthFirst(transform, [&](const GameObject& go) { return ContainsAny(go.name(), names); });
}

// An exclusion drops only the object itself, not its subtree. With names {"Arm"} and exceptNames
// {"Old"}, "ArmOld" is left out but its child "ArmTip" is returned.
std::vector<GameObject*> TransformExtension::FindObjectsByNameContain(
    const Transform& transform, const std::vector<std::string>& names,
    const std::vector<std::string>& exceptNames) {
    return CollectDepthFirst(transform, [&](const GameObject& go) {
        return ContainsAny(go.name(), names) && !ContainsAny(go.name(), exceptNames);
    });
}

std::vector<GameObject*> TransformExtension::FindObjectsWithTag(const Transform& parent,
                                                                std::string_view tag) {
    return CollectDepthFirst(parent, [&](const GameObject& go) { return go.CompareTag(tag); });
}

// Keeps the depth-first order of FindObjectsWithTag.
std::vector<Transform*> TransformExtension::FindTransformsWithTag(const Transform& parent,
                                                                  std::string_view tag) {
    return ToTransforms(FindObjectsWithTag(parent, tag));
}

// Gives the shallowest match, which need not be the first entry FindObjectsByName returns for the
// same name.
GameObject* TransformExtension::FindObjectByName(const Transform& transform, std::string_view name) {
    return FirstBreadthFirst(transform, [&](const GameObject& go) { return go.name() == name; });
}

GameObject* TransformExtension::FindObjectByNameContain(const Transform& transform, std::string_view name) {
    return FirstBreadthFirst(transform, [&](const GameObject& go) { return Contains(go.name(), name); });
}

GameObject* TransformExtension::FindObjectWithTag(const Transform& transform, std::string_view tag) {
    return FirstBreadthFirst(transform, [&](const GameObject& go) { return go.CompareTag(tag); });
}

// The queue is a copy, so a caller can pop from it or reparent the children while working through
// it without disturbing the iteration.
std::deque<Transform*> TransformExtension::ChildsQueue(const Transform& transform) {
    return {transform.Children().begin(), transform.Children().end()};
}

std::vector<Transform*> TransformExtension::ChildrenList(const Transform& transform) {
    return transform.Children();
}

std::vector<Transform*> TransformExtension::ActiveChilds(const Transform& transform) {
    std::vector<Transform*> out;
    for (Transform* child : transform.Children()) {
        if (child->gameObject().activeSelf()) out.push_back(child);
    }
    return out;
}

// Comparing squares avoids a square root and includes the boundary; the sign of range has no
// effect.
bool TransformExtension::IsInRange(const Transform& transform, const Transform& target, float range) {
    return (transform.position() - target.position()).sqrMagnitude() <= range * range;
}

std::vector<Transform*> TransformExtension::InRange(const std::vector<Transform*>& transforms,
                                                    Vector3 position, float minDistance, float maxDistance) {
    std::vector<Transform*> out;
    for (Transform* t : transforms) {
        if (!t) continue;
        const float d = (t->position() - position).sqrMagnitude();
        // With limits 2 and 5, a transform 3 away passes because 4 < 9 < 25, while those exactly 2
        // or 5 away do not. A minDistance of 0 still leaves out a transform standing on the
        // position itself.
        if (minDistance * minDistance < d && d < maxDistance * maxDistance) out.push_back(t);
    }
    return out;
}

std::vector<Transform*> TransformExtension::OutRange(const std::vector<Transform*>& transforms,
                                                     Vector3 position, float distance) {
    std::vector<Transform*> out;
    for (Transform* t : transforms) {
        // A transform exactly at the distance is in neither this result nor that of InRange with
        // the same maximum.
        if (t && (t->position() - position).sqrMagnitude() > distance * distance) out.push_back(t);
    }
    return out;
}

// Skipped nulls shorten the result, so its indexes need not line up with those of the input.
std::vector<Vector3> TransformExtension::ToVectors(const std::vector<Transform*>& transforms) {
    std::vector<Vector3> out;
    for (Transform* t : transforms) {
        if (t) out.push_back(t->position());
    }
    return out;
}

std::vector<Vector3> TransformExtension::ToVectors(const std::vector<engine::Ref<Transform>>& transforms) {
    std::vector<Vector3> out;
    for (const auto& t : transforms) {
        if (t) out.push_back(t->position());
    }
    return out;
}

std::vector<Transform*> TransformExtension::ToTransforms(const std::vector<GameObject*>& objects) {
    std::vector<Transform*> out;
    for (GameObject* go : objects) {
        if (go) out.push_back(&go->transform());
    }
    return out;
}

// The result holds plain pointers, so the objects must be kept alive elsewhere while it is in use.
std::vector<Transform*> TransformExtension::ToTransforms(
    const std::vector<engine::Ref<GameObject>>& objects) {
    std::vector<Transform*> out;
    for (const auto& go : objects) {
        if (go) out.push_back(&go->transform());
    }
    return out;
}

engine::Quaternion TransformExtension::GetCharacterLookRotation(const Transform& transform, Vector3 target) {
    Vector3 direction = target - transform.position();
    // Removing the height difference keeps the character upright: from the origin, a target at (3,
    // 5, 4) gives the direction (3, 0, 4).
    direction.y = 0.f;
    return engine::Quaternion::LookRotation(direction);
}

engine::Quaternion TransformExtension::GetCharacterLookRotation(const Transform& transform,
                                                                const Transform& target) {
    return GetCharacterLookRotation(transform, target.position());
}

// Replaces the whole rotation in one step, without smoothing, so any earlier pitch or roll is lost
// with the old heading.
void TransformExtension::CharacterLook(Transform& transform, const Transform& target) {
    transform.SetRotation(GetCharacterLookRotation(transform, target));
}

}  // namespace HjExtension
