#pragma once

#include <map>
#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/Player/ShopDataBrk_Qv.h"
#include "game/Roller/RollerItem.h"

namespace game {

// The roller shop's list of items.
class ListRollerItem : public HjExtension::GUI::ListItemView<RollerItem, std::shared_ptr<ShopDataBrk_Qv>> {
protected:
    void OnItemSpawned(RollerItem& item) override;
    void OnItemDisplayed(RollerItem& item, int index) override;

private:
    // Nothing selects a roller: wearing one goes through its own equip button.
    void OnSelectItem(RollerItem& /*item*/) {}

    std::map<int, engine::Subscription> selections;  // by item instance, so a respawned item is set once
};

}  // namespace game
