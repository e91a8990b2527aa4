/*
 * Swaps the world scene in one coroutine that LoadWorld starts. After CanLoad accepts the request,
 * the routine marks itself as loading, announces the start, parks the player, loads the scene
 * between two one-second waits, announces the end and releases the player. The loading flag shuts
 * out a second load for that whole span. IsInitialized, set at the end of the first load, decides
 * whether the load screen is used.
 */
#include "game/Manager/WorldLoaderBrk_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "game/GUI/LoadWorldGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {
namespace {
// Clears the loading flag however the routine ends: finished, refused midway, or stopped with its object.
// Routines end before their component is freed, so the flag outlives the guard.
struct LoadingFlag {
    explicit LoadingFlag(bool& flag) : flag(flag) { flag = true; }
    ~LoadingFlag() { flag = false; }
    // A copy would clear the flag when it was destroyed, while the load was still running.
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
    bool& flag;
};

// Out of the way of the scene change, idle until the new world is in.
void ParkPlayer() {
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) {
        if (auto* motion = player->Controller())
            motion->SetPosition({9999.f, 9999.f, 9999.f}, engine::Quaternion::identity);
        player->IsActivated = false;
        if (auto* motion = player->Controller()) motion->Deactive();
    }
    // A player still parented to an object of the old world would be unloaded with that scene.
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->ResetPlayerParent();
}

void ReleasePlayer() {
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return;
    player->IsActivated = true;
    if (auto* motion = player->Controller()) motion->Active();
}
}  // namespace

// Data and gameplay read the world through CurrentWorld, which never needs to know this class.
void WorldLoaderBrk_Qv::SetUp() { game::CurrentWorld::SetSource(&WorldLoaderBrk_Qv::CurrentWorld); }

bool WorldLoaderBrk_Qv::CanLoad(const WorldPtr& world) const {
    // The null test comes first because the later messages read the world's ID and Name.
    if (!world) {
        engine::Debug::LogError("[WorldLoader] no world to load");
        return false;
    }
    if (loading) {
        engine::Debug::LogErrorFormat("[WorldLoader] a world is loading; '{}' is not loaded", world->ID);
        return false;
    }
    if (!engine::SceneManager::IsRegistered(world->Name)) {
        engine::Debug::LogErrorFormat("[WorldLoader] world '{}' has no scene '{}'; staying in this world",
                                      world->ID, world->Name);
        return false;
    }
    return true;
}

// The world and the finish action are taken by value, so the coroutine owns them across its waits.
engine::Routine WorldLoaderBrk_Qv::IELoadWorld(WorldPtr world, std::function<void()> finish) {
    if (!CanLoad(world)) co_return;
    // Must come after the refusal above: a refused call that held the guard would clear the flag
    // of the load already running. It comes before the start event, so a load requested by a
    // handler is refused.
    LoadingFlag flag(loading);
    OnLoadWorldStart.Invoke();
    engine::Debug::Log("Load World: " + world->ID);
    // Start handlers above still see the previous world. From here CurrentWorld gives the new one,
    // so objects waking in the new scene read the right data.
    currentWorld = world;
    ParkPlayer();
    ShowLoadGUI();
    // Real-time waits pass even when the game time is stopped.
    co_await engine::WaitSecondsRealtime(1.f);
    auto scene = engine::SceneManager::LoadSceneAsync(world->Name);
    co_await engine::WaitFor(scene);
    co_await engine::WaitSecondsRealtime(1.f);
    CloseLoadGUI();
    // Set after CloseLoadGUI, or the first load would close a screen that ShowLoadGUI had not
    // opened.
    IsInitialized = true;
    OnLoadedNewWorld.Invoke();
    OnLoadWorldComplete.Invoke(world);
    // The player becomes active after both load events, so their handlers run while it is still
    // parked.
    ReleasePlayer();
    // The loading flag is still true while this runs, because the guard goes when the routine
    // ends.
    if (finish) finish();
    engine::Debug::Log("loaded world");
}

void WorldLoaderBrk_Qv::LoadWorld(WorldPtr world, std::function<void()> finish) {
    StartCoroutine(IELoadWorld(std::move(world), std::move(finish)));
}

void WorldLoaderBrk_Qv::ShowLoadGUI() {
    if (IsInitialized) HjExtension::GUI::GUIController::Ins().Open<LoadWorldGUIBrk_Qv>();
}

void WorldLoaderBrk_Qv::CloseLoadGUI() {
    if (IsInitialized) HjExtension::GUI::GUIController::Ins().Close<LoadWorldGUIBrk_Qv>();
}

WorldLoaderBrk_Qv::WorldPtr WorldLoaderBrk_Qv::CurrentWorld() {
    const WorldLoaderBrk_Qv* loader = Ins();
    return loader ? loader->currentWorld : nullptr;
}

GameMode WorldLoaderBrk_Qv::CurrentMode() {
    const auto world = CurrentWorld();
    return world ? world->CurrentMode() : GameMode::LvMode;
}

}  // namespace game
