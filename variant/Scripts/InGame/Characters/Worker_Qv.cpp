/*
 * Takes a pooled worker from the conveyor to a house slot. SetData dresses it, and Move starts a
 * tweened ride that finishes in EndRide unless MoveToSlot cuts it short. From then on a coroutine
 * watches the walk and hands the worker to the slot. Data, CurrentSlot and the two flags isBought
 * and isMovingToSlot carry the state between these steps, and Update derives the animation from
 * the flags.
 */
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerInforBar_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace variant {

using engine::Vector3;
using HjExtension::TransformExtension;

namespace {
void Notify(const char* text) {
    if (AppManager_Qv* app = AppManager_Qv::Ins()) {
        app->ShowNotify(text);
    } else {
        engine::Debug::LogFormat("[Notify] {}", text);
    }
}
}  // namespace

// --- Set-up ---

void Worker_Qv::Start() {
    if (!buyButton) return;
    engine::Ref<Worker_Qv> self(this);
    buyButton->OnClickEvent = [self] {
        if (self) self->Buy();
    };
}

// Null data is ignored and the previous data and looks stay. A Halloween worker takes its size
// from SizeRarity, while the others take it from the rarity itself.
void Worker_Qv::SetData(WorkerData_Qv::Ptr data) {
    if (!data) return;
    Data = std::move(data);
    gameObject().SetName(Data->Name);
    if (inforBar) inforBar->SetData(*Data);
    if (Data->Rarity == game::Rarity::Halloween) {
        UpdateSizeRarity(Data->SizeRarity);
    } else {
        UpdateRarity(Data->Rarity);
    }
    if (graphic && Data->Skin) graphic->ChangeModel(*Data->Skin);
}

void Worker_Qv::SetBuyState(bool bought) {
    isBought = bought;
    if (buyButton) buyButton->SetInteractable(!bought);
    // On the conveyor the full model always shows.
    CharacterModel_Qv* model = graphic ? graphic->Model.get() : nullptr;
    if (model && model->lodGroup) model->lodGroup->enabledLOD = bought;
}

// --- Rarity looks ---

void Worker_Qv::SetSize(int step) {
    // The scale grows linearly with the step: with baseSize 1 and sizeUp 0.1, step 3 gives 1.3.
    // The bar is placed afterwards, so that an anchor moved by the scaling is read at its new
    // position.
    if (graphic)
        graphic->transform().SetLocalScale(Vector3::one * (baseSize + sizeUp * static_cast<float>(step)));
    if (inforBar && inforBarAnchor) inforBar->transform().SetPosition(inforBarAnchor->position());
}

void Worker_Qv::UpdateRarity(game::Rarity rarity) {
    SetSize(static_cast<int>(rarity));
    SpawnAura(rarity);
}

// Only the size follows the given value; the aura is the Halloween one for every size.
void Worker_Qv::UpdateSizeRarity(SizeRarity rarity) {
    SetSize(static_cast<int>(rarity));
    SpawnAura(game::Rarity::Halloween);
}

void Worker_Qv::SpawnAura(game::Rarity rarity) { SpawnAuraAt(static_cast<int>(rarity)); }
void Worker_Qv::SpawnAura(SizeRarity rarity) { SpawnAuraAt(static_cast<int>(rarity)); }

// The old aura goes back to its pool before the index is checked, so a worker with no matching
// template ends up with none rather than the one from its last use.
void Worker_Qv::SpawnAuraAt(int index) {
    if (aura) aura->Recycle();
    aura.reset();
    if (index < 0 || index >= static_cast<int>(auraVFXTemplates.size())) {
        engine::Debug::LogWarningFormat("[Worker] '{}' has no aura for rarity {}", name(), index);
        return;
    }
    engine::Transform* parent = auraParent ? auraParent.get() : &transform();
    aura = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(
        auraVFXTemplates[static_cast<size_t>(index)], parent);
    if (aura) TransformExtension::ResetLocalSize(aura->transform());
}

// --- The conveyor ---

void Worker_Qv::Move(Vector3 start, Vector3 end, float speed,
                     const std::vector<engine::Ref<engine::Transform>>& points) {
    // An earlier ride must end before the new one starts, or two tweens would move the same body.
    moveTween.Kill();
    // A pooled copy that last walked to a slot would be taken over by its agent on the belt.
    StopCoroutine(ieMoveToSlot);
    isMovingToSlot = false;
    if (agent) agent->Active(false);
    if (points.size() < 4 || !points[1] || !points[2] || !points[3]) {
        engine::Debug::LogErrorFormat("[Worker] '{}': a conveyor needs 4 points; the worker stands still",
                                      name());
        return;
    }
    engine::Transform& body = transform();
    body.SetPosition(start);
    // Turned after it is placed, because the look direction is taken from the body's current
    // position.
    body.SetRotation(TransformExtension::GetCharacterLookRotation(body, *points[1]));
    const Vector3 secondStart = points[2]->position();
    const engine::Ref<engine::Transform> secondFacing = points[3];
    engine::Ref<Worker_Qv> self(this);
    // The ride is two straight legs with a jump between them, from points[1] to points[2]. The
    // value named speed is the duration of a leg: 5 makes each leg last 5 seconds whatever its
    // length, 10 for the whole ride. points[0] is not read, since the start is passed separately.
    engine::Sequence ride = engine::Tweens::CreateSequence();
    ride.Append(engine::Tweens::Move(body, points[1]->position(), speed).SetEase(engine::Ease::Linear));
    ride.AppendCallback([self, secondStart, secondFacing] {
        if (!self) return;
        self->transform().SetPosition(secondStart);
        if (secondFacing)
            self->transform().SetRotation(
                TransformExtension::GetCharacterLookRotation(self->transform(), *secondFacing));
    });
    ride.Append(engine::Tweens::Move(body, end, speed).SetEase(engine::Ease::Linear));
    ride.AppendCallback([self] {
        if (self) self->EndRide();
    });
    ride.SetTarget(*this);
    moveTween = ride;
}

// The worker goes back to its pool first; the callbacks after that can still use Data because a
// pooled copy keeps its fields.
void Worker_Qv::EndRide() {
    Recycle();
    if (OnCollected) OnCollected(*this);
    if (!Data) return;
    OnMissed.Invoke(*Data);
    // The missed-worker offer is optional in a world: without it nothing more happens.
    if (WorkerUtilities_Qv* utilities = WorkerUtilities_Qv::Ins()) utilities->CheckShowMissWorker(Data);
}

// --- Buying and going home ---

void Worker_Qv::Buy() {
    // A second click does nothing, as MoveToSlot has set isBought by then.
    if (isBought || !Data) return;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    WorkerHouse_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    // The slot is looked up before any money is spent, so a full house costs the player nothing.
    WorkerSlot_Qv* slot = house ? house->GetAvailableSlot() : nullptr;
    if (!slot) {
        Notify(kFullSlotText);
        return;
    }
    const auto world = WorldLoader_Qv::CurrentWorld();
    // Spend is the last condition: once it succeeds, nothing below can refuse the purchase.
    if (!world || !world->Spend(Data->Price)) {
        Notify(kNoMoneyText);
        return;
    }
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(buySound);
    Data->BeBought();
    // A local copy keeps the bought data at hand for the event, whatever the callbacks run by
    // MoveToSlot do to Data.
    const WorkerData_Qv::Ptr bought = Data;
    MoveToSlot(*slot);
    OnBoughtByPlayer.Invoke(*bought);
}

// Ends the ride first, so that EndRide cannot report a bought worker as missed. The slot gets its
// worker before the walk begins, not on arrival, and OnCollected tells the spawner that the worker
// has left the belt.
void Worker_Qv::MoveToSlot(WorkerSlot_Qv& slot) {
    moveTween.Kill();
    slot.SetWorker(*this);
    SetBuyState(true);
    if (OnCollected) OnCollected(*this);
    StopCoroutine(ieMoveToSlot);
    ieMoveToSlot = StartCoroutine(IEMoveToSlot(engine::Ref<WorkerSlot_Qv>(slot)));
}

engine::Routine Worker_Qv::IEMoveToSlot(engine::Ref<WorkerSlot_Qv> slot) {
    isMovingToSlot = true;
    // A slot without a move point leaves target null: the loop below is skipped and the worker is
    // seated at once.
    engine::Transform* target = slot && slot->movePoint ? slot->movePoint.get() : nullptr;
    if (agent) {
        agent->Active(true);
        if (target) agent->SetDestination(target->position());
    }
    // A walk begun at time 100 is given up at 120, and the worker is then seated exactly as if it
    // had arrived.
    const float giveUpAt = engine::Time::time() + kMoveToSlotTimeout;
    // The slot is tested again every frame, because it can disappear while the worker is still
    // walking.
    while (slot && target &&
           Vector3::Distance(transform().position(), target->position()) > kArriveDistance) {
        if (engine::Time::time() >= giveUpAt) {
            engine::Debug::LogWarningFormat("[Worker] '{}' did not reach slot '{}' in {} s; seated there",
                                            name(), slot->name(), kMoveToSlotTimeout);
            break;
        }
        co_await engine::NextFrame();
    }
    isMovingToSlot = false;
    if (!slot) {
        // Its house went with the world: nowhere to sit.
        if (agent) agent->Active(false);
        Recycle();
        co_return;
    }
    slot->SetTime(*this);
    slot->WorkerEnter(*this);
}

// The agent is switched off first; left on, it could go on steering the body away from the slot's
// origin.
void Worker_Qv::EnterSlot(engine::Transform& slot) {
    if (agent) agent->Active(false);
    transform().SetParent(&slot, true);
    transform().SetLocalPosition(Vector3::zero);
    transform().SetLocalEulerAngles(Vector3::zero);
}

// The return of a stolen worker: the slot's theft is closed first, then the worker is set and
// seated directly, without the walk of a purchase.
void Worker_Qv::BackToLastSlot() {
    WorkerSlot_Qv* slot = CurrentSlot.get();
    if (!slot) {
        engine::Debug::LogWarningFormat("[Worker] '{}' has no slot to go back to", name());
        return;
    }
    slot->FinishSteal();
    slot->SetWorker(*this);
    slot->WorkerEnter(*this);
}

// --- Per frame ---

void Worker_Qv::Update() {
    CharacterModel_Qv* model = graphic ? graphic->Model.get() : nullptr;
    CharacterAnimator_Qv* animator = model ? model->animator.get() : nullptr;
    // Switches only when the animator is in another state or asks for a refresh. The request is
    // cleared here, so one request causes one switch.
    if (animator && (animator->CurrentState != AnimationState::Locomotion || animator->refreshState)) {
        animator->refreshState = false;
        animator->SwitchState(AnimationState::Locomotion);
    }
    // An unbought worker counts as moving, so it walks on the belt; a bought one walks only until
    // its slot is reached, then gets 0.
    if (graphic) graphic->SetMoveSpeed(IsMoving() ? 1.f : 0.f);
}

}  // namespace variant
