#pragma once

namespace content {

// The conveyor variant's templates, apart from the live game's: its own paths under "Prefabs/Variant/",
// and its screens under "GUI/" by their type names, none of which the live game uses.

// The variant's player: kept for the whole run by the variant's boot scene.
inline constexpr const char* kVariantPlayerPrefab = "Prefabs/Variant/Player";
void RegisterVariantPlayerPrefab();
// A plot of a variant world: shell, look toggler, name board, StartPoint, StealPoint and the booster
// group's parent. Square, kVariantHouseSize metres a side, its open front facing +z.
inline constexpr const char* kVariantHousePrefab = "Prefabs/Variant/WorkerHouse";
inline constexpr float kVariantHouseSize = 8.f;
void RegisterVariantHousePrefab();
// The bodies the variant's skins wear ("Prefabs/Variant/Characters/<Name>").
void RegisterVariantCharacterPrefabs();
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
