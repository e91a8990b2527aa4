#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

// A new object placed under `parent` with its local pose kept, as a designer drops a child into a
// template. Builders use it instead of creating and re-parenting by hand.
inline engine::GameObject& CreateChild(engine::GameObject& parent, std::string name) {
    engine::GameObject& child = engine::GameObject::Create(std::move(name));
    child.transform().SetParent(parent.transform(), false);
    return child;
}

}  // namespace content
