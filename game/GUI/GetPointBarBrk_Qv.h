#pragma once

#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"

namespace game {

// The live game's collect animation: the library's fly-in bar as it stands (icons on the real clock,
// a punch of the target at each landing).
class GetPointBarBrk_Qv : public HjExtension::UI::GetPointBar {};

}  // namespace game
