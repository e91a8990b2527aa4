#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The panel that covers a change of world; its look is all in its template.
class LoadWorldGUIBrk_Qv : public HjExtension::GUI::BaseGUI {};

}  // namespace game
