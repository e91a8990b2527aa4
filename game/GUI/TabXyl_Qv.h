#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/GUI/ShopListTab.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

// A shop-list tab of the skin shop: the list's picture and a selected or unselected background.
class TabXyl_Qv : public ShopListTab<TabXyl_Qv, ListShopDataBrk_Qv> {
public:
    engine::Ref<engine::Text> nameText;
};

}  // namespace game
