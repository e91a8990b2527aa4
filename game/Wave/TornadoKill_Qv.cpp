/*
 * Takes a caught player through a fixed order: drop, move to the target, knock-out, spin, then Die
 * with its log and OnKilled event. Without a rotator the spin is skipped and Die is called at
 * once.
 */
#include "game/Wave/TornadoKill_Qv.h"

#include <string>

#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "engine/physics/CharacterController.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

using engine::Vector3;

void TornadoKill_Qv::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    if (!player || !player->IsAlive || player->IsInvincible()) return;
    if (player->WorkerCollector()) player->WorkerCollector()->TryDrop();
    Vector3 direction = Vector3::zero;
    if (target) {
        player->SetPosition(*target);
        // A target at (30, 0, 40) lies 50 from the origin and throws him along (-0.6, 0, -0.8);
        // one at the origin leaves the direction zero.
        const Vector3 at = target->position();
        // Away from where the tornado set him down, toward the world's centre.
        if (at.magnitude() > 1e-5f) direction = -at.normalized();
    }
    player->KnockOut(direction, kJumpForce, kMoveSpeed);
    // Die may come well after this call returns, so the callbacks hold a Ref and test it first.
    engine::Ref<PlayerBrk_Qv> caught(player);
    const auto die = [caught] {
        if (!caught) return;
        caught->Die([caught] {
            if (!caught) return;
            GameAnalytics::LogWithMode("kill_player", {{"speed_", std::to_string(caught->UpdateValueSpeed())},
                                                       {"jump", std::to_string(caught->UpdateValueJump())}});
            PlayerBrk_Qv::OnKilled.Invoke();
        });
    };
    if (player->rotator) {
        player->rotator->RotateAround(die);
    } else {
        die();
    }
}

}  // namespace game
