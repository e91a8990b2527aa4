#pragma once

#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/ModeItem_Qv.h"

namespace game {

// The mode menu's cards, pooled, in the world list's order.
class ModeItemList_Qv : public HjExtension::GUI::ListItemView<ModeItem_Qv, std::shared_ptr<WorldDataBrk_Qv>> {
};

}  // namespace game
