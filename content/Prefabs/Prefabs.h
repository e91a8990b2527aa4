#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace game {
class WorkerHouseBrk_Qv;
}

namespace content {

// The house plot every world scene stands around its field: plot, three walls, toggler group, name
// board, StartPoint, StealPoint and the deposit trigger. Square, kWorkerHouseSize metres a side.
inline constexpr const char* kWorkerHousePrefab = "Prefabs/WorkerHouse";
inline constexpr float kWorkerHouseSize = 8.f;
// Its row of seats: the same slot IDs in every house, the last ones locked until unlocked.
inline constexpr int kWorkerHouseSlotCount = 12;
inline constexpr int kWorkerHouseLockedSlots = 2;
void BuildWorkerSlots(engine::GameObject& root, game::WorkerHouseBrk_Qv& house);
// The worker of every world (its WorkerTemplate) and the puff where a worker shows up or vanishes.
inline constexpr const char* kWorkerPrefab = "Prefabs/Worker";
inline constexpr const char* kWorkerPuffPrefab = "Prefabs/Effects/WorkerPuff";
void RegisterWorkerPrefab();

// The player, on its own layer, which none of its probes look at; ladders stand on theirs.
inline constexpr const char* kPlayerPrefab = "Prefabs/Player";
inline constexpr int kPlayerLayer = 8;
inline constexpr int kLadderLayer = 9;

// One register function a template, each in content/Prefabs/<resource path>.cpp.
void RegisterClickTutorialPrefab();
void RegisterWorkerHousePrefab();
void RegisterLoadingGUIPrefab();
void RegisterNotifyGUIBrk_QvPrefab();
void RegisterNotiAreaGUIBrk_QvPrefab();
void RegisterLoadWorldGUIBrk_QvPrefab();
// The mode menu and its world card (kModeItemPrefab).
inline constexpr const char* kModeItemPrefab = "GUI/Items/ModeItem_Qv";
void RegisterModeGUI_QvPrefab();
// The play screens of the lava, jump and roller worlds.
void RegisterPlayGUIBrk_QvPrefab();
void RegisterPlayGUI_QvPrefab();
void RegisterPlayGUI_JvPrefab();
// The jump and roller worlds' upgrade windows and the roller shop (with its card, "GUI/Items/RollerItem").
void RegisterJumpUpGUI_QvPrefab();
void RegisterSpeedUpGUI_JvPrefab();
void RegisterRollerGUIPrefab();
// The revive and more-slots offers.
void RegisterReviveGUI_QvPrefab();
void RegisterGetMoreSlotGUIPrefab();
void RegisterSpeedUpGUI_QvPrefab();
void RegisterGiftGUIYrm_QvPrefab();
void RegisterGiftGUIYrm_WqPrefab();
void RegisterBoosterSpringPrefab();
// The get-money popup and its ladder step (kGetMoneyItemPrefab).
inline constexpr const char* kGetMoneyItemPrefab = "GUI/Items/GetMoneyItemBrk_Qv";
void RegisterGetMoneyGUIBrk_QvPrefab();
// The rebirth popup, the settings popup and the two strength popups.
void RegisterRebirthGUI_QvPrefab();
void RegisterSettingGUIBrk_QvPrefab();
void RegisterStrengthPopupPrefabs();
// The disaster carrier and the models of its kinds (content/Prefabs/Disasters): three waves and the
// tornado. A wave's warning reach runs this far ahead of it.
inline constexpr const char* kWavePrefab = "Prefabs/Disasters/Wave";
inline constexpr const char* kSmallWavePrefab = "Prefabs/Disasters/SmallWave";
inline constexpr const char* kTallWavePrefab = "Prefabs/Disasters/TallWave";
inline constexpr const char* kGiantWavePrefab = "Prefabs/Disasters/GiantWave";
inline constexpr const char* kTornadoPrefab = "Prefabs/Disasters/Tornado";
inline constexpr float kDisasterWarningReach = 6.f;
void RegisterDisasterPrefabs();
// The character bodies of the skins (content/Prefabs/Characters).
void RegisterCharacterModelPrefabs();
// The worn outfit items: skates, wings and weapons (content/Prefabs/Characters).
void RegisterOutfitPrefabs();
void RegisterPlayerPrefab();
// The pet window and its row (kPetItemPrefab), and the pets' follower bodies (content/Prefabs/Pets.cpp).
inline constexpr const char* kPetItemPrefab = "GUI/Items/PetItem_Qv";
void RegisterPetGUI_QvPrefab();
void RegisterPetPrefabs();
// The rarity decorations of a worker stand, one per worker rarity value.
std::string RarityZonePrefab(int rarity);
void RegisterRarityZonePrefabs();
// The screen buttons that world buttons show over their points (content/Prefabs/GUI/WorldButtons.cpp).
inline constexpr const char* kWorldButtonPrefab = "GUI/FollowTransformButtonBrk_Qv";
inline constexpr const char* kTextButtonPrefab = "GUI/TextButtonBrk_Qv";
inline constexpr const char* kBuyButtonPrefab = "GUI/BuyButton_Qv";
inline constexpr const char* kUpgradeButtonPrefab = "GUI/UpgradeButtonBrk_Qv";
inline constexpr const char* kUpgradeStrengthButtonPrefab = "GUI/UpgradeStrengthButtonBrk_Qv";
void RegisterWorldButtonPrefabs();
// The pooled guide line of the tutorials.
inline constexpr const char* kTutorialLinePrefab = "Prefabs/TutorialLine";
void RegisterTutorialLinePrefab();
// The field's keeper and its body.
inline constexpr const char* kKeeperPrefab = "Prefabs/Keeper";
inline constexpr const char* kKeeperBodyPrefab = "Prefabs/Characters/CharacterKeeper";
void RegisterKeeperPrefab();
// The rival bot the world managers spawn for their bot houses.
inline constexpr const char* kPlayerBotPrefab = "Prefabs/PlayerBot";
void RegisterPlayerBotPrefab();
// The ring a worker shows where a bot takes it.
inline constexpr const char* kWakeZonePrefab = "Prefabs/WakeZone";
void RegisterWakeZonePrefab();
// The object groups that the night events' looks add, one per event ("Prefabs/NightEvents/LavaNight").
inline constexpr const char* kNightEventPrefabs = "Prefabs/NightEvents/";
void RegisterNightEventPrefabs();
// The daily-reward window with its day cell (kDailyItemPrefab) and the calendar it shows.
inline constexpr const char* kDailyItemPrefab = "GUI/Items/DailyItem_Qv";
inline constexpr const char* kDailyCalendarPath = "Datas/_List/Daily";
void RegisterDailyRewardGUI_QvPrefab();
// The collection with its quality tab and worker cell.
inline constexpr const char* kIndexTabPrefab = "GUI/Items/IndexTab_Qv";
inline constexpr const char* kWorkerItemPrefab = "GUI/Items/WorkerItem_Qv";
void RegisterCollectionGUI_QvPrefab();
// The skin shop with its list tab and skin row.
inline constexpr const char* kSkinTabPrefab = "GUI/Items/TabXyl_Qv";
inline constexpr const char* kSkinItemPrefab = "GUI/Items/SkinItemBrk_Qv";
void RegisterSkinGUIBrk_QvPrefab();

}  // namespace content
