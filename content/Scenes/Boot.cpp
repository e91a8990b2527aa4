#include "content/Builders/BonusMoney.h"
#include "content/Builders/Boosters.h"
#include "content/Builders/CameraRig.h"
#include "content/Builders/QualityLooks.h"
#include "content/Builders/SnapshotStudio.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/GameplayTime_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/ApiRemoteData.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"

namespace content {
namespace {
using namespace engine;

// The publisher's services live for the whole run, as the boot scene's managers do.
void BuildServices() {
    GameObject& go = GameObject::Create("Publisher");
    DontDestroyOnLoad(go);
    auto& remote = go.AddComponent<publisher::RemoteConfigManager>();
    go.AddComponent<publisher::AdManager>();
    go.AddComponent<publisher::FirebaseLogger>();
    go.AddComponent<publisher::AdjustLogger>();
    go.AddComponent<publisher::ApiRemoteData>().remoteManager = &remote;  // before its set-up runs
}

// The game's managers, after the services they bind to; they too live for the whole run.
void BuildManagers() {
    GameObject& go = GameObject::Create("Managers");
    DontDestroyOnLoad(go);
    go.AddComponent<game::AppRemoteDatasBrk_Qv>();
    go.AddComponent<game::DataManagerBrk_Qv>();
    go.AddComponent<game::WorldLoaderBrk_Qv>();
    SetQualityLooks(go.AddComponent<game::AppManagerBrk_Qv>());
    AddBonusMoneyManager(go);
    auto& playTime = go.AddComponent<game::GameplayTime_Qv>();
    playTime.updateTimer.timeDelay = 1.f;
    playTime.engagementTimes = {1, 3, 5, 10, 15, 20, 30, 45, 60, 90, 120};
    // Its own object: the player is parented back under it before each world change.
    GameObject& gameplay = GameObject::Create("GameplayManager");
    DontDestroyOnLoad(gameplay);
    gameplay.AddComponent<game::GameplayManagerBrk_Qv>().boosterShield = ShieldBooster();
}

// The player lives for the whole run; the world loader parks it while a world changes.
GameObject* BuildPlayer() {
    GameObject* player = Instantiate(Prefab::Find(kPlayerPrefab));
    if (player) DontDestroyOnLoad(*player);
    return player;
}

void BuildBootScene() {
    BuildServices();
    BuildManagers();
    BuildCameraRig(BuildPlayer());
    BuildSnapshotStudio();
}
}  // namespace

void RegisterBootScene() { RegisterScene("Boot", BuildBootScene); }

}  // namespace content
