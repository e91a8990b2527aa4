#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/Player/IStealer.h"

namespace game {

struct StealerExtension {
    // The stealer nearest to `position`; the first of equal distances wins. Null for an empty list.
    static IStealer* GetNearest(const std::vector<IStealer*>& stealers, engine::Vector3 position);
};

}  // namespace game
