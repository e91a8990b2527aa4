/*
 * Dresses a pooled body and strips it again. Wing, spring and skates are pooled objects
 * themselves, spawned under the model's slots and held in its fields. Every setter recycles the
 * old item before it spawns a new one, and OnRecycled gives them all back along with the hand
 * items.
 */
#include "game/Player/CharacterModelBrk_Qv.h"

#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"

namespace game {

namespace {

engine::Ref<foundation::RecyclableObject> SpawnUnder(const engine::Prefab& templ, engine::Transform* slot) {
    auto* spawned = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(templ, slot);
    // Runs after the spawn has put the item under its slot, because a local size is relative to
    // the parent. A failed spawn gives null.
    if (spawned) HjExtension::TransformExtension::ResetLocalSize(spawned->transform());
    return spawned;
}

void RecycleAndClear(engine::Ref<foundation::RecyclableObject>& item) {
    if (item) item->Recycle();
    // Dropping the reference keeps a second call from recycling an object that the pool may have
    // handed to someone else.
    item.reset();
}

}  // namespace

void CharacterModelBrk_Qv::OnSpawn() {
    RecyclableObject::OnSpawn();
    // A reused body still remembers its last state, perhaps Dead, and ChangeState would then
    // ignore a request for that same state. SetState writes the value without firing a trigger.
    if (animator) animator->SetState(AnimationState::Locomotion);
}

// A body back in the pool is bare: the next character to take it (a worker, a bot) must not show the
// wing, spring, skates or weapon of the last one.
void CharacterModelBrk_Qv::OnRecycled() {
    RecyclableObject::OnRecycled();
    if (HandStorage_Qv) HandStorage_Qv->ClearItems();
    RecycleAndClear(currentWing);
    RecycleAndClear(curSpring);
    foundation::PoolExtension::Recyle(currentRollerSkate);
}

void CharacterModelBrk_Qv::ActiveLod(bool active) {
    if (lod) lod->enabledLOD = active;
}

void CharacterModelBrk_Qv::SetSize(float size) {
    if (main) main->SetLocalScale({size, size, size});
}

void CharacterModelBrk_Qv::SwitchAnimatorController(bool isJvMode) {
    if (!animator) return;
    auto* engineAnimator = animator->GetComponent<engine::Animator>();
    if (!engineAnimator) return;
    const engine::AnimatorControllerPtr& chosen = isJvMode ? jvAnimController : defaultAnimController;
    // Without a controller for the chosen mode, the present one stays.
    if (chosen) engineAnimator->SetRuntimeAnimatorController(chosen);
}

void CharacterModelBrk_Qv::SetWing(const WingData_Qv* wing) {
    RecycleAndClear(currentWing);
    // Without a wing slot the item hangs on the model's own transform.
    if (wing) currentWing = SpawnUnder(wing->Template, WingSlot ? WingSlot.get() : &transform());
}

void CharacterModelBrk_Qv::SetSpring(const engine::Prefab& templ, bool active) {
    RecycleAndClear(curSpring);
    // An inactive call just removes the spring, and an active one replaces it even if the template
    // is the same.
    if (active && templ) curSpring = SpawnUnder(templ, SpringSlot ? SpringSlot.get() : &transform());
}

void CharacterModelBrk_Qv::SetRollerSkate(const RollerData* roller) {
    foundation::PoolExtension::Recyle(currentRollerSkate);
    if (!roller) return;
    for (size_t foot = 0; foot < 2; ++foot) {
        // The size is tested before the index, so a short list or an unset slot falls back to the
        // model's own transform. With one slot set, foot 0 uses it and foot 1 hangs on the model.
        engine::Transform* slot =
            foot < RollerSlot.size() && RollerSlot[foot] ? RollerSlot[foot].get() : &transform();
        currentRollerSkate.push_back(SpawnUnder(roller->RollerTemplate, slot));
    }
}

}  // namespace game
