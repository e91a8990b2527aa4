#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Turns its object as the main camera is turned (only about the vertical axis with onlyY), so boards
// face the view.
class FollowCameraObjectBrk_Qv : public engine::Component {
public:
    bool onlyY = false;
    engine::Ref<engine::Camera> camera;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
