#pragma once

#include "engine/core/Component.h"

namespace Extension::Animation {

// Scrolls its rectangle down by its own height every `timeMove` real seconds, endlessly.
class BGLoop : public engine::Component {
public:
    float timeMove = 1.f;

protected:
    void Start() override;
};

}  // namespace Extension::Animation
