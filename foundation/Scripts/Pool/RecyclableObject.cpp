/*
 * Sends an object back to its pool on request or after its own timer, and calls OnRecycled once it
 * is already inactive and queued.
 */
#include "foundation/Scripts/Pool/RecyclableObject.h"

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace foundation {

const std::string& RecyclableObject::PoolName() const { return poolName.empty() ? name() : poolName; }

void RecyclableObject::Recycle() {
    if (inPool) return;
    PoolObjects::Ins().Destroy(*this);
    OnRecycled();
}

void RecyclableObject::OnSpawn() {
    // An override of OnSpawn that skips this base version loses the automatic recycle.
    if (isAutoRecycle) StartCoroutine(IERecycle());
}

engine::Routine RecyclableObject::IERecycle() {
    if (unscaledTime) {
        co_await engine::WaitSecondsRealtime(timeAutoRecycle);
    } else {
        co_await engine::WaitSeconds(timeAutoRecycle);
    }
    Recycle();
}

}  // namespace foundation
