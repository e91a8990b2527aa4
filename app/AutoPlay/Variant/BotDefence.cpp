/*
 * Goes after a bot that holds one of the player's workers. Act keeps the bot and the route between
 * calls, checks each time that the bot still counts, and either spins at it or walks toward it.
 * Whenever the bot changes or is dropped for want of progress, the route is reset with it, so a
 * new chase starts with a fresh clock.
 */
#include "app/AutoPlay/Variant/BotDefence.h"

#include "app/AutoPlay/Reading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace app::variant {
namespace {
constexpr float kSight = 8.f;       // a thief farther off is out of reach by the time he got there
constexpr float kSpinReach = 2.f;   // inside the spin's reach of 2.5
constexpr double kSpinAgain = 0.5;  // the spin's own cooldown is a second; a refused press is retried
constexpr engine::KeyCode kAttackKey = engine::KeyCode::J;

// Ownership is read through the carried worker's slot: the bot counts when that slot's house is
// this very object. A knocked-out bot, empty hands or a worker without a slot give false.
bool CarriesOurs(const ::variant::PlayerBot_Qv& bot, const ::variant::WorkerHouse_Qv& house) {
    if (bot.isKnockedOut || !bot.workerCollector) return false;
    const ::variant::Worker_Qv* worker = bot.workerCollector->CollectedWorker.get();
    return worker && worker->CurrentSlot && worker->CurrentSlot->House.get() == &house;
}
}  // namespace

::variant::PlayerBot_Qv* BotDefence::Thief(const engine::Vector3& at, float sight) {
    const ::variant::WorkerHouse_Qv* house = PlayerHouse();
    if (!house) return nullptr;
    ::variant::PlayerBot_Qv* nearest = nullptr;
    // Starting from the sight limit makes one test serve for range and nearness. With a sight of 8
    // and bots at 9, 5 and 6 metres, 9 is refused, 5 is taken and 6 no longer beats it.
    float best = sight;
    for (::variant::PlayerBot_Qv* bot : engine::FindObjectsOfType<::variant::PlayerBot_Qv>()) {
        if (!CarriesOurs(*bot, *house)) continue;
        const float distance = Flat(at, bot->transform().position());
        if (distance <= best) {
            best = distance;
            nearest = bot;
        }
    }
    return nearest;
}

bool BotDefence::Act(Pilot& pilot) {
    const ::variant::Player_Qv* player = ThePlayer();
    const ::variant::WorkerHouse_Qv* house = PlayerHouse();
    if (!CanPlay(pilot) || !player || !house || player->IsKnockedOut || player->Carrying()) {
        thief.reset();
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    // The kept bot is tested again on each call, as it may have been knocked out, lost the worker
    // or run beyond sight since. The null test has to come first, because the others dereference
    // it.
    if (!thief || !CarriesOurs(*thief, *house) || Flat(at, thief->transform().position()) > kSight) {
        thief = Thief(at, kSight);
        route.Reset();
    }
    if (!thief) return false;
    const engine::Vector3 to = thief->transform().position();
    if (Flat(at, to) <= kSpinReach) {
        pilot.Halt();
        if (Due(lastSpinAt, kSpinAgain)) {
            pilot.TapKey(kAttackKey);
            lastSpinAt = Pilot::Now();
        }
        return true;
    }
    // Walk returns false for arriving as well as for giving up, so GaveUp has to be asked too. A
    // bot that moves more than half a metre from the stored goal restarts the route's clock, so
    // only one that stays about where it is can be given up on.
    if (!route.Walk(pilot, at, to, kSpinReach) && route.GaveUp()) {
        thief.reset();
        route.Reset();
        pilot.Halt();
        return false;
    }
    return true;
}

}  // namespace app::variant
