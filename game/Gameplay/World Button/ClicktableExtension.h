#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/World Button/IClicktable.h"

namespace game {

// The action key's press: of the clickable things on the colliders a character stands in, the one
// nearest to it.
struct ClicktableExtension {
    // Null when none may be pressed now; the first of equal distances wins.
    static IClicktable* Nearest(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                const engine::Vector3& position);
    // Presses the nearest; false when there was none.
    static bool ClickNearest(const std::vector<engine::Ref<engine::Collider>>& colliders,
                             const engine::Vector3& position);
};

}  // namespace game
