#include <fmt/format.h>

#include "content/Builders/BonusMoney.h"
#include "content/Builders/Boosters.h"
#include "content/Builders/CameraRig.h"
#include "content/Builders/QualityLooks.h"
#include "content/Builders/SnapshotStudio.h"
#include "content/Builders/WorldButtonTally.h"
#include "content/Builders/WorldGuides.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "content/Scenes/BoosterTally.h"
#include "content/Scenes/DayNightTally.h"
#include "content/Scenes/DisasterTally.h"
#include "content/Scenes/FieldTally.h"
#include "content/Scenes/HouseTally.h"
#include "content/Scenes/LavaTally.h"
#include "content/Scenes/ModesTally.h"
#include "content/Scenes/PetTally.h"
#include "content/Scenes/RebirthTally.h"
#include "content/Scenes/Scenes.h"
#include "content/Scenes/ShopTally.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Prefab.h"
#include "engine/services/Analytics.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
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

size_t SentEvents() {
    if (!Runtime::HasCurrent()) return 0;
    const Analytics* analytics = Runtime::Current().FindService<Analytics>();
    return analytics ? analytics->SentEvents().size() : 0;
}

// The keeper's strikes that reached the player: each one is logged as "boss_attack_player".
size_t KeeperStrikes() {
    if (!Runtime::HasCurrent()) return 0;
    const Analytics* analytics = Runtime::Current().FindService<Analytics>();
    if (!analytics) return 0;
    size_t count = 0;
    for (const auto& event : analytics->SentEvents()) count += event.name == "boss_attack_player" ? 1 : 0;
    return count;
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

// The world the run plays: the loader's once it holds one, else the saved selection.
std::shared_ptr<game::WorldDataBrk_Qv> PlayedWorld(const game::DataManagerBrk_Qv& data) {
    if (auto world = game::WorldLoaderBrk_Qv::CurrentWorld()) return world;
    return data.Worlds ? data.Worlds->GetCurrentWorldOrDefault() : nullptr;
}

// The world whose scene is in: "-" before the first load completes and while a world changes.
std::string LoadedWorld() {
    const game::WorldLoaderBrk_Qv* loader = game::WorldLoaderBrk_Qv::Ins();
    if (!loader || !loader->IsInitialized || loader->IsLoading() || !loader->currentWorld) return "-";
    return loader->currentWorld->Name;
}

// The player lives for the whole run; the world loader parks it while a world changes.
GameObject* BuildPlayer() {
    GameObject* player = Instantiate(Prefab::Find(kPlayerPrefab));
    if (player) DontDestroyOnLoad(*player);
    return player;
}

// Workers the bots took out of the player's house since this launch's boot.
int botSteals = 0;
Subscription onBotSteal;

void CountBotSteals() {
    botSteals = 0;
    onBotSteal = game::PlayerBotBrk_Qv::OnStealFromPlayer.Subscribe(
        [](game::PlayerBotBrk_Qv&, game::WorkerBrk_Qv&) { ++botSteals; });
}

void BuildBootScene() {
    CountBotSteals();
    BuildServices();
    BuildManagers();
    BuildCameraRig(BuildPlayer());
    ResetFlightsFlown();
    BuildWorldButtonTally();
    StartHouseTally();
    StartBoosterTally();
    StartModesTally();
    StartPetTally();
    StartLavaTally();
    StartRebirthTally();
    StartDayNightTally();
    StartDisasterTally();
    BuildSnapshotStudio();
    StartShopTally();
}
}  // namespace

void RegisterBootScene() { RegisterScene("Boot", BuildBootScene); }

std::vector<std::pair<std::string, std::string>> DescribeBootScene(const RunTally& tally) {
    std::vector<std::pair<std::string, std::string>> out;
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    const bool loaded = data && data->IsLoaded;
    const auto world = loaded ? PlayedWorld(*data) : nullptr;
    out.emplace_back("data", loaded ? "loaded" : "loading");
    out.emplace_back("world", world ? world->Name : "-");
    out.emplace_back("mode", world ? std::string(game::ToString(world->CurrentMode())) : "-");
    out.emplace_back("money", world ? world->Money().ToString() : "-");
    out.emplace_back("play_time",
                     fmt::format("{:.1f}", game::GameplayTime_Qv::PlayTime() - tally.playTimeAtStart));
    out.emplace_back("walked", fmt::format("{:.1f}", tally.walkedMetres));
    out.emplace_back("events", std::to_string(SentEvents()));
    out.emplace_back("keeper_strikes", std::to_string(KeeperStrikes()));
    out.emplace_back("bot_steals", std::to_string(botSteals));
    out.emplace_back("loaded", LoadedWorld());
    DescribeField(out);
    DescribeHouseTally(out);
    out.emplace_back("camera", CameraFollowName());
    out.emplace_back("flights", std::to_string(FlightsFlown()));
    DescribeWorldButtons(out);
    DescribeLavaTally(out);
    DescribeRebirthTally(out);
    DescribeBoosterTally(out);
    DescribeDisasters(out);
    DescribeDayNight(out);
    DescribeModesTally(out);
    DescribePetTally(out);
    DescribeShopTally(out);
    return out;
}

}  // namespace content
