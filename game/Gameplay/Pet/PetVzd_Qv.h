#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Animations/YoYoAnimation.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

namespace game {

// The pooled body of an equipped pet: eases towards its follow point and bobs while it is far from it.
class PetVzd_Qv : public foundation::RecyclableObject {
public:
    std::shared_ptr<PetDataVzd_Qv> data;
    engine::Ref<HjExtension::Animation::YoYoAnimation> animation;
    engine::Ref<engine::Transform> followPoint;
    float speed = 1.5f;
    float rotationSpeed = 2.f;
    bool isMoving = false;

    const std::shared_ptr<PetDataVzd_Qv>& Data() const { return data; }
    // Follows `point` from now on, starting on it.
    void Init(engine::Transform* point);
    void SetSpeed(float value) { speed = value; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
