#include "app/AutoPlay/Variant/HouseRoute.h"

#include <cmath>

#include "app/AutoPlay/Reading.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace app::variant {
namespace {
constexpr float kHalfHouse = 4.f;  // the plot's half side, metres
constexpr float kDoorstep = 2.5f;  // in front of the open front
constexpr float kAtDoor = 1.5f;
constexpr double kGiveUpSeconds = 8.0;

bool Inside(const engine::Vector3& local) { return std::abs(local.x) < kHalfHouse && local.z < kHalfHouse; }
}  // namespace

const ::variant::Player_Qv* ThePlayer() {
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

::variant::WorkerHouse_Qv* PlayerHouse() {
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}

bool CanPlay(Pilot& pilot) {
    const ::variant::Player_Qv* player = ThePlayer();
    return player && player->IsActivated && ::variant::GameplayManager_Qv::Initialized() &&
           !PopupShowing(pilot.sight());
}

void HouseRoute::Reset() {
    goal.reset();
    gaveUp = false;
    passedDoor = false;
}

bool HouseRoute::Walk(Pilot& pilot, const engine::Vector3& at, const engine::Vector3& to, float reach) {
    const double now = Pilot::Now();
    const float distance = Flat(at, to);
    if (!goal || Flat(*goal, to) > 0.5f) {
        goal = to;
        best = distance;
        since = now;
        gaveUp = false;
        passedDoor = false;
    } else if (distance < best - 0.1f) {
        best = distance;
        since = now;
    } else if (now - since > kGiveUpSeconds) {
        gaveUp = true;
        return false;
    }
    if (distance <= reach) return false;
    engine::Vector3 next = to;
    if (const ::variant::WorkerHouse_Qv* house = PlayerHouse()) {
        const engine::Transform& frame = house->transform();
        const engine::Vector3 from = frame.InverseTransformPoint(at);
        const engine::Vector3 target = frame.InverseTransformPoint(to);
        // One end in the house and the other out of it: by the doorstep, so the walk never meets a wall.
        const engine::Vector3 door = frame.TransformPoint({0.f, 0.f, kHalfHouse + kDoorstep});
        // Once past the doorstep, straight on: turning back to it at its edge would stall the walk.
        if (Flat(at, door) <= kAtDoor) passedDoor = true;
        if (Inside(from) != Inside(target) && !passedDoor) next = door;
    }
    pilot.Steer(at, next);
    return true;
}

}  // namespace app::variant
