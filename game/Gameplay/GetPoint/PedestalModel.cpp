/*
 * Instantiates a template under a parent and overwrites its local placement, so an offset or scale
 * stored in the template is lost. A failed instantiation gives null, just as an empty template
 * does.
 */
#include "game/Gameplay/GetPoint/PedestalModel.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

engine::GameObject* PlaceResetModel(const engine::Prefab& templ, engine::Transform& parent) {
    if (!templ) return nullptr;
    engine::GameObject* model = engine::Instantiate(templ, &parent);
    if (!model) return nullptr;
    engine::Transform& t = model->transform();
    t.SetLocalPosition(engine::Vector3::zero);
    t.SetLocalRotation(engine::Quaternion::identity);
    t.SetLocalScale(engine::Vector3::one);
    return model;
}

}  // namespace game
