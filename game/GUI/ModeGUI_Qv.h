#pragma once

#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace game {

// The mode menu, a pausing popup. Opened by type; its content and behaviour come with its template.
class ModeGUI_Qv : public HjExtension::GUI::BasePauseGUI {};

}  // namespace game
