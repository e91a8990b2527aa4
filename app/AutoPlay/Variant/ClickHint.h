#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// A click hint pauses the game and masks the screen around one button: a person reads it for a moment,
// then taps the button it points at.
class ClickHint : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double seenAt = -1.0;
};

}  // namespace app::variant
