#pragma once

#include "engine/input/Joystick.h"

namespace foundation {

// A stick whose ring appears where the finger goes down and trails the finger once the handle is
// pulled further than `moveThreshold` ring radii.
class CustomDynamicJoystick : public engine::Joystick {
public:
    float moveThreshold = 1.f;

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void SetUp() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     const engine::Camera* camera) override;
};

}  // namespace foundation
