#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace variant {

// Covers the screen while a world changes; its look is all in its template.
class LoadWorldGUI_Qv : public HjExtension::GUI::BaseGUI {};

}  // namespace variant
