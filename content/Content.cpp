/*
 * Puts all the game's content on register in one pass: start hooks, then templates, then scenes,
 * for both the main game and the conveyor variant. The calls hand builders to the registry, as the
 * character models do with a path and a lambda, so an object is made when its template is used and
 * not here. Code that looks up a template or a scene by name relies on this having run.
 */
#include "content/Content.h"

#include "content/Builders/HudWidgets.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Scenes/Scenes.h"
#include "content/Scenes/VariantScenes.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"

namespace content {

// Explicit calls run in the order written, unlike static initialisers spread over several source
// files, whose relative order C++ leaves open. A new template or scene needs its own call here.
void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from within one of the registrations returns at
    // once instead of starting a second pass.
    registered = true;
    foundation::RegisterStartHooks();

    // Templates, by resource path.
    RegisterClickTutorialPrefab();
    RegisterWorkerHousePrefab();
    RegisterWorkerPrefab();
    RegisterLoadingGUIPrefab();
    RegisterNotifyGUIBrk_QvPrefab();
    RegisterNotiAreaGUIBrk_QvPrefab();
    RegisterLoadWorldGUIBrk_QvPrefab();
    RegisterModeGUI_QvPrefab();
    RegisterPlayGUIBrk_QvPrefab();
    RegisterPlayGUI_QvPrefab();
    RegisterPlayGUI_JvPrefab();
    RegisterJumpUpGUI_QvPrefab();
    RegisterSpeedUpGUI_JvPrefab();
    RegisterRollerGUIPrefab();
    RegisterReviveGUI_QvPrefab();
    RegisterGetMoreSlotGUIPrefab();
    RegisterSpeedUpGUI_QvPrefab();
    RegisterGiftGUIYrm_QvPrefab();
    RegisterGiftGUIYrm_WqPrefab();
    RegisterBoosterSpringPrefab();
    RegisterGetMoneyGUIBrk_QvPrefab();
    RegisterRebirthGUI_QvPrefab();
    RegisterSettingGUIBrk_QvPrefab();
    RegisterStrengthPopupPrefabs();
    RegisterHudWidgetPrefabs();
    // One call can register several templates: this one adds an entry for each row of the skin
    // table, the keeper's body included.
    RegisterCharacterModelPrefabs();
    RegisterOutfitPrefabs();
    RegisterPlayerPrefab();
    RegisterWorldButtonPrefabs();
    RegisterTutorialLinePrefab();
    RegisterKeeperPrefab();
    RegisterPlayerBotPrefab();
    RegisterWakeZonePrefab();
    RegisterNightEventPrefabs();
    RegisterDisasterPrefabs();
    RegisterPetGUI_QvPrefab();
    RegisterPetPrefabs();
    RegisterRarityZonePrefabs();
    RegisterDailyRewardGUI_QvPrefab();
    RegisterCollectionGUI_QvPrefab();
    RegisterSkinGUIBrk_QvPrefab();
    // The conveyor variant's.
    RegisterVariantPlayerPrefab();
    RegisterVariantFollowerPrefabs();
    RegisterVariantWorkerPrefab();
    RegisterVariantSlotPrefab();
    RegisterVariantHousePrefab();
    RegisterVariantCharacterPrefabs();
    RegisterVariantCharacterPrefab();
    RegisterVariantBotPrefab();
    RegisterVariantVehiclePrefabs();
    RegisterVariantWeaponBoxPrefab();
    RegisterVariantCoinPrefab();
    RegisterInformationGUI_QvPrefab();
    RegisterLoadWorldGUI_QvPrefab();
    RegisterNotifyGUI_QvPrefab();
    RegisterRipGUI_QvPrefab();
    RegisterRestartGameGUI_QvPrefab();
    RegisterSettingGUI_QvPrefab();
    RegisterFlashGUI_QvPrefab();
    RegisterCurrencyGUI_QvPrefab();
    RegisterVariantBoosterPrefabs();
    RegisterGiftGUI_QvPrefab();
    RegisterJetpackGUI_QvPrefab();
    RegisterGetSkinGUI_QvPrefab();
    RegisterSkinGUI_QvPrefab();

    // Scenes, by name.
    RegisterBootScene();
    // Scenes come after the templates, so the prefabs they build from are already registered.
    RegisterCharacterTemplateDemoScene();
    RegisterLavaWorldScene();
    RegisterJumpWorldScene();
    RegisterRollerWorldScene();
    // The conveyor variant's.
    RegisterVariantBootScene();
    RegisterVariantTownScene();
    RegisterVariantHarbourScene();
}

}  // namespace content
