#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace variant {
class HouseLocker_Qv;
class LockerGroup_Qv;
class WorkerHouse_Qv;
}  // namespace variant

namespace content {

// The first steps a variant world teaches. The zones in the world start the click hints of the same id
// on the HUD; the world's own steps show over the world's start, and a house's only on the player's.
inline constexpr const char* kVariantAttackTutorialId = "attack";
inline constexpr const char* kVariantTutorialsName = "Tutorials";

// On the HUD: the attack button with its one-time click hint, and the small hint beside it that stays
// until the button is first clicked.
void BuildVariantHudTutorials(engine::GameObject& hudRoot);

struct VariantRoadTutorialsLayout {
    const char* buyWorker = "";  // the worker asset the buy guide leads to
    int buyShowNumb = 1;         // ... until this many are bought
    // The strip across the road where the attack hint starts: crossed on the way out to the road.
    engine::Vector3 zoneCenter;
    engine::Vector3 zoneSize;
};
// In the world scene, "Tutorials": the moving hand over the screen, the buy guide and the attack zone.
void BuildVariantRoadTutorials(const VariantRoadTutorialsLayout& layout);

// Into a house's player-only marks: the collect guide over its slots' piles and the lock guide to its pad.
void BuildVariantHouseTutorials(engine::GameObject& playerMarks, const variant::WorkerHouse_Qv& house,
                                variant::LockerGroup_Qv& pad);

}  // namespace content
