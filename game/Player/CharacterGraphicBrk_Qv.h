#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Player/CharacterModelBrk_Qv.h"

namespace game {

class SkinDataBrk_Qv;
class WeaponData_Qv;
class WingData_Qv;
class RollerData;

// The visible body of a character: owns the current pooled model of its skin and puts the outfit back on
// each new model.
class CharacterGraphicBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> main;  // parent of the model; the object itself when unset
    bool unscaledAnimation = false;
    std::shared_ptr<const WeaponData_Qv> equipingWeapon;
    std::shared_ptr<const WingData_Qv> curentWing;
    std::shared_ptr<const RollerData> currentRollerSkate;
    engine::Ref<CharacterModelBrk_Qv> Model;
    engine::Event<> OnDestroyOldModel;
    engine::Event<CharacterModelBrk_Qv&> OnChangeModel;
    float moveSpeed = 0.f;
    std::shared_ptr<const SkinDataBrk_Qv> CurrentSkin;

    // A skin without a model template keeps the current model.
    void ChangeModel(std::shared_ptr<const SkinDataBrk_Qv> skin);
    void SetMoveSpeed(float speed);
    void SetAnimatorSpeed(float speed);
    // The outfit setters remember the item even without a model, for the next model to wear.
    void EquipWeapon(std::shared_ptr<const WeaponData_Qv> weapon);
    void SetWing(std::shared_ptr<const WingData_Qv> wing);
    void SetRollerSkate(std::shared_ptr<const RollerData> roller);
    void ChangeRandomRollerSkate();

protected:
    void Awake() override;

private:
    void LiftCarried(CharacterModelBrk_Qv& model);
};

}  // namespace game
