#pragma once

#include "engine/core/Component.h"

namespace foundation {

// Keeps the root of its object's hierarchy alive across scene loads.
class DontDestroyTag : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace foundation
