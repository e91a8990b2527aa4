#pragma once

#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"

namespace variant {

// The follower of an egg's spin and skip buttons.
class RandomButton_Qv : public FollowTransformButton_Qv {};

}  // namespace variant
