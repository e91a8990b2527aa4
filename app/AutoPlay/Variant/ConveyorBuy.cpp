/*
 * Picks one worker from the conveyor, follows it and taps its buy button once that shows. Act
 * holds on to its target from call to call and asks Choose for another only when the old one can
 * no longer be bought. Workers the route gave up on go into passedOver with an end time, which
 * Choose reads to leave them out.
 */
#include "app/AutoPlay/Variant/ConveyorBuy.h"

#include "app/AutoPlay/Reading.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace app::variant {
namespace {
constexpr double kTapAgainSeconds = 0.5;  // a tap the game did not take is tried again
constexpr float kReach = 0.5f;            // standing on the worker: its button's area holds him

constexpr double kPassOverSeconds = 50.0;  // longer than a ride: that worker is gone by then

// An entry counts only until its time: given up at 100 seconds, a worker is skipped until 150 and
// may be chosen again from then on. Old entries may stay in the map, since the clock makes them
// void.
bool PassedOver(const std::map<int, double>& passedOver, int id) {
    const auto it = passedOver.find(id);
    return it != passedOver.end() && Pilot::Now() < it->second;
}

// A price equal to the money is still payable. Act uses the same test to decide whether its target
// is kept, so a change here alters both the choice and when it is dropped.
bool Buyable(const ::variant::Worker_Qv& worker, const foundation::BigNumber& money) {
    return !worker.isBought && worker.Data && worker.Data->Price <= money &&
           worker.gameObject().activeInHierarchy();
}
}  // namespace

::variant::Worker_Qv* ConveyorBuy::Choose(const engine::Vector3& at,
                                          const std::map<int, double>& passedOver) {
    const auto world = ::variant::WorldLoader_Qv::CurrentWorld();
    const ::variant::WorkerGenerator_Qv* generator = ::variant::WorkerGenerator_Qv::Ins();
    if (!world || !generator) return nullptr;
    const foundation::BigNumber money = world->Money();
    ::variant::Worker_Qv* best = nullptr;
    for (const auto& ref : generator->workers) {
        ::variant::Worker_Qv* worker = ref.get();
        if (!worker || !Buyable(*worker, money) || PassedOver(passedOver, worker->GetInstanceID())) continue;
        // Equal prices are found with less-than alone: neither is below the other. Among prices of
        // 50, 80 and 80, with the last two 6 and 3 metres away, the 80 at 3 metres wins.
        if (!best || best->Data->Price < worker->Data->Price ||
            (!(worker->Data->Price < best->Data->Price) &&
             Flat(at, worker->transform().position()) < Flat(at, best->transform().position())))
            best = worker;
    }
    return best;
}

bool ConveyorBuy::Act(Pilot& pilot) {
    const ::variant::WorkerHouse_Qv* house = PlayerHouse();
    // CanPlay also makes sure there is a player, which the unchecked ThePlayer() below relies on.
    if (!CanPlay(pilot) || !house || !house->HasAvailableSlot()) {
        target.reset();
        return false;
    }
    const engine::Vector3 at = ThePlayer()->transform().position();
    const auto world = ::variant::WorldLoader_Qv::CurrentWorld();
    // A target that can still be bought is kept even if a dearer worker comes along, so he does
    // not turn back and forth between them.
    if (!target || !world || !Buyable(*target, world->Money())) {
        target = Choose(at, passedOver);
        route.Reset();
    }
    if (!target) return false;
    const ::variant::FollowTransformButton_Qv* shown =
        target->buyButton ? target->buyButton->Shown() : nullptr;
    if (shown && shown->HasStarted() && shown->button) {
        if (Due(lastTapAt, kTapAgainSeconds)) {
            pilot.TapWorldButton(*shown->button);
            lastTapAt = Pilot::Now();
        }
        // Keep pace with the belt until the tap is taken.
        route.Walk(pilot, at, target->transform().position(), 0.f);
        return true;
    }
    // A false from Walk may just mean he has arrived; then the target stays and he waits for its
    // button. Only giving up passes the worker over, and the next call chooses another.
    if (!route.Walk(pilot, at, target->transform().position(), kReach) && route.GaveUp()) {
        passedOver[target->GetInstanceID()] = Pilot::Now() + kPassOverSeconds;
        target.reset();
        route.Reset();
        pilot.Halt();
    }
    return true;
}

}  // namespace app::variant
