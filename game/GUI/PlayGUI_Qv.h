#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the jump world. Opened by type; its content and behaviour come with its template.
class PlayGUI_Qv : public HjExtension::GUI::BaseGUI {};

}  // namespace game
