#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the lava world. Opened by type; its content and behaviour come with its template.
class PlayGUIBrk_Qv : public HjExtension::GUI::BaseGUI {};

}  // namespace game
