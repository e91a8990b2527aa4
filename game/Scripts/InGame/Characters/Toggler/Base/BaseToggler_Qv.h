#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Switches one aspect of a scene object between open and closed. SetState switches at once; Open and
// Close may animate and call `finish` (which may be empty) when done.
class BaseToggler_Qv : public engine::Component {
public:
    using Finish = std::function<void()>;

    std::string id;

    virtual void SetState(bool isOpen) = 0;
    virtual void Open(Finish finish) = 0;
    virtual void Close(Finish finish) = 0;
};

}  // namespace game
