#include "app/AutoPlay/Variant/RoadWalk.h"

#include "app/AutoPlay/Reading.h"
#include "content/Builders/VariantRoadPieces.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace app::variant {
namespace {
constexpr float kArrived = 1.f;         // metres from a leg's end
constexpr double kGiveUpSeconds = 6.0;  // no progress toward a leg's end for this long: the next leg
constexpr float kDoorstep = 3.f;        // out of the house's open front
// In front of the ledge: where its leg starts, and how near its middle a jump reaches its top.
constexpr float kLedgeApproach = 3.f;
constexpr float kJumpReach = 2.6f;
constexpr double kJumpAgainSeconds = 1.0;  // a jump that did not take it up is tried again

const ::variant::Player_Qv* ThePlayer() {
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}
}  // namespace

std::vector<RoadWalk::Leg> RoadWalk::Road(Sight& sight) {
    std::vector<Leg> legs;
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    const ::variant::WorkerHouse_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!house || !house->StartPoint) return legs;
    const engine::Vector3 home = house->StartPoint->position();
    const engine::Vector3 door = home + house->StartPoint->forward() * kDoorstep;
    legs.push_back({door});
    if (const engine::GameObject* pieces = sight.Named(content::kVariantRoadPiecesName)) {
        const engine::Transform& road = pieces->transform();
        // The pieces face the road's back (-z): they are walked up to from there.
        if (const engine::Transform* ledge = road.Find("Blocks/Ledge")) {
            const engine::Vector3 at = ledge->position();
            legs.push_back({at - engine::Vector3(0.f, 0.f, kLedgeApproach)});
            legs.push_back({at, true});
            legs.push_back({at + engine::Vector3(0.f, 0.f, kLedgeApproach)});
        }
        for (const char* piece : {"WindStrip", "TeleportGate"}) {
            if (const engine::Transform* found = road.Find(piece)) legs.push_back({found->position()});
        }
    }
    legs.push_back({door});
    legs.push_back({home});
    return legs;
}

bool RoadWalk::Act(Pilot& pilot) {
    // Stopped by a screen or an errand: the leg it was on is over.
    if (pilot.Stops() != stopsSeen) {
        stopsSeen = pilot.Stops();
        leg.reset();
    }
    const ::variant::Player_Qv* player = ThePlayer();
    if (!player || !player->IsActivated || PopupShowing(pilot.sight())) {
        pilot.Halt();
        leg.reset();
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const double now = Pilot::Now();
    // Another errand had the player meanwhile: the leg goes on from where he stands now.
    const bool resumed = pilot.sight().Frame() != actedFrame + 1;
    actedFrame = pilot.sight().Frame();
    if (leg && resumed) {
        bestDistance = Flat(at, leg->to);
        legSince = now;
    }
    if (leg) {
        const float distance = Flat(at, leg->to);
        if (distance < bestDistance - 0.1f) {
            bestDistance = distance;
            legSince = now;
        }
        if (distance < kArrived || now - legSince > kGiveUpSeconds) leg.reset();
    }
    if (!leg) {
        const std::vector<Leg> legs = Road(pilot.sight());
        if (legs.empty()) return false;
        leg = legs[next++ % legs.size()];
        bestDistance = Flat(at, leg->to);
        legSince = now;
        jumpedAt = -1.0;
    }
    pilot.Steer(at, leg->to);
    if (leg->jumpUp && player->IsGrounded() && Flat(at, leg->to) < kJumpReach && at.y < leg->to.y &&
        Due(jumpedAt, kJumpAgainSeconds)) {
        pilot.TapKey(engine::KeyCode::Space);
        jumpedAt = now;
    }
    return true;
}

}  // namespace app::variant
