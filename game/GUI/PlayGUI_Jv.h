#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the roller world. Opened by type; its content and behaviour come with its template.
class PlayGUI_Jv : public HjExtension::GUI::BaseGUI {};

}  // namespace game
