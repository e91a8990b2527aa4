#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace foundation {

// What HjEManager needs of the click-tutorial overlay that it spawns from "Prefabs/ClickTutorial": the
// overlay component (a RecyclableObject) implements it. Show calls `done` exactly once: at once when the
// button is not active, else when the player clicks it.
class IClickTutorial {
public:
    virtual ~IClickTutorial() = default;
    virtual void Show(engine::Component& button, std::function<void()> done) = 0;
};

}  // namespace foundation
