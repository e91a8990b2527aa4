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
// A plot of a variant world: shell, look toggler, name board, StartPoint, StealPoint, the booster
// group's parent and ten seats ("Slot1".."Slot10") along its side walls. Square, kVariantHouseSize metres a
// side, its open front facing +z.
inline constexpr const char* kVariantHousePrefab = "Prefabs/Variant/WorkerHouse";
inline constexpr float kVariantHouseSize = 8.f;
void RegisterVariantHousePrefab();
// One seat of a house: its pad, the seat, the move point arriving workers walk to (in front of the
// seat, which faces +z) and the effects' point.
inline constexpr const char* kVariantSlotPrefab = "Prefabs/Variant/WorkerSlot";
void RegisterVariantSlotPrefab();
// The pooled worker of the conveyor and the seats: body, navigation agent, info bar, buy button and
// aura; one aura template a rarity under kVariantAuraPrefabRoot + its value.
inline constexpr const char* kVariantWorkerPrefab = "Prefabs/Variant/Worker";
inline constexpr const char* kVariantAuraPrefabRoot = "Prefabs/Variant/Effects/Aura";
void RegisterVariantWorkerPrefab();
// The world buttons' pooled screen buttons: the buy button, the get button of a booster point, the caption
// button with its fill ring (sell, add-time, watch-ads), and the egg's spin and skip buttons.
inline constexpr const char* kVariantBuyButtonPrefab = "Prefabs/Variant/WorldButtons/BuyButton";
inline constexpr const char* kVariantGetButtonPrefab = "Prefabs/Variant/WorldButtons/GetButton";
inline constexpr const char* kVariantTextButtonPrefab = "Prefabs/Variant/WorldButtons/TextButton";
inline constexpr const char* kVariantRandomButtonPrefab = "Prefabs/Variant/WorldButtons/RandomButton";
inline constexpr const char* kVariantSkipButtonPrefab = "Prefabs/Variant/WorldButtons/SkipButton";
void RegisterVariantFollowerPrefabs();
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
// A rival bot of a variant world: agent, trigger capsule on the characters' layer, body rig, carry slot
// and name board.
inline constexpr const char* kVariantBotPrefab = "Prefabs/Variant/PlayerBot";
void RegisterVariantBotPrefab();
// The pooled pieces of the rides: two jetpack tanks (one per back mount) and the hover bike's deck.
inline constexpr const char* kVariantJetpackPrefab = "Prefabs/Variant/Vehicles/Jetpack";
inline constexpr const char* kVariantHoverBikePrefab = "Prefabs/Variant/Vehicles/HoverBike";
void RegisterVariantVehiclePrefabs();
// A weapon's hit box with its swing effects.
inline constexpr const char* kVariantWeaponBoxPrefab = "Prefabs/Variant/Characters/WeaponBox";
void RegisterVariantWeaponBoxPrefab();
// The pooled coin a map coin shows, spinning over its point; named apart from the live game's coin icons,
// whose pool it must not share.
inline constexpr const char* kVariantCoinPrefab = "Prefabs/Variant/MapCoin";
void RegisterVariantCoinPrefab();
// What the booster points show of their boosters ("Prefabs/Variant/Boosters/<Name>", the boosters' model
// templates) and the burst played where one is taken.
inline constexpr const char* kVariantJetpackBoosterPrefab = "Prefabs/Variant/Boosters/Jetpack";
inline constexpr const char* kVariantHoverBikeBoosterPrefab = "Prefabs/Variant/Boosters/HoverBike";
inline constexpr const char* kVariantShieldBoosterPrefab = "Prefabs/Variant/Boosters/Shield";
inline constexpr const char* kVariantSpeedBoosterPrefab = "Prefabs/Variant/Boosters/SpeedUp";
inline constexpr const char* kVariantBoosterCollectPrefab = "Prefabs/Variant/Boosters/Collect";
void RegisterVariantBoosterPrefabs();
// A card of the skin screen.
inline constexpr const char* kVariantSkinItemPrefab = "Prefabs/Variant/GUI/SkinItem";
// The load-chain screens and small popups.
void RegisterInformationGUI_QvPrefab();
void RegisterLoadWorldGUI_QvPrefab();
void RegisterNotifyGUI_QvPrefab();
void RegisterRipGUI_QvPrefab();
void RegisterRestartGameGUI_QvPrefab();
void RegisterSettingGUI_QvPrefab();
void RegisterFlashGUI_QvPrefab();
void RegisterCurrencyGUI_QvPrefab();
// The offers and the skin screens.
void RegisterGiftGUI_QvPrefab();
void RegisterJetpackGUI_QvPrefab();
void RegisterGetSkinGUI_QvPrefab();
void RegisterSkinGUI_QvPrefab();

}  // namespace content
