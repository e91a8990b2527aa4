#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnScroll (a mouse wheel or a two-finger scroll, in
// `scrollDelta`); the event goes to the first component implementing it on the object under the pointer
// or on its parents.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
