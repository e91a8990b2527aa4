#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace content {

// A chest of loot, standing on the ground; its ID is its saved flag's, fixed once authored and never
// used by another piece of loot in any world.
struct VariantLoot {
    const char* uniqueID = "";  // 32 lower-case hex digits
    engine::Vector3 at;
    float yaw = 0.f;
};

// What a variant world has to pick up along its road: map coins, each on the ground at its point, and the
// loot.
struct VariantCollectablesLayout {
    std::vector<engine::Vector3> coins;
    std::vector<VariantLoot> loot;
};

inline constexpr const char* kVariantCollectablesName = "Collectables";
inline constexpr const char* kVariantCoinsName = "Coins";
inline constexpr const char* kVariantLootName = "Loot";
inline constexpr const char* kVariantReviewSwitchName = "ReviewSwitch";

// `count` points evenly along the line from `from` to `to`, both ends included.
std::vector<engine::Vector3> CoinRow(engine::Vector3 from, engine::Vector3 to, int count);

// Builds "Collectables": its "Coins", its "Loot" and the "ReviewSwitch" that shows the loot only outside
// review mode.
void BuildVariantCollectables(const VariantCollectablesLayout& layout);

}  // namespace content
