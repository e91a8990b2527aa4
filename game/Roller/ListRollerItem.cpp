/*
 * Hooks each spawned roller item's selection event to the list, after the base list has handled
 * the spawn; display is left to the base.
 */
#include "game/Roller/ListRollerItem.h"

namespace game {

void ListRollerItem::OnItemSpawned(RollerItem& item) {
    ListItemView::OnItemSpawned(item);
    selections[item.GetInstanceID()] =
        item.OnSelected.Subscribe([this](RollerItem& selected) { OnSelectItem(selected); });
}

void ListRollerItem::OnItemDisplayed(RollerItem& item, int index) {
    ListItemView::OnItemDisplayed(item, index);
}

}  // namespace game
