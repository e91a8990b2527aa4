/*
 * Runs a world change as one coroutine: check the world, park the player, load the scene, announce
 * it, then release the player. Parking and releasing are a pair, and a refused load reaches
 * neither. The popup calls depend on IsInitialized, which turns true only at the end of the first
 * load.
 */
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/LoadWorldGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace variant {
namespace {
using HjExtension::GUI::GUIController;

// Far from the scene that goes away, idle until the new world is in.
void ParkPlayer() {
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    if (!player) return;
    const engine::Vector3 parking(9999.f, 9999.f, 9999.f);
    // With a character controller the move goes through it; the transform is set directly only
    // when there is none.
    if (auto* mover = player->Mover()) {
        mover->SetPosition(parking, engine::Quaternion::identity);
    } else {
        player->transform().SetPositionAndRotation(parking, engine::Quaternion::identity);
    }
    player->IsActivated = false;
    if (auto* mover = player->Mover()) mover->Deactive();
    gameplay->ResetPlayerParent();
}

void ReleasePlayer() {
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    // Undoes ParkPlayer's deactivation. The camera is switched on separately below, so that
    // happens even when no player is found.
    if (Player_Qv* player = gameplay ? gameplay->player.get() : nullptr) {
        player->IsActivated = true;
        if (auto* mover = player->Mover()) mover->Active();
        player->ResetState();
    }
    if (VirtualCameraController_Qv* rig = VirtualCameraController_Qv::Ins()) rig->ActiveCamera(true);
}

// Runs before any event is raised or state is changed, so a refused world leaves the current one
// and the player as they were.
bool CanLoad(const WorldLoader_Qv::WorldPtr& world) {
    if (!world) {
        engine::Debug::LogError("[WorldLoader] no world to load");
        return false;
    }
    if (!engine::SceneManager::IsRegistered(world->Name)) {
        engine::Debug::LogErrorFormat("[WorldLoader] world '{}' has no scene '{}'; staying where we are",
                                      world->ID, world->Name);
        return false;
    }
    return true;
}
}  // namespace

engine::Routine WorldLoader_Qv::IELoadWorld(WorldPtr world, std::function<void()> finish) {
    if (!CanLoad(world)) co_return;
    OnLoadWorldStart.Invoke();
    engine::Debug::Log("Load World: " + world->ID);
    // Set before the scene loads because objects starting in the new scene ask for the current
    // world, such as the room manager when it picks workers for its bots.
    currentWorld = world;
    ParkPlayer();
    ShowLoadGUI();
    // Real time, so a paused or slowed game clock cannot hold up the load.
    co_await engine::WaitSecondsRealtime(1.f);
    auto scene = engine::SceneManager::LoadSceneAsync(world->Name);
    co_await engine::WaitFor(scene);
    co_await engine::WaitSecondsRealtime(1.f);
    CloseLoadGUI();
    // Set after the close call: on the first load no popup was opened, so none must be closed.
    IsInitialized = true;
    OnLoadedNewWorld.Invoke();
    OnLoadWorldComplete.Invoke(world);
    // Listeners of both events run while the player is still inactive; the caller's finish
    // callback comes after the release, when the player can act.
    ReleasePlayer();
    if (finish) finish();
    engine::Debug::Log("loaded world");
}

void WorldLoader_Qv::LoadWorld(WorldPtr world, std::function<void()> finish) {
    StartCoroutine(IELoadWorld(std::move(world), std::move(finish)));
}

void WorldLoader_Qv::ShowLoadGUI() {
    if (IsInitialized) GUIController::Ins().Open<LoadWorldGUI_Qv>();
}

void WorldLoader_Qv::CloseLoadGUI() {
    if (IsInitialized) GUIController::Ins().Close<LoadWorldGUI_Qv>();
}

WorldLoader_Qv::WorldPtr WorldLoader_Qv::CurrentWorld() {
    const WorldLoader_Qv* loader = Ins();
    return loader ? loader->currentWorld : nullptr;
}

}  // namespace variant
