#pragma once

#include "engine/math/Color.h"

namespace content {

// What sets one variant world apart; the rest of the layout follows from it. The houses stand in one
// row along x, their fronts facing the open ground at the origin where the world's road runs.
struct VariantWorldLayout {
    const char* worldData = "";  // the world asset's resource path
    int botHouseNumb = 0;        // the room manager's; the player needs one house more
    engine::Color groundColour;
    engine::Color wallColour;
};

inline constexpr const char* kVariantHousesName = "Houses";
inline constexpr const char* kVariantRoomManagerName = "RoomManager";

// Builds the world into the current scene: "Environment" (ground and boundary walls, a navigation
// source), "Houses" and the "RoomManager" that knows them and the world.
void BuildVariantWorld(const VariantWorldLayout& layout);

}  // namespace content
