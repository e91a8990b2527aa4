#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "game/GUI/ModeItemList_Qv.h"

namespace game {

// The mode menu, a pausing popup: one card a world, drawn again at every opening so a change of the
// remote lock list or of a saved unlock shows at once.
class ModeGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<ModeItemList_Qv> listItem;

    void Open() override;
};

}  // namespace game
