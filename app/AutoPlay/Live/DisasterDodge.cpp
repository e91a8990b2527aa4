#include "app/AutoPlay/Live/DisasterDodge.h"

#include <cmath>

#include "app/AutoPlay/Reading.h"
#include "engine/physics/BoxCollider.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace app::live {
namespace {
constexpr float kLookAhead = 2.f;   // seconds: a disaster this close in time is dodged
constexpr float kClearance = 1.5f;  // metres kept beside the band it sweeps
}  // namespace

bool DisasterDodge::Act(Pilot& pilot) {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !player->IsAlive || player->IsStunning || player->IsKnockedOut) return false;
    if (PopupShowing(pilot.sight())) return false;
    const engine::Vector3 at = player->transform().position();
    for (const game::Wave_Qv* wave : pilot.sight().FindAll<game::Wave_Qv>()) {
        const game::WaveGraphic_Qv* graphic = wave->graphic.get();
        if (!graphic || !graphic->Model || !graphic->CurrentWave) continue;
        const auto* body = graphic->Model->GetComponent<engine::BoxCollider>();
        if (!body) continue;
        // In the wave's frame: x across the band it sweeps, z along its travel.
        const engine::Transform& frame = wave->transform();
        const engine::Vector3 local = frame.InverseTransformPoint(at);
        const float halfBand = body->size().x * 0.5f + kClearance;
        const float halfDepth = body->size().z * 0.5f + kClearance;
        const float reach = graphic->CurrentWave->DisasterSpeed * kLookAhead + halfDepth;
        if (std::abs(local.x) >= halfBand || local.z < -halfDepth || local.z > reach) continue;
        const float side = local.x < 0.f ? -1.f : 1.f;
        pilot.Steer(at, at + frame.right() * (side * (halfBand + 0.5f) - local.x));
        return true;
    }
    return false;
}

}  // namespace app::live
