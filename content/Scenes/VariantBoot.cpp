#include "content/Builders/CameraRig.h"
#include "content/Builders/ChildObject.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/ApiRemoteData.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterVoicePlayer_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr foundation::Pair<float> kVoicePause{20.f, 40.f};  // seconds between two of the player's voices

// The publisher's services live for the whole run, as the managers that bind to them do.
void BuildServices() {
    GameObject& go = GameObject::Create("Publisher");
    DontDestroyOnLoad(go);
    auto& remote = go.AddComponent<publisher::RemoteConfigManager>();
    go.AddComponent<publisher::AdManager>();
    go.AddComponent<publisher::FirebaseLogger>();
    go.AddComponent<publisher::AdjustLogger>();
    go.AddComponent<publisher::ApiRemoteData>().remoteManager = &remote;  // before its set-up runs
}

void SetColours(variant::AppManager_Qv& app) {
    // Common, Rare, Epic, Legendary, Mythic, God, Halloween, Emerald.
    app.rarityColors = {{0.85f, 0.85f, 0.85f}, {0.3f, 0.6f, 1.f},  {0.7f, 0.35f, 1.f}, {1.f, 0.75f, 0.1f},
                        {1.f, 0.3f, 0.3f},     {1.f, 0.95f, 0.5f}, {1.f, 0.5f, 0.1f},  {0.2f, 0.9f, 0.5f}};
    // Normal, Gold, Diamond.
    app.qualityColors = {{1.f, 1.f, 1.f}, {1.f, 0.8f, 0.2f}, {0.5f, 0.9f, 1.f}};
}

// After the services they bind to; they too live for the whole run.
void BuildManagers(variant::Player_Qv* player) {
    GameObject& go = GameObject::Create("Managers");
    DontDestroyOnLoad(go);
    go.AddComponent<variant::AppRemoteDatas_Qv>();
    go.AddComponent<variant::DataManager_Qv>();
    go.AddComponent<variant::WorldLoader_Qv>();
    auto& app = go.AddComponent<variant::AppManager_Qv>();
    app.bgSound = AudioClip::Create("variant_bg", 90.f);
    SetColours(app);
    // Its own object: the player is parented back under it before each world change.
    GameObject& gameplayObject = GameObject::Create("GameplayManager");
    DontDestroyOnLoad(gameplayObject);
    auto& gameplay = gameplayObject.AddComponent<variant::GameplayManager_Qv>();
    gameplay.player = player;
    gameplay.configs = Resources::Load<variant::GameConfigs_Qv>("Datas/Variant/GameConfigs");
    // Now and then, not so often that it tires.
    auto& voices = gameplayObject.AddComponent<variant::CharacterVoicePlayer_Qv>();
    voices.timer = foundation::RandomCooldownTimer(kVoicePause);
}

// Behind and above the player, looking down at him: what the world buttons' screen buttons are placed
// by.
void BuildCamera(GameObject& player) {
    GameObject& camera = CreateChild(player, kMainCameraName);
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0.f, 9.f, -9.f});
    camera.transform().SetLocalEulerAngles({40.f, 0.f, 0.f});
    camera.AddComponent<Camera>();
}

variant::Player_Qv* BuildPlayer() {
    GameObject* player = Instantiate(Prefab::Find(kVariantPlayerPrefab));
    if (!player) return nullptr;
    DontDestroyOnLoad(*player);
    BuildCamera(*player);
    return player->GetComponent<variant::Player_Qv>();
}

void BuildVariantBoot() {
    BuildServices();
    BuildManagers(BuildPlayer());
}

}  // namespace

void RegisterVariantBootScene() { RegisterScene(kVariantBootScene, BuildVariantBoot); }

}  // namespace content
