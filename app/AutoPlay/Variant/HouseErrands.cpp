/*
 * Works out on each call the one errand the house needs now, then walks to it and taps a button or
 * steps on a pad. Next ranks the errands and keeps nothing itself; the clocks, the collecting
 * round and the route live in Act. The route carries on while the errand's kind and slot stay the
 * same, and starts over when either changes. An errand that is given up rests all of them for a
 * few seconds.
 */
#include "app/AutoPlay/Variant/HouseErrands.h"

#include "app/AutoPlay/Reading.h"
#include "app/AutoPlay/Variant/ConveyorBuy.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"
#include "variant/Scripts/GUI/RandomButton_Qv.h"
#include "variant/Scripts/GUI/TextButton_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"

namespace app::variant {
namespace {
using ::variant::WorkerSlot_Qv;

constexpr double kTapAgainSeconds = 0.5;
constexpr double kLockEverySeconds = 90.0;
constexpr double kRestSeconds = 5.0;  // after an errand it could not finish
constexpr float kOnPad = 0.6f;        // the pad's volume holds him from here
constexpr float kByButton = 0.6f;
// Wider than kOnPad, so Next drops a pile from its choice before the walk to it counts as arrived:
// at 0.8 metres it is already passed by for the next one.
constexpr float kStandingOn = 0.9f;
constexpr double kWorthCollecting = 1.0;
// Piles are picked up in rounds: when what lies there would buy a worker on the belt the money alone does
// not, or now and then; between rounds the player walks the world.
constexpr double kCollectEverySeconds = 40.0;
constexpr const char* kLockPadPath = "Toggler/PlayerMarks/LockPad";

bool IsEgg(const WorkerSlot_Qv& slot) {
    return slot.worker && slot.worker->Data && slot.worker->Data->IsLuckyEgg();
}

// Slots without a move point are walked to at their own position.
engine::Vector3 Approach(const WorkerSlot_Qv& slot) {
    return slot.movePoint ? slot.movePoint->position() : slot.transform().position();
}

// The cheapest worker that can be sold: eggs cannot.
WorkerSlot_Qv* Weakest(const ::variant::WorkerHouse_Qv& house) {
    WorkerSlot_Qv* weakest = nullptr;
    for (WorkerSlot_Qv* slot : house.GetUsingSlots()) {
        // Each slot in use is taken to hold a worker, which is read here without a null test. One
        // still on its way to its seat is left alone, and among equal prices the first found
        // stays.
        if (IsEgg(*slot) || !slot->worker->Data || slot->worker->isMovingToSlot) continue;
        if (!weakest || slot->worker->Data->Price < weakest->worker->Data->Price) weakest = slot;
    }
    return weakest;
}

// A worker on the belt dearer than the weakest seated, which the sale and the money would pay for.
bool BetterOnTheBelt(const WorkerSlot_Qv& weakest) {
    const auto world = ::variant::WorldLoader_Qv::CurrentWorld();
    const ::variant::WorkerGenerator_Qv* generator = ::variant::WorkerGenerator_Qv::Ins();
    if (!world || !generator) return false;
    const foundation::BigNumber price = weakest.worker->Data->Price;
    // What he would have after the sale: the money, the share of the price paid back and the
    // slot's own pile. With 100 in hand, 20 from the sale and a pile of 10, a worker at 120 can be
    // paid for and one at 140 cannot.
    const foundation::BigNumber budget =
        world->Money() + price * WorkerSlot_Qv::kSellShare + weakest.GetMoneyEarned();
    for (const auto& worker : generator->workers) {
        // The belt's worker must cost strictly more than the seated one, so a worker is not sold
        // for another of the same price.
        if (worker && !worker->isBought && worker->Data && price < worker->Data->Price &&
            worker->Data->Price <= budget)
            return true;
    }
    return false;
}
}  // namespace

// Looks for a price above the money but within money and piles together. With 100 in hand and 50
// in the piles, a worker at 120 counts; one at 90 needs no piles and one at 160 is still too dear.
// Without a free slot the answer is no, as there would be no seat for him.
bool HouseErrands::PilesWouldBuy() {
    const ::variant::WorkerHouse_Qv* house = PlayerHouse();
    const auto world = ::variant::WorldLoader_Qv::CurrentWorld();
    const ::variant::WorkerGenerator_Qv* generator = ::variant::WorkerGenerator_Qv::Ins();
    if (!house || !world || !generator || !house->HasAvailableSlot()) return false;
    const foundation::BigNumber money = world->Money();
    const foundation::BigNumber budget = money + house->GetMoneyEarned();
    for (const auto& worker : generator->workers) {
        if (worker && !worker->isBought && worker->Data && money < worker->Data->Price &&
            worker->Data->Price <= budget)
            return true;
    }
    return false;
}

// The order of the returns is the order of importance: spin, sell, lock, collect. Since it changes
// nothing, Act can call it twice in one frame with different flags.
HouseErrands::Errand HouseErrands::Next(bool lockDue, bool collectRound, const engine::Vector3& at) {
    ::variant::WorkerHouse_Qv* house = PlayerHouse();
    if (!house) return {};
    for (WorkerSlot_Qv* slot : house->GetUsingSlots()) {
        if (slot->randomButton && slot->randomButton->Interactable() && IsEgg(*slot))
            return {Kind::Spin, slot, Approach(*slot)};
    }
    // Selling is weighed only in a full house; with a free slot the better worker needs no one to
    // leave.
    if (!house->HasAvailableSlot()) {
        WorkerSlot_Qv* weakest = Weakest(*house);
        if (weakest && BetterOnTheBelt(*weakest)) return {Kind::Sell, weakest, Approach(*weakest)};
    }
    // A house already locked, or a pad that is absent or inactive, does not end the search: it
    // goes on to the piles.
    if (lockDue && house->locker && !house->locker->IsLocked) {
        if (const engine::Transform* pad = house->transform().Find(kLockPadPath);
            pad && pad->gameObject().activeInHierarchy())
            return {Kind::Lock, nullptr, pad->position()};
    }
    if (!collectRound) return {};
    WorkerSlot_Qv* fullest = nullptr;
    for (WorkerSlot_Qv* slot : house->GetUsingSlots()) {
        if (!slot->moneyProducer || slot->GetMoneyEarned() <= foundation::BigNumber(kWorthCollecting))
            continue;
        // A pad pays as it is stepped onto: the one he stands on waits until he comes back.
        if (Flat(at, slot->moneyProducer->transform().position()) < kStandingOn) continue;
        if (!fullest || fullest->GetMoneyEarned() < slot->GetMoneyEarned()) fullest = slot;
    }
    if (fullest) return {Kind::Collect, fullest, fullest->moneyProducer->transform().position()};
    return {};
}

// Spin and sell share one tap clock, so a tap for either holds back the other for half a second.
// False means there was no button or it was too soon.
bool HouseErrands::Tap(Pilot& pilot, const engine::Button* button) {
    if (!button || !Due(lastTapAt, kTapAgainSeconds)) return false;
    pilot.TapWorldButton(*button);
    lastTapAt = Pilot::Now();
    return true;
}

bool HouseErrands::Act(Pilot& pilot) {
    // Clearing the errand makes the next one count as new, so its route is reset before he walks
    // again.
    if (!CanPlay(pilot) || Pilot::Now() < pausedUntil) {
        errand.reset();
        return false;
    }
    const engine::Vector3 at = ThePlayer()->transform().position();
    // Chosen afresh each frame: a pile grows, an egg gets ready, the belt brings a better worker.
    if (!collecting && (PilesWouldBuy() || Due(lastRoundAt, kCollectEverySeconds))) collecting = true;
    // The lock's clock and the round are handed in as flags, which lets the check below ask about
    // the piles without the lock.
    const Errand next = Next(Due(lastLockAt, kLockEverySeconds), collecting, at);
    if (collecting && next.kind != Kind::Collect) {
        // Nothing left worth picking up: the round is over.
        const Errand onlyPiles = Next(false, true, at);
        // The lock is left out of this second question, so a due lock alone does not end a round
        // while piles remain. The time to the next round runs from here, the end of this one.
        if (onlyPiles.kind != Kind::Collect) {
            collecting = false;
            lastRoundAt = Pilot::Now();
        }
    }
    if (next.kind == Kind::None) {
        errand.reset();
        return false;
    }
    // The slot is compared as well as the kind, because going from one pile to another is a new
    // walk though both are Collect.
    if (!errand || errand->kind != next.kind || errand->slot != next.slot) route.Reset();
    errand = next;
    WorkerSlot_Qv* slot = errand->slot.get();
    switch (errand->kind) {
        case Kind::Spin:
        case Kind::Sell: {
            const ::variant::FollowTransformButton_Qv* shown = nullptr;
            if (errand->kind == Kind::Spin && slot->randomButton) shown = slot->randomButton->Shown();
            if (errand->kind == Kind::Sell && slot->sellButton) shown = slot->sellButton->Shown();
            // Until the button is up and has started, this falls through to the walk below, which
            // brings him nearer.
            if (shown && shown->HasStarted() && shown->button) {
                pilot.Halt();
                Tap(pilot, shown->button.get());
                return true;
            }
            break;
        }
        case Kind::Lock:
            // Being on the pad restarts the lock's clock, so the next call no longer finds the
            // lock due and he can move on.
            if (Flat(at, errand->to) <= kOnPad) lastLockAt = Pilot::Now();
            break;
        case Kind::Collect:
        case Kind::None:
            break;
    }
    const float reach = errand->kind == Kind::Lock || errand->kind == Kind::Collect ? kOnPad : kByButton;
    if (route.Walk(pilot, at, errand->to, reach)) return true;
    if (route.GaveUp()) {
        // Without this a pad he cannot reach would be due again right after the rest of 5 seconds;
        // now it waits its full 90.
        if (errand->kind == Kind::Lock) lastLockAt = Pilot::Now();
        pausedUntil = Pilot::Now() + kRestSeconds;
        route.Reset();
        errand.reset();
        pilot.Halt();
        return false;
    }
    // Arrived where a pad or a button should have done its part: wait a moment for it.
    pilot.Halt();
    // The wait at a button has an end: Walk looks at its clock before the reach, so over 8 seconds
    // without getting nearer counts as giving up even on the spot.
    return true;
}

}  // namespace app::variant
