/*
 * Counts what happens during a run by listening to the game's static events, and reads the rest
 * from the live game when asked. The constructor notes the starting values and subscribes through
 * the Count methods; the callbacks capture `this`, so the object must stay where it is while the
 * subscriptions live. Readings() puts counters and live values in one ordered list, from which
 * Describe() makes text and Summary() makes the two JSON groups. AfterFrame() feeds the odometer
 * behind "walked", so it has to be called as frames pass.
 */
#include "app/Tally/LiveRunTally.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Tally/LiveRunState.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World/CutSceneReview_Qv.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/GameplayTime_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/ShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Roller/StatsData.h"
#include "game/Wave/DisasterGenerator_Qv.h"
#include "game/Wave/TornadoKill_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace app {
namespace {

// The saved levels the jump and roller worlds' upgrade windows raise.
constexpr const char* kStatLevelPrefix = "stats_level_";
// These name both the saved level and its entry in `levels`, so the starting value and a later
// change meet under the same key.
constexpr const char* kJumpWqKey = "jump_values_wq";
constexpr const char* kSpeedWqKey = "speed_values_wq";
// The lava world's speed level, as the data manager saves it.
constexpr const char* kSpeedKey = "speed_values";

// The world the run plays: the loader's once it holds one, else the saved selection.
std::shared_ptr<game::WorldDataBrk_Qv> PlayedWorld(const game::DataManagerBrk_Qv& data) {
    // Null when neither source has a world; Readings() then prints "-" for world, mode and money.
    if (auto world = game::WorldLoaderBrk_Qv::CurrentWorld()) return world;
    return data.Worlds ? data.Worlds->GetCurrentWorldOrDefault() : nullptr;
}

// The world whose scene is in: "-" before the first load completes and while a world changes.
std::string LoadedWorld() {
    const game::WorldLoaderBrk_Qv* loader = game::WorldLoaderBrk_Qv::Ins();
    if (!loader || !loader->IsInitialized || loader->IsLoading() || !loader->currentWorld) return "-";
    return loader->currentWorld->Name;
}

// Names the object the current camera follows, or "-" when there is no rig, no current camera or
// nothing to follow.
std::string CameraSubject() {
    const auto* rig = game::VirtualCameraControllerBrk_Qv::Ins();
    if (!rig || !rig->currentCamera || !rig->currentCamera->follow) return "-";
    return rig->currentCamera->follow->gameObject().name();
}

// The one rule for a worker being on the field, used by the field count and by the search for
// event workers. Collected and inactive workers are both out.
bool OnField(const game::WorkerBrk_Qv& worker) {
    return !worker.BeCollected && worker.gameObject().activeInHierarchy();
}

size_t WorkersOnField() {
    const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return 0;
    return static_cast<size_t>(std::count_if(generator->workers.begin(), generator->workers.end(),
                                             [](const auto& w) { return w && OnField(*w); }));
}

size_t Seated() {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    return home ? home->GetUsingSlots().size() : 0;
}

// The lock event hands over a locker without saying whose it is, so the player's is recognised by
// its address.
bool IsPlayersLocker(const game::HouseLockerBrk_Qv& locker) {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    return gameplay && gameplay->PlayerHouse && gameplay->PlayerHouse->locker.get() == &locker;
}

// A tornado is known by a component on its model. A wave without a graphic or a model therefore
// counts as a plain wave.
bool IsTornado(const game::Wave_Qv& wave) {
    const game::WaveGraphic_Qv* graphic = wave.graphic.get();
    return graphic && graphic->Model && graphic->Model->GetComponent<game::TornadoKill_Qv>();
}

// The popup pays while it is still open, so money that arrives then is its claim.
bool GetMoneyOpen() {
    const auto* popup = engine::FindObjectOfType<game::GetMoneyGUIBrk_Qv>();
    return popup && popup->gameObject().activeInHierarchy();
}

// Counts the days claimed so far, not those of this run: Readings() subtracts the count taken at
// the start. A calendar that can't be loaded counts as 0.
int ClaimedDays() {
    const auto calendar = engine::Resources::Load<game::ListDailyData_Qv>(content::kDailyCalendarPath);
    if (!calendar) return 0;
    int claimed = 0;
    for (const auto& day : calendar->Datas) claimed += day && day->IsClaimed() ? 1 : 0;
    return claimed;
}

}  // namespace

LiveRunTally::LiveRunTally() : playTimeAtStart(game::GameplayTime_Qv::PlayTime()) {
    CountField();
    CountHouse();
    CountWorlds();
    CountLava();
    CountDisasters();
    CountDayNight();
    CountUpgrades();
    CountShops();
}

void LiveRunTally::CountField() {
    subscriptions.push_back(
        game::PlayerBrk_Qv::OnCollectWorker.Subscribe([this](game::CollectableWorker&) { ++picked; }));
    // The event carries no argument, so each knock-up of the player counts, whatever caused it.
    subscriptions.push_back(game::PlayerBrk_Qv::OnKnockUp.Subscribe([this] { ++keeperStrikes; }));
    subscriptions.push_back(game::PlayerBotBrk_Qv::OnStealFromPlayer.Subscribe(
        [this](game::PlayerBotBrk_Qv&, game::WorkerBrk_Qv&) { ++botSteals; }));
}

void LiveRunTally::CountHouse() {
    subscriptions.push_back(game::MoneyProducerBrk_Qv::OnCollect.Subscribe([this] { ++collected; }));
    subscriptions.push_back(
        game::HouseLockerBrk_Qv::OnChangeLock.Subscribe([this](game::HouseLockerBrk_Qv& locker, bool locked) {
            // Unlocking and the lockers of other houses are left out.
            if (locked && IsPlayersLocker(locker)) ++houseLocks;
        }));
    // One per event, whatever level it carries, unlike `speedBought`, which adds the levels
    // gained.
    subscriptions.push_back(
        game::StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int) { ++strengthBought; }));
    subscriptions.push_back(game::RebirthData_Qv::OnClaimed.Subscribe([this] { ++rebirths; }));
    subscriptions.push_back(game::BoosterManagerBrk_Qv::OnUseBooster.Subscribe(
        [this](game::BoosterBrk_Qv&, float) { ++boostersUsed; }));
}

void LiveRunTally::CountWorlds() {
    subscriptions.push_back(game::CutSceneReview_Qv::OnFlown.Subscribe([this] { ++flights; }));
    subscriptions.push_back(game::WorldLoaderBrk_Qv::OnLoadWorldComplete.Subscribe(
        [this](const game::WorldLoaderBrk_Qv::WorldPtr& world) {
            if (!world) return;
            // The first load only sets `lastWorld`, and loading the same world again is no change:
            // loads of A, A, B, A count two.
            if (!lastWorld.empty() && world->ID != lastWorld) ++worldChanges;
            lastWorld = world->ID;
        }));
}

void LiveRunTally::CountLava() {
    // Read before subscribing, so that the first change is measured against the level the run
    // began with.
    lastSpeed = game::ReadSavedLevel(kSpeedKey);
    subscriptions.push_back(
        game::LavaManager_Qv::OnLavaStart.Subscribe([this](game::LavaLevel) { ++lavaRises; }));
    subscriptions.push_back(game::PlayerBrk_Qv::OnKilled.Subscribe([this] { ++deaths; }));
    subscriptions.push_back(game::PlayerBrk_Qv::OnRevive.Subscribe([this] { ++revives; }));
    subscriptions.push_back(game::DataManagerBrk_Qv::OnChangeSpeed.Subscribe([this] {
        // The event brings no level, so the new one is read back from the store, which must
        // already hold it.
        const int now = game::ReadSavedLevel(kSpeedKey);
        // Adds the size of the rise, so going from 3 to 5 adds 2. A drop adds nothing but becomes
        // the new base: after a fall to 0, reaching 1 adds 1.
        if (now > lastSpeed) speedBought += now - lastSpeed;
        lastSpeed = now;
    }));
}

void LiveRunTally::CountDisasters() {
    subscriptions.push_back(
        game::DisasterGenerator_Qv::OnSpawnDisaster.Subscribe([this](game::Wave_Qv& wave) {
            if (IsTornado(wave)) {
                ++tornadoes;
            } else {
                ++waves;
            }
        }));
    subscriptions.push_back(
        game::WorldDataBrk_Qv::OnGetMoney.Subscribe([this](const foundation::BigNumber&, int) {
            if (GetMoneyOpen()) ++bonusClaims;
        }));
}

void LiveRunTally::CountDayNight() {
    subscriptions.push_back(game::DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) {
        if (!isDay) ++nights;
    }));
    // Event workers are found by looking again at each update of the cycle clock, and the time it
    // passes isn't needed.
    subscriptions.push_back(
        game::DayTimeManager_Qv::OnUpdateCycleTime.Subscribe([this](float) { LookForEventWorkers(); }));
}

// Counts a worker of the current night event once for each appearance. `nightWorkers` remembers,
// by instance ID, the data each was counted with; those pointers are only compared, never
// followed.
void LiveRunTally::LookForEventWorkers() {
    const game::DayTimeManager_Qv* dayTime = game::DayTimeManager_Qv::Ins();
    const game::WorkerGeneratorBrk_Qv* generator = game::WorkerGeneratorBrk_Qv::Ins();
    // By day, or without an event, the remembered workers are left as they are. One still on the
    // field the next night with the same data isn't counted twice.
    if (!dayTime || !generator || dayTime->IsDay() || !dayTime->CurrentEvent) return;
    const game::WorkerQualityLava quality = dayTime->CurrentEvent->WorkerType;
    for (const auto& worker : generator->workers) {
        if (!worker) continue;
        const int id = worker->gameObject().GetInstanceID();
        if (!OnField(*worker) || !worker->Data || worker->Data->Quality != quality) {
            // Forgetting a worker that left the field or no longer fits lets the same object count
            // anew when it comes back.
            nightWorkers.erase(id);
            continue;
        }
        // try_emplace leaves an existing entry untouched, so `added` marks a first sighting.
        // Object 7 with data A counts 1, the next update adds nothing, and a change to data B
        // counts 2; the data is compared because an object can be given another worker's.
        auto [it, added] = nightWorkers.try_emplace(id, worker->Data.get());
        if (added || it->second != worker->Data.get()) {
            it->second = worker->Data.get();
            ++nightEvents;
        }
    }
}

void LiveRunTally::CountUpgrades() {
    // Levels are seen after their write: what they rose from is what the store held at the start.
    for (const char* id : {"speed", "jump"}) {
        // Must be built just as the callback below builds it, prefix and then id, or a change
        // won't find its starting level.
        const std::string key = std::string(kStatLevelPrefix) + id;
        levels[key] = game::ReadSavedLevel(key);
    }
    for (const char* key : {kJumpWqKey, kSpeedWqKey}) levels[key] = game::ReadSavedLevel(key);
    // This event carries the id and the new level. The two after it carry nothing, so their level
    // is asked of the data manager, and skipped if there is none.
    subscriptions.push_back(game::StatsData::OnChangeLevel.Subscribe(
        [this](const std::string& id, int level) { RaiseLevel(kStatLevelPrefix + id, level); }));
    subscriptions.push_back(game::DataManagerBrk_Qv::OnChangeJumpWq.Subscribe([this] {
        if (const auto* data = game::DataManagerBrk_Qv::Ins()) RaiseLevel(kJumpWqKey, data->JumpWq());
    }));
    subscriptions.push_back(game::DataManagerBrk_Qv::OnChangeSpeedWq.Subscribe([this] {
        if (const auto* data = game::DataManagerBrk_Qv::Ins()) RaiseLevel(kSpeedWqKey, data->SpeedWq());
    }));
}

// Counts one upgrade for each event that ends higher than the last known level, however far it
// rose: 2 to 5 is one.
void LiveRunTally::RaiseLevel(const std::string& key, int level) {
    const auto it = levels.find(key);
    // A key without a starting entry is compared with the store as it stands now, which is after
    // the write. Give a new stat its entry in CountUpgrades(), so that its first rise is measured
    // from the level before it.
    const int before = it != levels.end() ? it->second : game::ReadSavedLevel(key);
    if (level > before) ++upgradesBought;
    // Stored after a drop as well, so levels of 4, 0 and 1 in turn count one upgrade.
    levels[key] = level;
}

void LiveRunTally::CountShops() {
    // Taken once at the start; "daily_claimed" is the growth since then, so 5 here and 6 later
    // read as 1.
    claimedDaysAtStart = ClaimedDays();
    subscriptions.push_back(foundation::LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) {
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        // The event comes from locked features in general, so only an id found in the pet list
        // counts.
        if (data && data->Pets && data->Pets->Has(id)) ++petsOwned;
    }));
    subscriptions.push_back(
        game::PetDataVzd_Qv::OnChangeUsing.Subscribe([this](const std::string&, bool isUsing) {
            // Taking a pet off is ignored; putting the same one on again counts again.
            if (isUsing) ++petsEquipped;
        }));
    subscriptions.push_back(game::ShopDataBrk_Qv::OnOwnShopItem.Subscribe([this](game::ShopDataBrk_Qv& item) {
        // The cast gives null for any other kind of shop item, so only skins are counted.
        if (dynamic_cast<game::SkinDataBrk_Qv*>(&item)) ++skinsBought;
    }));
}

void LiveRunTally::AfterFrame() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    // The step is made without a player too, with an empty position, so the odometer is told of
    // the gap.
    odometer.Step(player ? std::optional(player->transform().position()) : std::nullopt);
}

// The JSON type of `value` decides how Describe() prints it, and `state` decides which group
// Summary() puts it in.
struct LiveRunTally::Reading {
    std::string label;
    nlohmann::ordered_json value;  // a text, a whole count, or a measure printed with one decimal
    bool state = false;
};

// The order of the calls below is the order of the printed labels and of the keys in the file.
std::vector<LiveRunTally::Reading> LiveRunTally::Readings() const {
    std::vector<Reading> out;
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    const bool loaded = data && data->IsLoaded;
    // The world is looked up only once the data is loaded.
    const auto world = loaded ? PlayedWorld(*data) : nullptr;
    const auto state = [&out](const char* label, nlohmann::ordered_json value) {
        out.push_back({label, std::move(value), true});
    };
    // The auto parameter keeps an int or a size_t a whole number in JSON; taken as a double, 3
    // would print as "3.0".
    const auto count = [&out](const char* label, auto value) { out.push_back({label, value, false}); };
    // Measures keep the one decimal the lines print, so the file and the lines agree.
    const auto measure = [&out](const char* label, double value) {
        // 12.34 becomes 123.4, rounds to 123 and is kept as 12.3.
        out.push_back({label, std::round(value * 10.0) / 10.0, false});
    };
    state("data", loaded ? "loaded" : "loading");
    state("world", world ? world->Name : "-");
    state("mode", world ? std::string(game::ToString(world->CurrentMode())) : "-");
    state("money", world ? world->Money().ToString() : "-");
    measure("play_time", game::GameplayTime_Qv::PlayTime() - playTimeAtStart);
    measure("walked", odometer.Metres());
    count("events", SentEvents());
    count("keeper_strikes", keeperStrikes);
    count("bot_steals", botSteals);
    state("loaded", LoadedWorld());
    count("picked", picked);
    // Workers on the field and in seats can go down as well as up, so they belong to the state and
    // not to the counters.
    state("field", WorkersOnField());
    state("seated", Seated());
    count("collected", collected);
    state("camera", CameraSubject());
    count("flights", flights);
    count("house_locks", houseLocks);
    count("strength_bought", strengthBought);
    count("lava_rises", lavaRises);
    count("deaths", deaths);
    count("revives", revives);
    count("speed_bought", speedBought);
    count("rebirths", rebirths);
    count("boosters_used", boostersUsed);
    count("waves", waves);
    count("tornadoes", tornadoes);
    count("bonus_claims", bonusClaims);
    count("nights", nights);
    count("night_events", nightEvents);
    count("upgrades_bought", upgradesBought);
    count("pets_owned", petsOwned);
    count("pets_equipped", petsEquipped);
    count("daily_claimed", ClaimedDays() - claimedDaysAtStart);
    count("skins_bought", skinsBought);
    count("world_changes", worldChanges);
    return out;
}

RunTally::Labels LiveRunTally::Describe() const {
    Labels out;
    for (const Reading& r : Readings()) {
        // get() yields the bare text, where dump() would add quotes. A measure of 3 prints as
        // "3.0", a count of 3 as "3".
        if (r.value.is_string()) {
            out.emplace_back(r.label, r.value.get<std::string>());
        } else if (r.value.is_number_float()) {
            out.emplace_back(r.label, fmt::format("{:.1f}", r.value.get<double>()));
        } else {
            out.emplace_back(r.label, r.value.dump());
        }
    }
    return out;
}

nlohmann::ordered_json LiveRunTally::Summary() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    nlohmann::ordered_json counters = nlohmann::ordered_json::object();
    // The list is a temporary that lives until the loop ends, so its values can be moved out. The
    // conditional picks one of the two objects by reference, and the label becomes the key.
    for (Reading& r : Readings()) (r.state ? state : counters)[r.label] = std::move(r.value);
    const nlohmann::ordered_json details = LiveRunState::Details();
    // Details follow the plain values and would replace one of the same name, so a new label must
    // not reuse a key of Details(), such as "levels" or "house".
    for (const auto& [key, value] : details.items()) state[key] = value;
    return {{"state", std::move(state)}, {"counters", std::move(counters)}};
}

RunTally::Labels LiveRunTally::Whereabouts() const { return LiveRunState::Whereabouts(); }

}  // namespace app
