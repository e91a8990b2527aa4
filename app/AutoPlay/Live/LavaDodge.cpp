/*
 * Takes the player over while LavaWatch reports danger. Each frame it picks a dry goal, then tries
 * in order: leave or go round the lava, fetch a dry worker, do the chores at home, and last walk
 * to the goal and stand there. It calls the field run and chores directly, so it shares their
 * state with their own turns.
 */
#include "app/AutoPlay/Live/LavaDodge.h"

#include "app/AutoPlay/Live/FieldRun.h"
#include "app/AutoPlay/Live/HouseChores.h"
#include "app/AutoPlay/Live/LavaWatch.h"
#include "app/AutoPlay/Reading.h"
#include "content/Builders/LavaZones.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app::live {
namespace {
constexpr float kSafeArrived = 1.f;  // metres from the dry place
}  // namespace

bool LavaDodge::Act(Pilot& pilot) {
    Sight& sight = pilot.sight();
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!player || !home || !home->StartPoint || !game::GameplayManagerBrk_Qv::Initialized() ||
        PopupShowing(sight) || !lava->Danger(sight)) {
        waiting = false;
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const engine::Vector3 door = home->StartPoint->position();
    engine::Vector3 goal = door;
    if (!game::PlayerBrk_Qv::Carrying()) {
        if (const engine::GameObject* high = sight.Named(content::kHighGroundName)) {
            const engine::Vector3 top = high->transform().position();
            if (Flat(at, top) < Flat(at, door)) goal = top;
        }
    }
    const bool headingHome = Flat(goal, door) < 0.1f;
    if (lava->InLava(sight, at, LavaWatch::kMargin) || lava->CrossesLava(sight, at, goal)) {
        waiting = false;
        pilot.Steer(at, lava->Waypoint(sight, at, goal));
        return true;
    }
    if (!game::PlayerBrk_Qv::Carrying()) {
        // Must come before Act: the field run keeps walking to a worker already chosen without
        // checking the lava again.
        field.AvoidLava(sight, at);
        if (field.SeesWorker(sight, at) && field.Act(pilot)) {
            waiting = false;
            return true;
        }
    }
    // Off the lava's course: carrying home and the house's chores go on by their own roads.
    if (headingHome) {
        // Returning false leaves the frame to the behaviours further down the list.
        if (game::PlayerBrk_Qv::Carrying()) return false;
        if (chores.Act(pilot)) return true;
    }
    // Once arrived he stays put, even if moved more than a metre off, until a branch above clears
    // the flag.
    if (waiting || Flat(at, goal) < kSafeArrived) {
        waiting = true;
        pilot.Halt();
        return true;
    }
    pilot.Steer(at, goal);
    return true;
}

}  // namespace app::live
