/*
 * Keeps a character's look while the pooled model that shows it comes and goes. The setters store
 * the weapon, wing, skates and move speed here and pass them to the model if there is one.
 * ChangeModel returns the old model to the pool, spawns the new skin's and applies the stored
 * values to it. Two events frame the swap, so that other code can let go of the old model and
 * attach to the new one.
 */
#include "game/Player/CharacterGraphicBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"

namespace game {

// Adopts a model already placed under the object, so a character can have a body before its first
// ChangeModel; CurrentSkin stays null until then.
void CharacterGraphicBrk_Qv::Awake() { Model = GetComponentInChildren<CharacterModelBrk_Qv>(); }

// What hangs on the carry slot is not the body's: going to the pool with it would deactivate a carried
// worker and end its routines. It waits on the character until the OnChangeModel handlers move it on.
void CharacterGraphicBrk_Qv::LiftCarried(CharacterModelBrk_Qv& model) {
    if (!model.StealSlot) return;
    // Moving a child away shortens the slot's list, so the loop takes index 0 until none is left.
    engine::Transform& holder = main ? *main : transform();
    while (model.StealSlot->childCount() > 0) model.StealSlot->GetChild(0).SetParent(holder);
}

void CharacterGraphicBrk_Qv::ChangeModel(std::shared_ptr<const SkinDataBrk_Qv> skin) {
    // Tested before the old model is touched, so a bad skin never leaves the character without a
    // body.
    if (!skin || !skin->ModelTemplate) {
        engine::Debug::LogErrorFormat("[CharacterGraphic] '{}': skin '{}' has no model template; model kept",
                                      name(), skin ? skin->ID : std::string("none"));
        return;
    }
    CurrentSkin = std::move(skin);
    if (Model) {
        if (Model->HandStorage_Qv) Model->HandStorage_Qv->ClearItems();
        // Has to come before Recycle, while the carried objects can still be moved off the model.
        LiftCarried(*Model);
        Model->Recycle();
        Model.reset();
        // Model is already null here, so handlers must not expect to reach the old body through
        // it.
        OnDestroyOldModel.Invoke();
    }
    Model = foundation::PoolObjects::Ins().Spawn<CharacterModelBrk_Qv>(CurrentSkin->ModelTemplate,
                                                                       main ? main.get() : &transform());
    // After a failed spawn the skin and outfit stay stored, but there is no body and OnChangeModel
    // is not raised.
    if (!Model) return;
    CharacterModelBrk_Qv& model = *Model;
    // A pooled model may still have the scale of its last use.
    model.transform().SetLocalScale(engine::Vector3::one);
    if (model.animator) {
        model.animator->SetMoveSpeed(moveSpeed);
        model.animator->SetUnscale(unscaledAnimation);
    }
    if (equipingWeapon && model.HandStorage_Qv) model.HandStorage_Qv->Hold(equipingWeapon.get());
    if (curentWing) model.SetWing(curentWing.get());
    if (currentRollerSkate) model.SetRollerSkate(currentRollerSkate.get());
    // Raised last, so handlers receive a model that already has its speed, time mode and outfit.
    OnChangeModel.Invoke(model);
}

void CharacterGraphicBrk_Qv::SetMoveSpeed(float speed) {
    moveSpeed = speed;
    if (Model && Model->animator) Model->animator->SetMoveSpeed(speed);
}

void CharacterGraphicBrk_Qv::SetAnimatorSpeed(float speed) {
    // Unlike the move speed, this is not stored, so ChangeModel does not pass it on to the next
    // model.
    if (Model && Model->animator) Model->animator->SetSpeed(speed);
}

void CharacterGraphicBrk_Qv::EquipWeapon(std::shared_ptr<const WeaponData_Qv> weapon) {
    equipingWeapon = std::move(weapon);
    // Storing null is allowed, and the null is handed on to the hand storage.
    if (Model && Model->HandStorage_Qv) Model->HandStorage_Qv->Hold(equipingWeapon.get());
}

void CharacterGraphicBrk_Qv::SetWing(std::shared_ptr<const WingData_Qv> wing) {
    curentWing = std::move(wing);
    if (Model) Model->SetWing(curentWing.get());
}

void CharacterGraphicBrk_Qv::SetRollerSkate(std::shared_ptr<const RollerData> roller) {
    currentRollerSkate = std::move(roller);
    if (Model) Model->SetRollerSkate(currentRollerSkate.get());
}

void CharacterGraphicBrk_Qv::ChangeRandomRollerSkate() {
    const auto* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->Rollers || data->Rollers->Datas.empty()) {
        SetRollerSkate(nullptr);
        return;
    }
    const auto& rollers = data->Rollers->Datas;
    // The upper bound is exclusive: with 4 rollers the index runs from 0 to 3. The empty list was
    // ruled out above.
    const int index = engine::Random::Range(0, static_cast<int>(rollers.size()));
    // An entry of another type casts to null, which takes the skates off.
    SetRollerSkate(std::dynamic_pointer_cast<const RollerData>(rollers[static_cast<size_t>(index)]));
}

}  // namespace game
