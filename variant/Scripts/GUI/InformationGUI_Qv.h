#pragma once

#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace variant {

// What the player reads when play starts; the game waits, paused, until he closes it.
class InformationGUI_Qv : public HjExtension::GUI::BasePauseGUI {};

}  // namespace variant
