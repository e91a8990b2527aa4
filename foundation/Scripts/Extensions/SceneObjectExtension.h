#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace foundation {

// Adding a component once and switching many objects on or off.
struct SceneObjectExtension {
    // The object's existing T, else a newly added one.
    template <typename T>
    static T& AddUniqueComponent(engine::GameObject& sceneObject) {
        if (T* existing = sceneObject.GetComponent<T>()) return *existing;
        return sceneObject.AddComponent<T>();
    }

    // Sets the active state of each element's object; null elements are skipped.
    template <typename Seq>
    static void SetActive(const Seq& components, bool isActive) {
        for (const auto& c : components) {
            if (engine::Component* component = Ptr(c)) component->gameObject().SetActive(isActive);
        }
    }

    // Activates each element's object in order, waiting `time` scaled seconds after each one (also after
    // the last). Elements destroyed meanwhile are skipped.
    template <typename Seq>
    static engine::Routine IEActive(const Seq& components, float time) {
        std::vector<engine::Ref<engine::Component>> refs;
        for (const auto& c : components) refs.emplace_back(Ptr(c));
        return ActivateInTurn(std::move(refs), time);
    }

private:
    template <typename P>
    static engine::Component* Ptr(const P& item) {
        if constexpr (requires { item.get(); }) {
            return item.get();
        } else {
            return item;
        }
    }
    static engine::Routine ActivateInTurn(std::vector<engine::Ref<engine::Component>> components, float time);
};

}  // namespace foundation
