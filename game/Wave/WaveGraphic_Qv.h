#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Wave/DisasterData_Qv.h"

namespace game {

// Holds the model of the kind a wave shows, swapping pooled models when the kind changes.
class WaveGraphic_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> main;
    engine::Ref<foundation::RecyclableObject> Model;
    std::function<void()> OnDestroyOldModel;
    DisasterData_Qv::Ptr CurrentWave;

    void ChangeModel(const DisasterData_Qv::Ptr& wave);

protected:
    void Awake() override;
};

}  // namespace game
