#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the colliders of its object and children as a moving body: trigger contacts are reported only
// where a moving body (this, or a character controller) takes part. The engine simulates no dynamics;
// code or a navigation agent moves the object.
class Rigidbody : public Component {
public:
    bool isKinematic = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The colliders below decide again whether they are static.
    void TellColliders();
};

}  // namespace engine
