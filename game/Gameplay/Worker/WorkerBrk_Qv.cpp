/*
 * Carries one pooled worker from spawn to return. Spawning marks it collected and stolen, which
 * locks its button and hides its clock; EnterCollectablePool lifts both and starts the countdown
 * that ends in recycling. A click goes through Collect to the player, and EnterSlot and BeDrop
 * later move the worker and set or clear BeCollected, the flag that also pauses the countdown.
 * SetData supplies the look and the bar's contents. On return to the pool, a slot still waiting
 * for the worker is told first, then the owner's callback.
 */
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WakeZoneBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

namespace {

// Pooled templates come from a list the template fills; an index it lacks shows nothing.
foundation::RecyclableObject* SpawnUnder(const std::vector<engine::Prefab>& templates, int index,
                                         engine::Transform* parent) {
    if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[index]) return nullptr;
    auto* spawned =
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(templates[index], parent);
    if (spawned) {
        // A pooled copy may still have the local position and scale of its last use, so both are
        // set back under the new parent.
        spawned->transform().SetLocalPosition({0.f, 0.f, 0.f});
        spawned->transform().SetLocalScale({1.f, 1.f, 1.f});
    }
    return spawned;
}

}  // namespace

void WorkerBrk_Qv::Awake() {
    // Group and flag are set together because SetNearest ignores a value equal to the flag. With
    // the flag alone at false, a visible group would stay visible after SetNearest(false).
    if (nearestGroup) nearestGroup->SetActive(false);
    isNearest = false;
}

void WorkerBrk_Qv::Start() {
    if (buyButton) {
        buyButton->OnClickEvent = engine::WeakBind(this, &WorkerBrk_Qv::Collect);
    }
}

void WorkerBrk_Qv::Update() {
    if (!graphic || !graphic->Model || !graphic->Model->animator) return;
    // Repeated each frame, so a model swapped in by SetData also takes up the standing pose.
    graphic->Model->animator->ChangeState(AnimationState::Locomotion);
    graphic->SetMoveSpeed(0.f);
}

void WorkerBrk_Qv::OnSpawn() {
    RecyclableObject::OnSpawn();
    ClearState();
}

void WorkerBrk_Qv::ClearState() {
    SetCollected(true);
    SetSteal(true);
    CurrentSlot.reset();
    // A recycled copy must not call back into the owner of its previous life.
    OnCollected = nullptr;
    remainingTime = 0.f;
}

void WorkerBrk_Qv::OnRecycled() {
    RecyclableObject::OnRecycled();
    // Gone while its slot still waits for it (sold or cleared by the thief): the slot loses it for good.
    if (WorkerSlotBrk_Qv* slot = CurrentSlot.get();
        slot && slot->IsStealing && slot->Worker_Qv() == nullptr) {
        slot->FinishSteal(true);
    }
    if (OnCollected) {
        // Called through a copy: if the callback respawns this object, ClearState empties
        // OnCollected, which would destroy the function while it runs.
        auto callback = OnCollected;
        callback(*this);
    }
}

void WorkerBrk_Qv::SetCollected(bool value) {
    BeCollected = value;
    if (buyButton) buyButton->SetInteractable(!value);
}

void WorkerBrk_Qv::SetSteal(bool value) {
    beStealed = value;
    if (inforBar) inforBar->ToggleClock(!value);
}

void WorkerBrk_Qv::SetData(WorkerDataBrk_Qv::Ptr data) {
    if (!data) {
        // Null data changes nothing, so the previous data and look stay in place.
        engine::Debug::LogWarning("Worker '" + name() + "' was given no data");
        return;
    }
    gameObject().SetName(data->Name);
    Data = data;
    if (inforBar) {
        inforBar->SetData(*data);
        inforBar->SetIncome(data->Income);
    }
    CharacterModelBrk_Qv* model = nullptr;
    if (graphic) {
        graphic->ChangeModel(data->Skin);
        // Read after ChangeModel, since that call may replace the model.
        model = graphic->Model.get();
    }
    if (scaleGroup) scaleGroup->SetLocalScale(engine::Vector3{1.f, 1.f, 1.f} * data->Size);
    if (model) model->SetSize(data->Size);
    // The bar is placed after the scaling, so an anchor under a scaled part is read at its final
    // height. The model's anchor comes first, then the worker's own; with neither, the bar stays
    // where it is.
    if (inforBar) {
        engine::Transform* anchor =
            model && model->InforAnchor ? model->InforAnchor.get() : inforBarAnchor.get();
        if (anchor) inforBar->transform().SetPosition(anchor->position());
    }
    // The old aura goes back before its reference is overwritten, or it would stay on the worker.
    // The quality's number is the index into the templates, so that list must follow the order of
    // the enum.
    if (qualityAura) qualityAura->Recycle();
    qualityAura = SpawnUnder(qualityAuraTemplates, static_cast<int>(data->Quality), zoneParent.get());
}

void WorkerBrk_Qv::EnterCollectablePool(WorkerGeneratorBrk_Qv* /*generator*/, float lifetime) {
    SetCollected(false);
    SetSteal(false);
    WaitRecycle(lifetime);
}

void WorkerBrk_Qv::WaitRecycle(float time) {
    // An earlier countdown is stopped first; two at once would both lower remainingTime and run
    // the clock at double speed.
    StopCoroutine(recycleRoutine);
    recycleRoutine = StartCoroutine(IEWaitRecycle(time));
}

engine::Routine WorkerBrk_Qv::IEWaitRecycle(float time) {
    SpawnDissapearEffect();
    remainingTime = time;
    while (remainingTime > 0.f) {
        // A collected worker loses no time: with 30 s left, one carried for 10 s still has 30 s
        // when BeDrop clears the flag.
        remainingTime -= engine::Time::deltaTime() * (BeCollected ? 0.f : 1.f);
        if (inforBar) inforBar->SetClockTime(remainingTime);
        co_await engine::NextFrame();
    }
    // The last step can overshoot, as when 0.01 s less a 0.02 s frame gives -0.01, so the value is
    // set to the 0 that means no countdown.
    remainingTime = 0.f;
    SpawnDissapearEffect();
    Recycle();
}

void WorkerBrk_Qv::SpawnDissapearEffect() {
    if (dissapearEffect) {
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(dissapearEffect,
                                                                           transform().position());
    }
}

void WorkerBrk_Qv::Collect() {
    if (BeCollected || PlayerBrk_Qv::Carrying()) return;
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player || !player->WorkerCollector()) return;
    // Logged after the checks, so refused clicks are not counted, and before the player takes the
    // worker.
    GameAnalytics::LogWithMode("steal_worker_boss", {{"worker_id", DataID()},
                                                     {"speed_", std::to_string(player->UpdateValueSpeed())},
                                                     {"jump", std::to_string(player->UpdateValueJump())}});
    player->Collect(this);  // steps onto the worker and takes it
    GameSound::Play(buySound);
}

void WorkerBrk_Qv::EnterSlot(engine::Transform& slot) {
    transform().SetParent(slot, true);
    HjExtension::TransformExtension::ResetLocalSize(transform());
    SetCollected(true);
}

void WorkerBrk_Qv::BeDrop(engine::Transform& target) {
    const auto* gameplay = GameplayManagerBrk_Qv::Ins();
    engine::Transform* room =
        gameplay && gameplay->RoomManager ? &gameplay->RoomManager->transform() : nullptr;
    transform().SetParent(room, true);
    // Only height and rotation come from the target. A worker at (4, 2, 7) dropped to a target at
    // height 0 ends at (4, 0, 7).
    engine::Vector3 position = transform().position();
    position.y = target.position().y;
    transform().SetPosition(position);
    transform().SetRotation(target.rotation());
    transform().SetLocalScale({1.f, 1.f, 1.f});
    SetCollected(false);
}

void WorkerBrk_Qv::BackToLastSlot() {
    WorkerSlotBrk_Qv* slot = CurrentSlot.get();
    if (!slot) return;
    // The theft is called off before the worker is handed back, so SetWorker finds a slot that is
    // no longer being robbed.
    slot->StealingPlayer.reset();
    slot->IsStealing = false;
    slot->SetWorker(*this);
}

void WorkerBrk_Qv::SpawnWakeZone() {
    if (!wakeZone || !Data) return;
    auto* zone = foundation::PoolObjects::Ins().Spawn<WakeZoneBrk_Qv>(wakeZone, transform().position());
    if (!zone) return;
    // The ring is placed beside the worker, not under it, so it does not move along when the
    // worker is carried off.
    zone->transform().SetParent(transform().parent(), true);
    zone->DoWake(Data->WakeRange);
}

void WorkerBrk_Qv::SetNearest(bool value) {
    if (value == isNearest) return;
    isNearest = value;
    if (nearestGroup) nearestGroup->SetActive(value);
}

void WorkerBrk_Qv::SpawnAura(int rarity) {
    // The old aura is recycled whatever the new index is, so a rarity outside the templates, such
    // as -1, just removes it.
    if (aura) aura->Recycle();
    aura = SpawnUnder(auraTemplates, rarity, auraParent.get());
}

}  // namespace game
