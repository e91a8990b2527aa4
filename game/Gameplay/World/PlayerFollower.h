#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps level with the player along z, but never goes back past minZ.
class PlayerFollower : public engine::Component {
public:
    float minZ = 0.f;

protected:
    void Update() override;
};

}  // namespace game
