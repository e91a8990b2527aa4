#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace publisher {

// A second screen of the loading module; nothing opens it.
class LoadAOAGUI : public HjExtension::GUI::BaseGUI {};

}  // namespace publisher
