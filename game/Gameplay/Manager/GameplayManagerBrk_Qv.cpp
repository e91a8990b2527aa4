/*
 * Sets up a loaded world for play and keeps hold of the player. InitMap gives the player a house,
 * starts the coroutine that fills other empty houses with bots, and announces the map;
 * IsInitialized turns true only at the end of that coroutine, so listeners of OnInitMap cannot
 * count on the bots being there. The remaining methods move or revive the player and read the
 * debug keys.
 */
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

// False as well when there is no manager, so callers need no check of their own.
bool GameplayManagerBrk_Qv::Initialized() {
    const GameplayManagerBrk_Qv* gameplay = Ins();
    return gameplay && gameplay->IsInitialized;
}

// The singleton is looked up only while the stored reference is empty, so a player who appears
// late is picked up on the next call.
PlayerBrk_Qv* GameplayManagerBrk_Qv::Player() {
    if (!player) player = PlayerBrk_Qv::Ins();
    return player.get();
}

void GameplayManagerBrk_Qv::Start() { StartCoroutine(IEWaitData()); }

engine::Routine GameplayManagerBrk_Qv::IEWaitData() {
    auto loaded = engine::WaitUntil([] {
        const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
}

void GameplayManagerBrk_Qv::Update() {
    // Without a player the last known position is kept.
    if (const PlayerBrk_Qv* p = Player()) playerPos = p->transform().position();
    if (engine::Input::debugShortcuts()) CheckShortcuts();
}

void GameplayManagerBrk_Qv::InitMap(WorldManagerBrk_Qv& worldManager) {
    RoomManager = &worldManager;
    engine::Debug::Log("Init map");
    // The player's house is chosen before the bot coroutine starts, so he gets the first pick of
    // the empty houses.
    PlayerHouse = worldManager.GetEmptyHouse();
    if (PlayerHouse) {
        PlayerHouse->InitPlayerHouse();
        PutPlayerAtHome();
    } else {
        // The scene is built with a house for the player; without one play goes on homeless, not broken.
        const auto world = worldManager.data ? worldManager.data : CurrentWorld::Get();
        engine::Debug::LogErrorFormat("[GameplayManager] world '{}' has no empty house for the player",
                                      world ? world->ID : engine::SceneManager::GetActiveSceneName());
    }
    StartCoroutine(IEInitBot(&worldManager));
    OnInitMap.Invoke(worldManager);
}

// Takes a reference rather than a plain pointer, because the world can vanish while the coroutine
// is suspended; the loop tests it again before each house.
engine::Routine GameplayManagerBrk_Qv::IEInitBot(engine::Ref<WorldManagerBrk_Qv> world) {
    const auto current = CurrentWorld::Get();
    const WorkerHouseBrk_Qv::DataList buyable =
        current ? current->CanBotHaveWorkers() : WorkerHouseBrk_Qv::DataList{};
    // Limited by both the free houses and the wanted bots: 5 empty houses and botHouseNumb 3 give
    // 3.
    const int count = world ? std::min(world->EmptyCount(), world->botHouseNumb) : 0;
    for (int i = 0; i < count && world; ++i) {
        engine::Ref<WorkerHouseBrk_Qv> house = world->GetEmptyHouse();
        if (!house) break;
        if (!world->botTemplate) {
            engine::Debug::LogWarningFormat(
                "[GameplayManager] world manager '{}' has no bot template; no bot houses", world->name());
            break;
        }
        co_await InitBotHouse(world, house, buyable);
        // Waits a frame between houses, which spreads the setup over time.
        co_await engine::EndOfFrame();
    }
    // Real time, so a changed time scale does not stretch or shorten this wait.
    co_await engine::WaitSecondsRealtime(0.5f);
    // Reached even when no bot house was made or the world went away, so nobody waits forever on a
    // missing template.
    IsInitialized = true;
}

// The parameters are held by value, so they live in the coroutine's frame and stay usable after
// each wait. The caller has already checked world, house and template, which is why they are used
// directly up to the first wait.
engine::Routine GameplayManagerBrk_Qv::InitBotHouse(engine::Ref<WorldManagerBrk_Qv> world,
                                                    engine::Ref<WorkerHouseBrk_Qv> house,
                                                    WorkerHouseBrk_Qv::DataList buyable) {
    engine::Ref<PlayerBotBrk_Qv> bot =
        foundation::PoolObjects::Ins().Spawn<PlayerBotBrk_Qv>(world->botTemplate, &world->transform());
    if (!bot) co_return;
    // A house without a StartPoint uses its own position, so the bot always has a place to start.
    const engine::Vector3 start =
        house->StartPoint ? house->StartPoint->position() : house->transform().position();
    bot->Init(start);
    bot->SetHouse(house.get());
    co_await engine::EndOfFrame();
    // The world may have been unloaded meanwhile; what is gone is not set up.
    if (!house || !bot) co_return;
    co_await house->IEInitBotHouse(*bot, std::move(buyable));
    // Tested again because setting up the house may have taken several frames.
    if (!house || !bot || !world) co_return;
    // House and bot get the same name from one random draw; without a name list both get an empty
    // one.
    const std::string botName =
        world->nameData ? foundation::ListExtension::RandomElement(world->nameData->Names) : std::string();
    house->SetName(botName);
    bot->SetName(botName);
}

// Each missing piece, be it the house, its StartPoint or the player, leaves the player where he
// is.
void GameplayManagerBrk_Qv::PutPlayerAtHome() {
    if (!PlayerHouse) {
        engine::Debug::LogWarning("[GameplayManager] no player house; the player stays where he is");
        return;
    }
    const engine::Transform* point = PlayerHouse->StartPoint.get();
    if (!point) {
        engine::Debug::LogWarningFormat("[GameplayManager] house '{}' has no StartPoint",
                                        PlayerHouse->name());
        return;
    }
    if (PlayerBrk_Qv* p = Player()) p->SetPosition(*point);
}

void GameplayManagerBrk_Qv::RefreshPosition() {
    const PlayerBrk_Qv* p = Player();
    // Refused while the player carries a worker, so a reset cannot serve as a quick way home with
    // one.
    if (p && p->WorkerCollector() && p->WorkerCollector()->CollectedWorker) {
        GameNotice::Show("cant reset position!");
        return;
    }
    PutPlayerAtHome();
}

// Unlike RefreshPosition, this does not look at what the player carries.
void GameplayManagerBrk_Qv::WaveKillPosition() { PutPlayerAtHome(); }

void GameplayManagerBrk_Qv::Revive() {
    if (PlayerBrk_Qv* p = Player()) p->Revive();
    // Only the lava world has a lava loop to restart.
    if (LavaManager_Qv* lava = LavaManager_Qv::Ins()) lava->RestartCycle();
}

// Puts the player back under this manager's transform, whatever parent he had.
void GameplayManagerBrk_Qv::ResetPlayerParent() {
    if (PlayerBrk_Qv* p = Player()) p->transform().SetParent(&transform(), true);
}

void GameplayManagerBrk_Qv::CheckShortcuts() const {
    using engine::Input;
    using engine::KeyCode;
    // These keys act for as long as they are held. With several digits down the last test wins, so
    // F with 1 and 3 ends at a scale of 5.
    if (Input::GetKey(KeyCode::F)) {
        if (Input::GetKey(KeyCode::Alpha1)) engine::Time::SetTimeScale(0.1f);
        if (Input::GetKey(KeyCode::Alpha2)) engine::Time::SetTimeScale(1.f);
        if (Input::GetKey(KeyCode::Alpha3)) engine::Time::SetTimeScale(5.f);
    }
    if (!Input::GetKey(KeyCode::C)) return;
    const auto world = CurrentWorld::Get();
    if (!world) return;
    using foundation::BigNumber;
    const struct {
        KeyCode key;
        BigNumber amount;
    } grants[] = {{KeyCode::Alpha1, BigNumber(1000.0)},
                  {KeyCode::Alpha2, BigNumber(100000.0)},
                  {KeyCode::Alpha3, BigNumber(10.0, 2)},
                  {KeyCode::Alpha4, BigNumber(100.0, 2)},
                  {KeyCode::Alpha5, BigNumber(100000.0, 10)}};
    for (const auto& grant : grants) {
        // Fires on the press alone, so holding C and a digit grants the amount once and not on
        // every frame.
        if (Input::GetKeyDown(grant.key)) world->Get(grant.amount, 2);
    }
}

}  // namespace game
