#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/ObjectActivator_Qv.h"

namespace variant {

// The action buttons for the way the player moves: the flying set while he rides a vehicle that flies,
// else the normal set; and the camera hint away once the camera cannot be turned.
class ActionGroupUI_Qv : public engine::Component {
public:
    engine::Ref<engine::GameObject> flyGroup;
    engine::Ref<engine::GameObject> normalGroup;
    engine::Ref<ObjectActivator_Qv> cameraTutorial;

    void ToggleFly(bool isFly);

protected:
    void Start() override { ToggleFly(false); }
    void Update() override;
};

}  // namespace variant
