#include "content/Content.h"

#include "content/Builders/HudWidgets.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Scenes/Scenes.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"

namespace content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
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
    RegisterBoosterSpringPrefab();
    RegisterGetMoneyGUIBrk_QvPrefab();
    RegisterRebirthGUI_QvPrefab();
    RegisterSettingGUIBrk_QvPrefab();
    RegisterStrengthPopupPrefabs();
    RegisterHudWidgetPrefabs();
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

    // Scenes, by name.
    RegisterBootScene();
    RegisterCharacterTemplateDemoScene();
    RegisterLavaWorldScene();
    RegisterJumpWorldScene();
    RegisterRollerWorldScene();
}

}  // namespace content
