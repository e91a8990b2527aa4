#include "variant/Scripts/InGame/Characters/Player_Qv.h"

#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace variant {

bool Player_Qv::Carrying() const { return workerCollector && workerCollector->CollectedWorker; }

void Player_Qv::KnockOut(const engine::Transform& /*fromTarget*/) {
    if (!IsAlive || IsKnockedOut) return;
    if (Carrying()) {
        if (engine::Ref<Worker_Qv> worker = workerCollector->Pop()) worker->BackToLastSlot();
    }
    IsKnockedOut = true;
    auto recovered = engine::WeakBind(this, [](Player_Qv& player) { player.IsKnockedOut = false; });
    engine::Tweens::DelayedCall(kKnockOutRecovery, recovered, true).SetTarget(*this);
}

void Player_Qv::SetPosition(const engine::Transform& point) {
    OnTele.Invoke();
    transform().SetPositionAndRotation(point.position(), point.rotation());
}

void Player_Qv::Update() {
    if (triggerManager) triggerManager->Check();
}

}  // namespace variant
