#pragma once

#include "engine/core/Component.h"

namespace variant {

// A piece of a world's look that follows either the day/night flag (isDay set) or the seasonal theme
// (isDay clear).
class ElementBase_Qv : public engine::Component {
public:
    bool isDay = false;

    // `active`: it is day.
    virtual void SwitchDay(bool active) = 0;
    // `active`: the theme is on.
    virtual void ApplyTheme(bool active) = 0;
};

}  // namespace variant
