#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace SimpleCharacter {

// A cast described relative to a transform: where it starts (in the transform's axes), which way it points
// (Euler angles turning the forward axis) and how far it reaches.
struct CastConfig {
    int Layer = engine::Physics::DefaultRaycastLayers;
    bool IgnoreTrigger = false;
    float Distance = 1.f;
    engine::Vector3 StartOffset;
    engine::Vector3 Angle;
    engine::Color GizmosColor = engine::Color::white;

    engine::Vector3 Direction() const { return engine::Quaternion::Euler(Angle) * engine::Vector3::forward; }
    engine::QueryTriggerInteraction TriggerInteraction() const {
        return IgnoreTrigger ? engine::QueryTriggerInteraction::Ignore
                             : engine::QueryTriggerInteraction::UseGlobal;
    }
};

}  // namespace SimpleCharacter
