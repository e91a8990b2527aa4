#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace HjExtension {

// Operations on lists of components matched by instance identity. Elements are component pointers or
// handles (engine::Ref). A handle keeps its object's identifier after the object is destroyed, so such
// entries can still be found and removed; a null element matches nothing.
struct ComponentExtension {
    template <typename P>
    static auto* Get(const P& item) {
        if constexpr (requires { item.get(); }) {
            return item.get();
        } else {
            return item;
        }
    }

    // 0 for a null element, which no object has.
    template <typename P>
    static int IdOf(const P& item) {
        if constexpr (requires { item.GetInstanceID(); }) {  // a handle
            return item.GetInstanceID();
        } else {
            return item ? item->GetInstanceID() : 0;
        }
    }

    template <typename A, typename B>
    static bool SameID(const A& comp, const B& other) {
        const int a = IdOf(comp);
        return a != 0 && a == IdOf(other);
    }

    // Stops at the first element with `findItem`'s identifier.
    template <typename Seq, typename Item>
    static bool ContainComponent(const Seq& list, const Item& findItem) {
        for (const auto& e : list) {
            if (SameID(e, findItem)) return true;
        }
        return false;
    }

    template <typename T, typename Item>
    static void AddUniqueComponent(std::vector<T>& list, const Item& item) {
        if (!ContainComponent(list, item)) list.push_back(item);
    }

    // The first element with `item`'s identifier, or none.
    template <typename T, typename Item>
    static T FindComponent(const std::vector<T>& list, const Item& item) {
        for (const auto& e : list) {
            if (SameID(e, item)) return e;
        }
        return T{};
    }

    // Removes and returns the first match; none (and the list unchanged) when nothing matches.
    template <typename T, typename Item>
    static T PopComponent(std::vector<T>& list, const Item& item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (SameID(*it, item)) {
                T found = *it;
                list.erase(it);
                return found;
            }
        }
        return T{};
    }

    // Every element with `item`'s identifier.
    template <typename T, typename Item>
    requires(!std::is_integral_v<Item>) static void RemoveComponent(std::vector<T>& list, const Item& item) {
        std::erase_if(list, [&](const T& e) { return SameID(e, item); });
    }
    static void RemoveComponent(auto& list, int instanceID) {
        std::erase_if(list, [&](const auto& e) { return instanceID != 0 && IdOf(e) == instanceID; });
    }

    // None for an empty list; else element 0, replaced by each later element for which
    // predicate(its squared distance, the best's) holds.
    template <typename T, typename Predicate>
    static T GetBestByDistance(const std::vector<T>& list, engine::Vector3 position, Predicate&& predicate) {
        if (list.empty()) return T{};
        T best = list.front();
        float bestDistance = SqrDistance(best, position);
        for (size_t i = 1; i < list.size(); ++i) {
            const float d = SqrDistance(list[i], position);
            if (std::invoke(predicate, d, bestDistance)) {
                best = list[i];
                bestDistance = d;
            }
        }
        return best;
    }
    template <typename T>
    static T GetNearest(const std::vector<T>& list, engine::Vector3 position) {
        return GetBestByDistance(list, position, [](float d, float best) { return d < best; });
    }
    template <typename T>
    static T GetFurthest(const std::vector<T>& list, engine::Vector3 position) {
        return GetBestByDistance(list, position, [](float d, float best) { return d > best; });
    }

    // Each element's transform, in order (null for a null element).
    template <typename T>
    static std::vector<engine::Transform*> ToTransforms(const std::vector<T>& list) {
        std::vector<engine::Transform*> out;
        out.reserve(list.size());
        for (const auto& e : list) {
            const auto* c = Get(e);
            out.push_back(c ? &c->transform() : nullptr);
        }
        return out;
    }

private:
    template <typename T>
    static float SqrDistance(const T& e, engine::Vector3 position) {
        const auto* c = Get(e);
        return c ? (c->transform().position() - position).sqrMagnitude() : engine::Mathf::Infinity;
    }
};

}  // namespace HjExtension
