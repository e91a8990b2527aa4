#pragma once

#include "foundation/Packages/Extension/TransformFollower/TransformFollowerUI.h"
#include "foundation/Packages/Extension/TransformFollower/UIFollowPoint.h"

namespace HjExtension::GUI {

// A follow point with a plain follower.
class BasicFP : public UIFollowPoint<TransformFollowerUI> {};

}  // namespace HjExtension::GUI
