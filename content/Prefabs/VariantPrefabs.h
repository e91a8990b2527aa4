#pragma once

namespace content {

// The conveyor variant's templates (content/Prefabs/Variant). Its characters stand on the live game's
// player layer and ladders on its ladder layer (Prefabs.h).

// The skin bodies, each a pooled CharacterModel_Qv 1.8 high: jetpack mounts on the back, foot and hover
// bike mounts under the feet, the hand and the carry slot over the head.
inline constexpr const char* kVariantModelPrefabs[] = {
    "Prefabs/Variant/Characters/CharacterSunny",
    "Prefabs/Variant/Characters/CharacterNight",
    "Prefabs/Variant/Characters/CharacterMint",
};
void RegisterVariantCharacterModelPrefabs();
// The character: capsule, single-class controller, body (wearing the first skin) and trigger manager.
inline constexpr const char* kVariantCharacterPrefab = "Prefabs/Variant/Character";
void RegisterVariantCharacterPrefab();
// The pooled pieces of the rides: two jetpack tanks (one per back mount) and the hover bike's deck.
inline constexpr const char* kVariantJetpackPrefab = "Prefabs/Variant/Vehicles/Jetpack";
inline constexpr const char* kVariantHoverBikePrefab = "Prefabs/Variant/Vehicles/HoverBike";
void RegisterVariantVehiclePrefabs();
// A weapon's hit box with its swing effects.
inline constexpr const char* kVariantWeaponBoxPrefab = "Prefabs/Variant/Characters/WeaponBox";
void RegisterVariantWeaponBoxPrefab();

}  // namespace content
