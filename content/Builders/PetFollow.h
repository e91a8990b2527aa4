#pragma once

#include "engine/core/GameObject.h"

namespace content {

inline constexpr int kPetFollowPointCount = 3;

// The points behind the player that equipped pets follow, "PetPoint1".."PetPoint3".
void AddPetFollowPoints(engine::GameObject& player);
// The world's pet follower, beside the player at the scene root so the bodies trail him in world space;
// its points are the player's, when a player is there.
void BuildPetFollow();

}  // namespace content
