#include "content/Content.h"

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
    RegisterReviveGUI_QvPrefab();
    RegisterGetMoreSlotGUIPrefab();
    RegisterSpeedUpGUI_QvPrefab();
    RegisterGetMoneyGUIBrk_QvPrefab();
    RegisterCharacterModelPrefabs();
    RegisterOutfitPrefabs();
    RegisterPlayerPrefab();
    RegisterWorldButtonPrefabs();
    RegisterTutorialLinePrefab();
    RegisterKeeperPrefab();
    RegisterPlayerBotPrefab();
    RegisterWakeZonePrefab();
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

std::vector<std::pair<std::string, std::string>> DescribeRun(const RunTally& tally) {
    return DescribeBootScene(tally);
}

}  // namespace content
