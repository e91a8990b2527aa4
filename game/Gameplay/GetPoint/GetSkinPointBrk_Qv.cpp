/*
 * Places a skin's model on the pedestal at scale 1 and starts its dance when an animator is found
 * in it.
 */
#include "game/Gameplay/GetPoint/GetSkinPointBrk_Qv.h"

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"

namespace game {

engine::GameObject* GetSkinPointBrk_Qv::PlaceModel(engine::Transform& parent) {
    if (!skinData || !skinData->ModelTemplate) return nullptr;
    engine::GameObject* model = engine::Instantiate(skinData->ModelTemplate, &parent);
    if (!model) return nullptr;
    // Only the scale is reset here; the position and rotation stay as instantiated.
    model->transform().SetLocalScale(engine::Vector3::one);
    if (auto* animator = model->GetComponentInChildren<engine::Animator>()) animator->Play("Dance");
    return model;
}

}  // namespace game
