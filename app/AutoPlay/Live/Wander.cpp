#include "app/AutoPlay/Live/Wander.h"

#include "app/AutoPlay/Reading.h"
#include "content/Builders/ModeWorld.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app::live {
namespace {
constexpr float kArrived = 1.5f;        // metres from a target
constexpr double kGiveUpSeconds = 6.0;  // no progress toward a target for this long: the next one
}  // namespace

// The field's centre between each two houses: the road a player takes to fetch a worker and back.
std::vector<engine::Vector3> Wander::Road(Sight& sight) {
    std::vector<engine::Vector3> points;
    const engine::GameObject* field = sight.Named(content::kFieldName);
    const auto* world = sight.Find<game::WorldManagerBrk_Qv>();
    if (!world) return points;
    for (const auto& house : world->houses) {
        if (!house || !house->StartPoint) continue;
        if (field) points.push_back(field->transform().position());
        points.push_back(house->StartPoint->position());
    }
    return points;
}

bool Wander::Act(Pilot& pilot) {
    // Stopped by a screen or an errand: the leg it was on is over.
    if (pilot.Stops() != stopsSeen) {
        stopsSeen = pilot.Stops();
        target.reset();
    }
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) {
        pilot.Halt();
        target.reset();
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const double now = Pilot::Now();
    if (target) {
        const float distance = Flat(at, *target);
        if (distance < bestDistance - 0.1f) {
            bestDistance = distance;
            targetSince = now;
        }
        if (distance < kArrived || now - targetSince > kGiveUpSeconds) target.reset();
    }
    if (!target) {
        const auto points = Road(pilot.sight());
        if (points.empty()) return false;
        target = points[next++ % points.size()];
        bestDistance = Flat(at, *target);
        targetSince = now;
    }
    pilot.Steer(at, *target);
    return true;
}

}  // namespace app::live
