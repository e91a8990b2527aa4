#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace content {

// What sets one mode's world apart; the rest of the layout follows from it. The field lies at the
// origin and the houses stand in two rows facing it across a walkway, so every StartPoint has a
// straight walk to the field.
struct ModeWorldLayout {
    const char* worldData = "";  // the world asset's resource path
    int houseCount = 0;
    int botHouseNumb = 0;       // the world manager's; the player needs one house more
    engine::Vector2 fieldSize;  // metres along x and z
    engine::Color groundColour;
    engine::Color wallColour;
    struct Pad {
        engine::Vector3 center;
        engine::Vector3 size;
    };
    std::vector<Pad> jumpPads;  // plain colliders, left out of the navigation mesh
};

inline constexpr const char* kFieldName = "Field";
inline constexpr const char* kHousesName = "Houses";
inline constexpr const char* kWorldManagerName = "WorldManager";

// Builds the world into the current scene: "Environment" (ground and boundary walls, a navigation
// source), the empty "Field" (its local scale is the field's extent, y 1), "Houses", "JumpPads" and the
// "WorldManager" that knows the houses.
void BuildModeWorld(const ModeWorldLayout& layout);

}  // namespace content
