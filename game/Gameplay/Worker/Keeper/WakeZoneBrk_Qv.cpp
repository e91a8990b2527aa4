#include "game/Gameplay/Worker/Keeper/WakeZoneBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Transform& WakeZoneBrk_Qv::Ring() { return graphic ? *graphic : transform(); }

void WakeZoneBrk_Qv::DoWake(float size) {
    wake.Kill();
    engine::Transform& ring = Ring();
    ring.SetLocalScale(engine::Vector3::one);
    wake = engine::Tweens::CreateSequence();
    wake.Append(engine::Tweens::Scale(ring, size, doTime).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Scale(ring, 0.f, 2.f * doTime).SetEase(engine::Ease::InOutSine))
        .AppendCallback(engine::WeakBind(this, &WakeZoneBrk_Qv::Recycle));
    wake.SetTarget(gameObject());
}

// A ring taken back early must not shrink on in the pool and recycle itself a second time.
void WakeZoneBrk_Qv::OnRecycled() { wake.Kill(); }

}  // namespace game
