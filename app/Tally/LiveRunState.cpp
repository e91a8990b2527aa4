/*
 * Takes a snapshot of the live game through its singletons: Details() as nested JSON,
 * Whereabouts() as pairs of label and text. Nothing is held between calls, and the singletons are
 * tested on each one, so a game that is still starting gives zeros, empty lists, "-" or fewer
 * entries. PlayerHouse() serves both; the level, ownership and seat helpers feed the details, the
 * point and distance helpers the places.
 */
#include "app/Tally/LiveRunState.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/ShopDataBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

// Null while there is no gameplay manager or it has no house. The pointer is borrowed, so use it
// within the call and don't keep it.
const game::WorkerHouseBrk_Qv* PlayerHouse() {
    const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}

// The saved levels, 0 before the first one bought (the HUD shows one more).
json Levels(const game::DataManagerBrk_Qv& data) {
    // Strength belongs to the current world, so it reads 0 while none is loaded; the other levels
    // don't depend on the world.
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    return {{"strength", world && world->Strength ? world->Strength->Level() : 0},
            {"speed", data.Speed()},
            {"jump_world", {{"jump", data.JumpWq()}, {"speed", data.SpeedWq()}}},
            {"roller_world",
             {{"speed", game::ReadSavedLevel("stats_level_speed")},
              {"jump", game::ReadSavedLevel("stats_level_jump")}}}};
}

// Fits a list whose Datas hold pointers to things with IsOwned(). A null list or a null entry adds
// nothing.
template <typename List>
int OwnedCount(const List* list) {
    int owned = 0;
    if (list) {
        for (const auto& item : list->Datas) owned += item && item->IsOwned() ? 1 : 0;
    }
    return owned;
}

// The filter narrows the owned pets, so the equipped list is always a part of the owned one.
json OwnedPets(const game::ListPetDataVzd_Qv* pets, bool equippedOnly) {
    json out = json::array();
    if (pets) {
        for (const auto& pet : pets->Datas) {
            if (pet && pet->IsOwned() && (!equippedOnly || pet->IsUsing())) out.push_back(pet->ID);
        }
    }
    return out;
}

json OwnedSkins(const game::ListShopDataBrk_Qv* skins) {
    json out = json::array();
    if (skins) {
        for (const auto& skin : skins->Datas) {
            if (skin && skin->IsOwned()) out.push_back(skin->ID);
        }
    }
    return out;
}

json House(const game::WorkerHouseBrk_Qv* house) {
    json seats = json::array();
    // Without a house the record keeps its shape, so a reader finds both keys.
    if (!house) return {{"slots", 0}, {"seats", seats}};
    for (const game::WorkerSlotBrk_Qv* slot : house->GetUsingSlots()) {
        const game::WorkerBrk_Qv* worker = slot->Worker_Qv();
        const auto& data = worker ? worker->Data : nullptr;
        // A slot whose worker or worker data is missing gets no seat, so there can be fewer seats
        // than slots in use.
        if (!data) continue;
        // Without a saver the slot goes by its object's name and the worker's level reads 0.
        const game::WorkerSlotSaverBrk_Qv* saver = slot->saver.get();
        seats.push_back(
            {{"slot", saver ? saver->ID : slot->gameObject().name()},
             {"worker", data->ID},
             {"name", data->Name},
             {"rarity", std::string(game::ToString(data->Rarity))},
             {"level", saver ? saver->CurrentLevel() : 0},
             {"pile", slot->moneyProducer ? slot->moneyProducer->CurrentValue().ToString() : "0"}});
    }
    // "slots" counts the slots of the house, taken or not: eight slots with two workers give 8 and
    // two seats.
    return {{"slots", house->slots.size()}, {"seats", seats}};
}

std::string Point(const engine::Vector3& p) { return fmt::format("({:.1f},{:.1f},{:.1f})", p.x, p.y, p.z); }

// Distance over the ground, with height left out: (0,5,0) and (3,0,4) are 5 apart.
float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

const game::WorkerBrk_Qv* NearestFieldWorker(const engine::Vector3& at) {
    const game::WorkerGeneratorBrk_Qv* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return nullptr;
    const game::WorkerBrk_Qv* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& worker : generator->workers) {
        // The same rule as OnField() in the run tally; keep the two in step, or the nearest worker
        // and the field count will disagree.
        if (!worker || worker->BeCollected || !worker->gameObject().activeInHierarchy()) continue;
        const float d = Flat(worker->transform().position(), at);
        // The strict comparison keeps the first of two equally near workers. With no candidate the
        // result stays null.
        if (d < best) {
            best = d;
            nearest = worker.get();
        }
    }
    return nearest;
}

}  // namespace

json LiveRunState::Details() {
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    // Levels and ownership mean nothing before the data is loaded. The empty object makes the
    // tally's summary add no detail keys, instead of zeros that look real.
    if (!data || !data->IsLoaded) return json::object();
    const game::ListShopDataBrk_Qv* skins = data->ShopSkins.get();
    return {
        {"levels", Levels(*data)},
        {"owned",
         {{"rebirths", OwnedCount(data->Rebirth.get())},
          {"pets", OwnedPets(data->Pets.get(), false)},
          {"skins", OwnedSkins(skins)}}},
        {"equipped", {{"pets", OwnedPets(data->Pets.get(), true)}, {"skin", skins ? skins->UsingID() : ""}}},
        {"house", House(PlayerHouse())}};
}

RunTally::Labels LiveRunState::Whereabouts() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    // Without a player the other labels are absent, not "-", since the nearest worker is measured
    // from him.
    if (!player) return {{"player", "-"}};
    const engine::Vector3 at = player->transform().position();
    RunTally::Labels out = {{"player", Point(at)}};
    const game::WorkerHouseBrk_Qv* house = PlayerHouse();
    out.emplace_back("door", house && house->StartPoint ? Point(house->StartPoint->position()) : "-");
    out.emplace_back("deposit", house && house->StealPoint ? Point(house->StealPoint->position()) : "-");
    // "worker_at" and "worker_distance" exist only when a worker was found; otherwise
    // "nearest_worker" alone reads "-".
    if (const game::WorkerBrk_Qv* worker = NearestFieldWorker(at)) {
        const engine::Vector3 where = worker->transform().position();
        out.emplace_back("nearest_worker", worker->Data ? worker->Data->ID : worker->gameObject().name());
        out.emplace_back("worker_at", Point(where));
        out.emplace_back("worker_distance", fmt::format("{:.1f}", Flat(where, at)));
    } else {
        out.emplace_back("nearest_worker", "-");
    }
    const game::WorkerCollectorBrk_Qv* collector = player->WorkerCollector();
    out.emplace_back("carrying",
                     collector && collector->CollectedWorker ? collector->CollectedWorker->DataID() : "-");
    // "Move" is read against the camera's view: its y is this way on the ground, its x a right angle
    // clockwise.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 f = camera->transform().forward();
        const float length = std::hypot(f.x, f.z);
        // A camera looking straight down has no direction on the ground, and dividing by a length
        // near zero would give nonsense, so "view" is left out. Otherwise the flat part is scaled
        // to length 1: a forward of (0.3,-0.87,0.4) has a flat length of 0.5 and prints
        // (0.60,0.80).
        if (length > 1e-3f)
            out.emplace_back("view", fmt::format("({:.2f},{:.2f})", f.x / length, f.z / length));
    }
    return out;
}

}  // namespace app
