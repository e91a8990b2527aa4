/*
 * Switches objects on one after another as a coroutine; a destroyed element is not activated, but
 * its wait still runs.
 */
#include "foundation/Scripts/Extensions/SceneObjectExtension.h"

namespace foundation {

// The list is taken by value so that the coroutine owns it across the waits.
engine::Routine SceneObjectExtension::ActivateInTurn(std::vector<engine::Ref<engine::Component>> components,
                                                     float time) {
    for (auto& c : components) {
        if (c) c->gameObject().SetActive(true);
        co_await engine::WaitSeconds(time);
    }
}

}  // namespace foundation
