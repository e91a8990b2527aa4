/*
 * Gives every worker rarity its own recyclable floor marker, a thin coloured slab. One loop walks
 * the rarity values and registers a builder for each under the path RarityZonePrefab makes, so
 * code that asks for a zone through the same function gets the name it was registered under.
 */
#include <array>
#include <string>

#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Data/Level/RarityLava.h"

namespace content {

// The cast is unchecked, so pass a value from 0 to kRarityLavaCount - 1, the range the loop below
// registers.
std::string RarityZonePrefab(int rarity) {
    return "Prefabs/RarityZones/" + std::string(game::ToString(static_cast<game::RarityLava>(rarity)));
}

// A flat disc under a worker stand, coloured by the worker's rarity.
void RegisterRarityZonePrefabs() {
    // Indexed by rarity value, so the order must follow the enum; a missing last entry would still
    // compile and be value-initialised.
    static constexpr std::array<engine::Color, game::kRarityLavaCount> kColours{{{0.7f, 0.7f, 0.7f},
                                                                                 {0.2f, 0.5f, 1.f},
                                                                                 {0.6f, 0.2f, 0.9f},
                                                                                 {1.f, 0.8f, 0.1f},
                                                                                 {1.f, 0.2f, 0.3f},
                                                                                 {0.1f, 0.1f, 0.1f},
                                                                                 {0.4f, 1.f, 1.f},
                                                                                 {1.f, 1.f, 1.f}}};
    for (int i = 0; i < game::kRarityLavaCount; ++i) {
        const engine::Color colour = kColours[static_cast<size_t>(i)];
        // The colour is captured by copy because the loop's local is gone once the iteration ends.
        RegisterPrefab(RarityZonePrefab(i), [colour](engine::GameObject& root) {
            root.AddComponent<foundation::RecyclableObject>();
            AddLook(root, Primitive::Box, {2.6f, 0.02f, 2.6f}, colour);
        });
    }
}

}  // namespace content
