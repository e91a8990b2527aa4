#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The conveyor variant's templates, apart from the live game's: its own paths under "Prefabs/Variant/",
// and its screens under "GUI/" by their type names, none of which the live game uses. Its characters
// stand on the live game's player layer and ladders on its ladder layer (Prefabs.h).

// The variant's player: the variant's character (below) with the player on it, kept for the whole run by
// the variant's boot scene.
inline constexpr const char* kVariantPlayerPrefab = "Prefabs/Variant/Player";
void RegisterVariantPlayerPrefab();
// A plot of a variant world: shell, look toggler, name board, StartPoint, StealPoint and the booster
// group's parent. Square, kVariantHouseSize metres a side, its open front facing +z.
inline constexpr const char* kVariantHousePrefab = "Prefabs/Variant/WorkerHouse";
inline constexpr float kVariantHouseSize = 8.f;
void RegisterVariantHousePrefab();
// The bodies the variant's skins wear ("Prefabs/Variant/Characters/<Name>"), each a pooled
// CharacterModel_Qv 1.8 high: jetpack mounts on the back, foot and hover bike mounts under the feet, the
// hand and the carry slot over the head. The first is the player's first skin.
inline constexpr const char* kVariantFirstBodyPrefab = "Prefabs/Variant/Characters/Courier";
void RegisterVariantCharacterPrefabs();
// The character: capsule, single-class controller, body (wearing the first skin until the data says
// otherwise) and trigger manager.
inline constexpr const char* kVariantCharacterPrefab = "Prefabs/Variant/Character";
void BuildVariantCharacter(engine::GameObject& root);
void RegisterVariantCharacterPrefab();
// The pooled pieces of the rides: two jetpack tanks (one per back mount) and the hover bike's deck.
inline constexpr const char* kVariantJetpackPrefab = "Prefabs/Variant/Vehicles/Jetpack";
inline constexpr const char* kVariantHoverBikePrefab = "Prefabs/Variant/Vehicles/HoverBike";
void RegisterVariantVehiclePrefabs();
// A weapon's hit box with its swing effects.
inline constexpr const char* kVariantWeaponBoxPrefab = "Prefabs/Variant/Characters/WeaponBox";
void RegisterVariantWeaponBoxPrefab();
// The load-chain screens and small popups.
void RegisterInformationGUI_QvPrefab();
void RegisterLoadWorldGUI_QvPrefab();
void RegisterNotifyGUI_QvPrefab();
void RegisterRipGUI_QvPrefab();
void RegisterRestartGameGUI_QvPrefab();
void RegisterSettingGUI_QvPrefab();
void RegisterFlashGUI_QvPrefab();
void RegisterCurrencyGUI_QvPrefab();

}  // namespace content
