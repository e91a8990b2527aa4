#include "app/AutoPlay/Variant/AdWorkerPointVisit.h"

#include "app/AutoPlay/Reading.h"
#include "content/Builders/VariantOffers.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace app::variant {
namespace {
constexpr double kFirstVisitAt = 90.0;   // seconds into the run: the road and the conveyor come first
constexpr double kVisitEvery = 240.0;    // between two visits, paid or given up
constexpr double kRetrySeconds = 15.0;   // after a visit another screen or errand broke off
constexpr double kVisitSeconds = 60.0;   // longest visit
constexpr double kHeadwaySeconds = 8.0;  // no step nearer for this long: given up
constexpr float kInside = 0.6f;          // metres from the spot's middle
constexpr float kStepOut = 3.5f;         // out of the spot's reach, to come in again

const ::variant::Player_Qv* ThePlayer() {
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

::variant::GetWorkerPoint_Qv* ThePoint(Sight& sight) {
    engine::GameObject* root = sight.Named(content::kVariantAdWorkerPointName);
    return root ? root->GetComponentInChildren<::variant::GetWorkerPoint_Qv>() : nullptr;
}
}  // namespace

void AdWorkerPointVisit::EndVisit(Pilot& pilot, bool brokenOff) {
    pilot.Halt();
    phase = Phase::Idle;
    nextVisitAt = Pilot::Now() + (brokenOff ? kRetrySeconds : kVisitEvery);
}

bool AdWorkerPointVisit::Act(Pilot& pilot) {
    const double now = Pilot::Now();
    if (nextVisitAt < 0.0) nextVisitAt = now + kFirstVisitAt;
    if (pilot.WatchingVideo()) {
        if (phase == Phase::Idle) return false;
        // The video is no lack of headway, and the push out of the spot that came with it is none either.
        sawVideo = true;
        headwayAt = now;
        bestDistance = 1e9f;
        return true;
    }
    // Another screen or errand had the player: this visit is over.
    if (pilot.Stops() != stopsSeen) {
        stopsSeen = pilot.Stops();
        if (phase != Phase::Idle) EndVisit(pilot, true);
    }
    const ::variant::Player_Qv* player = ThePlayer();
    ::variant::GetWorkerPoint_Qv* point = ThePoint(pilot.sight());
    if (!player || !player->IsActivated || !point || PopupShowing(pilot.sight())) {
        if (phase != Phase::Idle) EndVisit(pilot, true);
        return false;
    }
    if (phase == Phase::Idle) {
        if (now < nextVisitAt || !point->readySpawn || !::variant::WorkerHouse_Qv::CanAcquireSlot())
            return false;
        phase = Phase::Going;
        visitSince = headwayAt = now;
        bestDistance = 1e9f;
        sawVideo = false;
    }
    // Paid: the worker is on its way home.
    if (!point->readySpawn || now - visitSince > kVisitSeconds) {
        EndVisit(pilot, false);
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const engine::Vector3 spot = point->transform().position();
    const engine::Vector3 outside = spot + engine::Vector3(kStepOut, 0.f, 0.f);
    const engine::Vector3 to = phase == Phase::SteppingOut ? outside : spot;
    const float distance = Flat(at, to);
    if (distance < bestDistance - 0.1f) {
        bestDistance = distance;
        headwayAt = now;
    }
    if (phase == Phase::Going && distance < kInside) {
        pilot.Halt();  // stand while the count-down fills
        headwayAt = now;
        if (sawVideo) {  // one video banked, the price not paid yet: out and in again
            phase = Phase::SteppingOut;
            sawVideo = false;
            bestDistance = 1e9f;
        }
        return true;
    }
    if (phase == Phase::SteppingOut && distance < kInside) {
        phase = Phase::Going;
        bestDistance = 1e9f;
        headwayAt = now;
    }
    if (now - headwayAt > kHeadwaySeconds) {
        EndVisit(pilot, false);
        return false;
    }
    pilot.Steer(at, to);
    return true;
}

}  // namespace app::variant
