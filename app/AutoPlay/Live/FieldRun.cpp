#include "app/AutoPlay/Live/FieldRun.h"

#include "app/AutoPlay/Live/HouseDoor.h"
#include "app/AutoPlay/Live/LavaWatch.h"
#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kTapAgainSeconds = 2.0;    // a tap that did nothing is tried again after this
constexpr float kArrived = 1.5f;            // metres from a target
constexpr double kGiveUpSeconds = 6.0;      // no progress toward a target for this long: the next one
constexpr double kCarryPauseSeconds = 5.0;  // a walk home held up waits this long
}  // namespace

bool FieldRun::Act(Pilot& pilot) {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) return false;
    const engine::Vector3 at = player->transform().position();
    if (game::PlayerBrk_Qv::Carrying()) return CarryHome(pilot, at);
    homeSince = -1.0;
    return FetchWorker(pilot, at);
}

bool FieldRun::SeesWorker(Sight& sight, const engine::Vector3& at) const {
    return NearestFreeWorker(sight, at) != nullptr;
}

void FieldRun::AvoidLava(Sight& sight, const engine::Vector3& at) {
    if (fetching && lava->OnCourse(sight, at, fetching->transform().position())) fetching.reset();
}

bool FieldRun::CarryHome(Pilot& pilot, const engine::Vector3& at) {
    fetching.reset();
    unreachable.clear();  // pooled workers come back elsewhere under the same identity
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!house || !house->StartPoint || !house->StealPoint) return false;
    const double now = Pilot::Now();
    if (now < carryPausedUntil) return false;
    const engine::Vector3 deposit = house->StealPoint->position();
    if (Flat(at, deposit) < kArrived) {
        pilot.Halt();
        if (homeSince < 0.0) homeSince = now;
        // A full house keeps the worker in hand: walk on as before rather than stand forever.
        return now - homeSince < kGiveUpSeconds;
    }
    // In through the door first: a straight line to the deposit at the back would run into a side wall,
    // his own or a neighbour's.
    const engine::Vector3 to = door->WayIn(*house, at, deposit);
    const float distance = Flat(at, to);
    // Measured afresh after frames another behaviour had him.
    const bool walking = pilot.sight().Frame() == carryFrame + 1;
    carryFrame = pilot.sight().Frame();
    if (!walking || Flat(to, carryTo) > 0.5f || distance < carryBest - 0.1f) {
        carryTo = to;
        carryBest = distance;
        carrySince = now;
    } else if (now - carrySince > kGiveUpSeconds) {
        // Held up on the way: the other errands and the road lead him elsewhere, then he tries again.
        carryPausedUntil = now + kCarryPauseSeconds;
        return false;
    }
    pilot.Steer(at, to);
    return true;
}

bool FieldRun::FetchWorker(Pilot& pilot, const engine::Vector3& at) {
    const double now = Pilot::Now();
    game::WorkerBrk_Qv* worker = fetching.get();
    if (worker && (worker->BeCollected || !worker->gameObject().activeInHierarchy())) worker = nullptr;
    if (worker) {
        const float distance = Flat(at, worker->transform().position());
        if (distance < fetchBest - 0.1f) {
            fetchBest = distance;
            fetchSince = now;
        }
        if (now - fetchSince > kGiveUpSeconds) {
            unreachable.insert(worker->GetInstanceID());
            worker = nullptr;
        }
    }
    if (!worker) {
        worker = NearestFreeWorker(pilot.sight(), at);
        if (!worker && !unreachable.empty()) {
            unreachable.clear();
            worker = NearestFreeWorker(pilot.sight(), at);
        }
        fetching = worker;
        if (!worker) return false;
        fetchBest = Flat(at, worker->transform().position());
        fetchSince = now;
    }
    // Standing in its grab button's volume shows the button on screen: a tap takes the worker.
    const auto* point = worker->buyButton.get();
    const auto* follower = point ? point->Shown() : nullptr;
    const engine::Button* grab = follower ? follower->button.get() : nullptr;
    if (grab && Showing(grab)) {
        pilot.Halt();
        if (pilot.TapDue(kTapAgainSeconds)) pilot.TapWorldButton(*grab);
        return true;
    }
    pilot.Steer(at, worker->transform().position());
    return true;
}

game::WorkerBrk_Qv* FieldRun::NearestFreeWorker(Sight& sight, const engine::Vector3& at) const {
    const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return nullptr;
    game::WorkerBrk_Qv* nearest = nullptr;
    float best = 0.f;
    for (const auto& ref : generator->workers) {
        game::WorkerBrk_Qv* worker = ref.get();
        if (!worker || worker->BeCollected || !worker->gameObject().activeInHierarchy()) continue;
        if (unreachable.contains(worker->GetInstanceID())) continue;
        if (lava->OnCourse(sight, at, worker->transform().position())) continue;
        const float distance = Flat(at, worker->transform().position());
        if (!nearest || distance < best) {
            nearest = worker;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace app::live
