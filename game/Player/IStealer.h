#pragma once

#include "engine/math/Vector3.h"

namespace game {

// A character the keeper may chase: the player and the bots.
class IStealer {
public:
    virtual ~IStealer() = default;

    virtual int GetInstanceID() const = 0;
    virtual bool CanAttack() const = 0;
    virtual bool IsStealing() const = 0;
    virtual void KnockUp(engine::Vector3 direction, float jumpforce, float moveSpeed) = 0;
    virtual engine::Vector3 GetPosition() const = 0;
};

}  // namespace game
