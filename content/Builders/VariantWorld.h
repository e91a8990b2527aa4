#pragma once

#include "engine/math/Color.h"

namespace content {

// The spawner's scene values of a world's conveyor.
struct VariantConveyorLayout {
    const char* luckyData = "";  // the lucky eggs' catalogue
    float delaySpawnTime = 0.f;  // seconds between two workers
    int buyableMaxTry = 0;       // draws without an affordable worker before one is granted
    int currentMaxTry = 0;       // ... without the current level's worker
    int nextMaxTry = 0;          // ... without one of the next two
};

// What sets one variant world apart; the rest of the layout follows from it. The houses stand in one
// row along x, their fronts facing the open ground at the origin where the world's road runs.
struct VariantWorldLayout {
    const char* worldData = "";  // the world asset's resource path
    int botHouseNumb = 0;        // the room manager's; the player needs one house more
    double stealThreshold = 0.;  // the world's total earnings from which bots go stealing
    engine::Color groundColour;
    engine::Color wallColour;
    VariantConveyorLayout conveyor;
};

inline constexpr const char* kVariantEnvironmentName = "Environment";
inline constexpr const char* kVariantHousesName = "Houses";
inline constexpr const char* kVariantRoomManagerName = "RoomManager";
inline constexpr const char* kVariantConveyorName = "Conveyor";
// The conveyor runs along x in front of the houses, in two legs of this length: out along the row, then
// back nearer the road.
inline constexpr float kVariantConveyorLength = 28.f;

// Builds the world into the current scene: "Environment" (ground and boundary walls, a navigation
// source), "Houses", the "RoomManager" that knows them and the world, the "Conveyor" with its spawner
// and the follower canvas its buttons show on.
void BuildVariantWorld(const VariantWorldLayout& layout);

}  // namespace content
