#pragma once

#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"

namespace game {

// A flying icon of the live game's templates.
class JumpIconBrk_Qv : public foundation::JumpIcon {
public:
    float timeCollect = 0.5f;  // a template value; the flight time is given to Jump
};

}  // namespace game
