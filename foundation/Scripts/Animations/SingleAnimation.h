#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace HjExtension::Animation {

// A one-shot animation of its own object; `finish` (may be empty) runs when it has played.
class SingleAnimation : public engine::Component {
public:
    virtual void Play(std::function<void()> finish) = 0;
    virtual void Stop() = 0;
};

}  // namespace HjExtension::Animation
