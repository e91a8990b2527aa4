#pragma once

#include <concepts>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/IEnumerableExtension.h"
#include "foundation/Scripts/Extensions/MappedSequence.h"

namespace HjExtension {

// Per-axis setters, hierarchy searches, range filters and yaw-only look rotations on transforms.
// Searches look at every descendant, active or not, and never at the root itself; names compare
// ordinally and case-sensitively.
struct TransformExtension {
    static void ResetLocalSize(engine::Transform& transform);

    static void SetPositionX(engine::Transform& transform, float value);
    static void SetPositionY(engine::Transform& transform, float value);
    static void SetPositionZ(engine::Transform& transform, float value);
    static void SetLocalPositionX(engine::Transform& transform, float value);
    static void SetLocalPositionY(engine::Transform& transform, float value);
    static void SetLocalPositionZ(engine::Transform& transform, float value);
    static void SetLocalScaleX(engine::Transform& transform, float value);
    static void SetLocalScaleY(engine::Transform& transform, float value);
    static void SetLocalScaleZ(engine::Transform& transform, float value);
    static void SetEulerAngleX(engine::Transform& transform, float value);
    static void SetEulerAngleY(engine::Transform& transform, float value);
    static void SetEulerAngleZ(engine::Transform& transform, float value);
    static void SetLocalEulerAngleX(engine::Transform& transform, float value);
    static void SetLocalEulerAngleY(engine::Transform& transform, float value);
    static void SetLocalEulerAngleZ(engine::Transform& transform, float value);

    // Length of the navigation path from the transform to `destination` over all areas; 0 when the path
    // has fewer than 2 corners.
    static float TotalNavmeshPathMagnitude(const engine::Transform& target, engine::Vector3 destination);

    // Depth first, pre-order.
    static std::vector<engine::GameObject*> FindObjectsByName(const engine::Transform& transform,
                                                              std::string_view name);
    static std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& transform,
                                                                     std::string_view name);
    static std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& transform,
                                                                     const std::vector<std::string>& names);
    static std::vector<engine::GameObject*> FindObjectsByNameContain(
        const engine::Transform& transform, const std::vector<std::string>& names,
        const std::vector<std::string>& exceptNames);
    static std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& parent,
                                                               std::string_view tag);
    static std::vector<engine::Transform*> FindTransformsWithTag(const engine::Transform& parent,
                                                                 std::string_view tag);
    // Breadth first; null when absent.
    static engine::GameObject* FindObjectByName(const engine::Transform& transform, std::string_view name);
    static engine::GameObject* FindObjectByNameContain(const engine::Transform& transform,
                                                       std::string_view name);
    static engine::GameObject* FindObjectWithTag(const engine::Transform& transform, std::string_view tag);

    static std::deque<engine::Transform*> ChildsQueue(const engine::Transform& transform);
    static std::vector<engine::Transform*> ChildrenList(const engine::Transform& transform);
    // Direct children whose own active flag is set.
    static std::vector<engine::Transform*> ActiveChilds(const engine::Transform& transform);

    // Squared distance <= range squared.
    static bool IsInRange(const engine::Transform& transform, const engine::Transform& target, float range);
    // Strictly between the two distances.
    static std::vector<engine::Transform*> InRange(const std::vector<engine::Transform*>& transforms,
                                                   engine::Vector3 position, float minDistance,
                                                   float maxDistance);
    static std::vector<engine::Transform*> OutRange(const std::vector<engine::Transform*>& transforms,
                                                    engine::Vector3 position, float distance);
    // World positions of the elements that are not null.
    static std::vector<engine::Vector3> ToVectors(const std::vector<engine::Transform*>& transforms);
    static std::vector<engine::Vector3> ToVectors(
        const std::vector<engine::Ref<engine::Transform>>& transforms);
    static std::vector<engine::Transform*> ToTransforms(const std::vector<engine::GameObject*>& objects);
    static std::vector<engine::Transform*> ToTransforms(
        const std::vector<engine::Ref<engine::GameObject>>& objects);
    // A lazy sequence of each component's transform; the container must outlive it.
    template <typename Container>
    requires std::derived_from<std::remove_cvref_t<decltype(*std::declval<typename Container::value_type>())>,
                               engine::Component>
    static auto ToTransforms(const Container& components) {
        return foundation::MappedSequence(
            components, [](const auto& c) -> engine::Transform* { return &c->transform(); });
    }

    // The look rotation towards the target with the vertical part removed (yaw only); a target straight
    // above or below gives the look rotation of a zero vector (identity).
    static engine::Quaternion GetCharacterLookRotation(const engine::Transform& transform,
                                                       engine::Vector3 target);
    static engine::Quaternion GetCharacterLookRotation(const engine::Transform& transform,
                                                       const engine::Transform& target);
    static void CharacterLook(engine::Transform& transform, const engine::Transform& target);

    // The element nearest to / furthest from `target`; the first of equals wins; none when empty.
    template <typename Seq>
    static auto Nearest(Seq&& sequence, engine::Vector3 target) {
        return IEnumerableExtension::MinBy(sequence, [&](const auto& e) { return DistanceTo(e, target); });
    }
    template <typename Seq>
    static auto Furthest(Seq&& sequence, engine::Vector3 target) {
        return IEnumerableExtension::MaxBy(sequence, [&](const auto& e) { return DistanceTo(e, target); });
    }

private:
    template <typename P>
    static float DistanceTo(const P& e, engine::Vector3 target) {
        return engine::Vector3::Distance(e->transform().position(), target);
    }
};

}  // namespace HjExtension
