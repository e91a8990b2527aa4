#pragma once

#include "engine/core/Component.h"

namespace variant {

// Shows or hides its own object, touching it only when its own flag differs, so a caller may say the
// same thing every frame without re-running the object's enable and disable hooks.
class ObjectActivator_Qv : public engine::Component {
public:
    void Activate(bool isActive);
};

}  // namespace variant
