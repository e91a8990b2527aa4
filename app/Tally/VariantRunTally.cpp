/*
 * Counts what happens in a run by listening to the game's events and reads the rest from the live
 * managers when asked. The constructor subscribes one small handler per event, each raising a
 * counter, and the subscriptions are kept in the object because the handlers hold a pointer to it.
 * The player's deaths and walk need the player himself, so they are picked up frame by frame
 * instead. Describe() then joins the counters with the world, the money, the house and the clock
 * as they stand at that moment.
 */
#include "app/Tally/VariantRunTally.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/ButtonTutorial_Qv.h"
#include "variant/Scripts/GUI/ClickButtonTutorial_Qv.h"
#include "variant/Scripts/GUI/MovingTutorial_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/BuyTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"
#include "variant/Scripts/InGame/Map/CollectMoneyTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/GetBoosterPoint_Qv.h"
#include "variant/Scripts/InGame/Map/GetPoint_Qv.h"
#include "variant/Scripts/InGame/Map/GetSkinPoint_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/LockBaseTutorials_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace app {
namespace {

// The world the run plays: the loader's once a load has begun, else the saved selection.
std::shared_ptr<variant::WorldData_Qv> PlayedWorld() {
    if (auto world = variant::WorldLoader_Qv::CurrentWorld()) return world;
    // The saved selection can be read only once the data manager exists, has loaded and holds its
    // world list. Until then there is no world, and callers must accept null.
    const variant::DataManager_Qv* data = variant::DataManager_Qv::Ins();
    if (!data || !data->IsLoaded || !data->Worlds) return nullptr;
    return data->Worlds->GetCurrentWorld();
}

// Null until the gameplay manager exists and has its player, which is the case in the first
// moments of a boot.
const variant::Player_Qv* ThePlayer() {
    const variant::GameplayManager_Qv* gameplay = variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

// The manager's own clock, not the saved total: a restart wipes the store, not the run.
float PlayTime() {
    const variant::GameplayManager_Qv* gameplay = variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->playTime : 0.f;
}

}  // namespace

VariantRunTally::VariantRunTally() {
    CountConveyor();
    CountHouse();
    CountTutorials();
    CountBoostersAndPickups();
    CountSkins();
    CountCoins();
    CountTimeOfDay();
    CountBots();
}

void VariantRunTally::CountBots() {
    using variant::PlayerBot_Qv;
    subscriptions.push_back(PlayerBot_Qv::OnBuyWorker.Subscribe(
        [this](PlayerBot_Qv&, const variant::WorkerData_Qv&) { ++botBuys; }));
    subscriptions.push_back(PlayerBot_Qv::OnStealWorker.Subscribe(
        [this](PlayerBot_Qv&, const variant::WorkerData_Qv&) { ++botSteals; }));
    // The worker is back in the slot it was carried off from: the player's, unless he was the thief.
    subscriptions.push_back(
        PlayerBot_Qv::OnDropWorker.Subscribe([this](PlayerBot_Qv&, variant::Worker_Qv& worker) {
            // A worker dropped without a slot, or back into a bot's slot, is not a win for the
            // player. The slot is tested first because it may be null.
            if (worker.CurrentSlot && worker.CurrentSlot->OwnByPlayer) ++stealsWon;
        }));
}

void VariantRunTally::CountConveyor() {
    subscriptions.push_back(
        variant::Worker_Qv::OnBoughtByPlayer.Subscribe([this](const variant::WorkerData_Qv&) { ++bought; }));
    subscriptions.push_back(
        variant::Worker_Qv::OnMissed.Subscribe([this](const variant::WorkerData_Qv&) { ++missed; }));
}

void VariantRunTally::CountHouse() {
    subscriptions.push_back(variant::MoneyProducer_Qv::OnPadCollected.Subscribe(
        [this](const foundation::BigNumber&) { ++collected; }));
    subscriptions.push_back(variant::WorkerSlot_Qv::OnPlayerSold.Subscribe(
        [this](const variant::WorkerData_Qv&, const foundation::BigNumber&) { ++sold; }));
    subscriptions.push_back(
        variant::WorkerSlot_Qv::OnEggHatched.Subscribe([this](const variant::WorkerData_Qv&) { ++eggs; }));
    subscriptions.push_back(
        variant::HouseLocker_Qv::OnPlayerLocked.Subscribe([this](variant::HouseLocker_Qv&) { ++locks; }));
}

void VariantRunTally::CountTutorials() {
    // The handler takes any arguments, so the same one fits all six events whatever they pass.
    // They share one counter: a finished moving hint and a finished buying guide make 2.
    const auto done = [this](auto&&...) { ++tutorialsDone; };
    subscriptions.push_back(variant::MovingTutorial_Qv::OnHidden.Subscribe(done));
    subscriptions.push_back(variant::ButtonTutorial_Qv::OnDone.Subscribe(done));
    subscriptions.push_back(variant::ClickButtonTutorial_Qv::OnClicked.Subscribe(done));
    subscriptions.push_back(variant::BuyTutorial_Qv::OnFinished.Subscribe(done));
    subscriptions.push_back(variant::CollectMoneyTutorial_Qv::OnCompleted.Subscribe(done));
    subscriptions.push_back(variant::LockBaseTutorials_Qv::OnCompleted.Subscribe(done));
}

// Workers in the player's house now, those still walking in included: they are his.
int VariantRunTally::Seated() const {
    // Read from the house at each call rather than kept as a counter, so the number can fall as
    // well as rise. It is 0 while there is no manager or no house.
    const variant::GameplayManager_Qv* gameplay = variant::GameplayManager_Qv::Ins();
    const variant::WorkerHouse_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    return house ? static_cast<int>(house->GetUsingSlots().size()) : 0;
}

void VariantRunTally::CountBoostersAndPickups() {
    // The event reports both states of a booster, and only running = true adds to the count. A
    // booster that starts and later stops therefore counts once, not twice.
    subscriptions.push_back(variant::BoosterManager_Qv::OnUpdateBoosterState.Subscribe(
        [this](variant::Booster_Qv&, bool running) { boostersUsed += running ? 1 : 0; }));
    // The three kinds of pickup point feed the same counter, so one booster, one skin and one
    // granted gift make 3.
    subscriptions.push_back(
        variant::GetBoosterPoint_Qv::OnTaken.Subscribe([this](variant::GetBoosterPoint_Qv&) { ++pickups; }));
    subscriptions.push_back(
        variant::GetSkinPoint_Qv::OnTaken.Subscribe([this](variant::GetSkinPoint_Qv&) { ++pickups; }));
    subscriptions.push_back(
        variant::GetPoint_Qv::OnGranted.Subscribe([this](variant::GetPoint_Qv&) { ++pickups; }));
}

void VariantRunTally::CountSkins() {
    subscriptions.push_back(variant::ShopData_Qv::OnOwnShopItem.Subscribe([this](variant::ShopData_Qv& item) {
        // The event covers every kind of shop item, so the cast picks out the skins and lets the
        // other kinds pass uncounted.
        if (dynamic_cast<variant::SkinData_Qv*>(&item)) ++skinsBought;
    }));
}

// The player is made by the boot scene and lives for the run; his deaths are his own event.
void VariantRunTally::WatchPlayer() {
    // OnDie belongs to one player object, so it cannot be subscribed in the constructor, before
    // that object exists. This runs every frame and returns early while there is no player or he
    // is already watched; without that check each frame would subscribe again. If a different
    // player appears, the assignment to onDie replaces the subscription to the old one.
    const variant::GameplayManager_Qv* gameplay = variant::GameplayManager_Qv::Ins();
    variant::Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    if (!player || player == watchedPlayer) return;
    watchedPlayer = player;
    onDie = player->OnDie.Subscribe([this](const std::string&, bool) { ++deaths; });
}

void VariantRunTally::CountCoins() {
    subscriptions.push_back(
        variant::CoinCollect_Qv::OnCollected.Subscribe([this](variant::CoinCollect_Qv&) { ++coins; }));
}

void VariantRunTally::CountTimeOfDay() {
    subscriptions.push_back(variant::WorldEventSetup_Qv::OnSwitchDayNight.Subscribe([this](bool isDay) {
        // The switch back to day passes true and is left out, so a full cycle of night and day
        // counts as one night.
        if (!isDay) ++nights;
    }));
    subscriptions.push_back(
        variant::WeatherManager_Qv::OnChangeWeather.Subscribe([this](int index) { CountWeather(index); }));
}

void VariantRunTally::CountWeather(int index) {
    // The manager that raised it is the current one: a world's manager is made with its scene.
    const variant::WeatherManager_Qv* manager = variant::WeatherManager_Qv::Ins();
    // The manager's instance ID stands for the world, with 0 when there is no manager. Suppose
    // manager 7 reports weathers 0, 2, 2 and then manager 9 reports 1: only the step from 0 to 2
    // counts, because the repeat has the same index and the last one comes from another manager.
    const Weather now{manager ? manager->GetInstanceID() : 0, index};
    if (weather && weather->world == now.world && weather->index != now.index) ++weatherChanges;
    // Stored whether or not it counted, so the next report is compared with the latest weather and
    // not with the last counted change.
    weather = now;
}

void VariantRunTally::AfterFrame() {
    // Looked up before anything else in the frame, so deaths are counted from the first frame that
    // ends with a player present.
    WatchPlayer();
    const variant::Player_Qv* player = ThePlayer();
    // Passing an empty position when there is no player ends the walk, so the gap between his last
    // place and his next one is not measured.
    odometer.Step(player ? std::optional(player->transform().position()) : std::nullopt);
}

// The order here is the order of the printed line. The labels also decide where a value lands in
// the summary: the base class's IsState() puts world, money and seated under state and the others
// under counters. A new label for a state of the moment must be known to IsState(), or it is filed
// as a counter.
RunTally::Labels VariantRunTally::Describe() const {
    Labels out;
    const auto world = PlayedWorld();
    const auto count = [&out](const char* label, auto value) {
        out.emplace_back(label, std::to_string(value));
    };
    // With no world yet, both values print as "-", which does not read as a number and so stays
    // text in the summary.
    out.emplace_back("world", world ? world->Name : "-");
    out.emplace_back("money", world ? world->Money().ToString() : "-");
    count("bought", bought);
    count("missed", missed);
    count("seated", Seated());
    count("collected", collected);
    count("sold", sold);
    count("eggs", eggs);
    count("locks", locks);
    count("bot_buys", botBuys);
    count("bot_steals", botSteals);
    count("steals_won", stealsWon);
    count("boosters_used", boostersUsed);
    count("pickups", pickups);
    count("skins_bought", skinsBought);
    count("deaths", deaths);
    count("revives", revives);
    count("coins", coins);
    count("tutorials_done", tutorialsDone);
    count("nights", nights);
    count("weather_changes", weatherChanges);
    // One decimal is kept here, and the summary is built from this same text: a clock at 63.27
    // seconds is 63.3 in both places. The distance below is rounded the same way, while the
    // odometer keeps its full value.
    out.emplace_back("play_time", fmt::format("{:.1f}", PlayTime()));
    out.emplace_back("walked", fmt::format("{:.1f}", odometer.Metres()));
    count("events", SentEvents());
    return out;
}

}  // namespace app
