// The autoplay's disasters and bonus money: what a person does when a wave comes or the get-money popup
// shows.
#include <cmath>

#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace app {
namespace {
constexpr double kReadSeconds = 0.8;      // the popup shows this long before the first tap
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
constexpr float kLookAhead = 2.f;         // seconds: a disaster this close in time is dodged
constexpr float kClearance = 1.5f;        // metres kept beside the band it sweeps

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

bool AutoPlayer::ClaimBonusMoney() {
    const auto* popup = engine::FindObjectOfType<game::GetMoneyGUIBrk_Qv>();
    if (!Showing(popup)) {
        bonusSeenAt = -1.0;
        bonusTries = 0;
        return false;
    }
    StopWalking();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (bonusSeenAt < 0.0) bonusSeenAt = now;
    if (now - bonusSeenAt < kReadSeconds) return true;
    if (bonusTapAt >= 0.0 && now - bonusTapAt < kTapAgainSeconds) return true;
    // The video claim pays more; a second try means no video played, so take the plain one.
    const engine::Button* button = bonusTries == 0 ? popup->getMoreButton.get() : popup->moneyButton.get();
    if (!Showing(button)) return true;
    Tap(*button);
    bonusTapAt = now;
    ++bonusTries;
    return true;
}

bool AutoPlayer::DodgeDisasters() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !player->IsAlive || player->IsStunning || player->IsKnockedOut) return false;
    if (PopupShowing()) return false;
    const engine::Vector3 at = player->transform().position();
    for (const game::Wave_Qv* wave : engine::FindObjectsOfType<game::Wave_Qv>()) {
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
        Steer(at, at + frame.right() * (side * (halfBand + 0.5f) - local.x));
        return true;
    }
    return false;
}

}  // namespace app
