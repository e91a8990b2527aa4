#include <string>
#include <vector>

#include "content/Builders/CameraRig.h"
#include "content/Builders/ChildObject.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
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
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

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
    gameplayObject.AddComponent<variant::BoosterManager_Qv>();
    gameplay.player = player;
    gameplay.configs = Resources::Load<variant::GameConfigs_Qv>("Datas/Variant/GameConfigs");
    // Now and then, not so often that it tires.
    auto& voices = gameplayObject.AddComponent<variant::CharacterVoicePlayer_Qv>();
    voices.timer = foundation::RandomCooldownTimer(kVoicePause);
}

variant::Player_Qv* BuildPlayer() {
    GameObject* player = Instantiate(Prefab::Find(kVariantPlayerPrefab));
    if (!player) return nullptr;
    DontDestroyOnLoad(*player);
    return player->GetComponent<variant::Player_Qv>();
}

constexpr int kRigCameras = 2;

// The main camera carries the rig and its virtual cameras, which film the player's camera pivot from
// behind; the player walks relative to it, and the world buttons' screen buttons are placed by it.
void BuildCameraRig(variant::Player_Qv* player) {
    GameObject& mainCamera = BuildMainCamera();
    if (player) player->_mcamera = mainCamera.GetComponent<Camera>();
    mainCamera.SetActive(false);  // the rig takes its cameras when it wakes
    std::vector<Ref<VirtualCamera>> cameras;
    for (int i = 0; i < kRigCameras; ++i) {
        GameObject& go = CreateChild(mainCamera, "VirtualCamera" + std::to_string(i + 1));
        auto& camera = go.AddComponent<VirtualCamera>();
        go.AddComponent<ThirdPersonFollow>();
        go.AddComponent<CameraNoise>();
        go.AddComponent<CameraCollider>();
        cameras.emplace_back(camera);
    }
    auto& rig = mainCamera.AddComponent<variant::VirtualCameraController_Qv>();
    rig.cameras = std::move(cameras);
    rig.minFOV = 40.f;
    rig.maxFOV = 70.f;
    rig.baseDistance = 7.f;
    rig.bigShakeMagnitude = 2.f;
    rig.smallShakeMagnitude = 0.6f;
    rig.smallShakeDuration = 0.3f;
    mainCamera.SetActive(true);
}

void BuildVariantBoot() {
    BuildServices();
    variant::Player_Qv* player = BuildPlayer();
    BuildCameraRig(player);
    BuildManagers(player);
}

}  // namespace

void RegisterVariantBootScene() { RegisterScene(kVariantBootScene, BuildVariantBoot); }

}  // namespace content
