#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace variant {

class SelectCharList_Qv;

// The conveyor's worker filter for testers: every worker of the current world with a tick box; while
// any is ticked the conveyor makes only ticked workers.
class SelectCharGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<SelectCharList_Qv> itemList;

    void Open() override;
    void Close() override;
};

}  // namespace variant
