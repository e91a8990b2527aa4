/*
 * Shows a shop list's picture on its tab and swaps the background with the selection. A click only
 * reports the tab through OnSelect; the selected state changes when Select is called.
 */
#include "game/GUI/TabXyl_Qv.h"

namespace game {

void TabXyl_Qv::SetShopData(std::shared_ptr<ListShopDataBrk_Qv> data) {
    shopData = std::move(data);
    if (!avatarImage || !shopData) return;
    avatarImage->sprite = shopData->Avatar;
    // Must follow the sprite change, since the size is taken from the sprite in place.
    avatarImage->SetNativeSize();
}

void TabXyl_Qv::Select(bool value) {
    isSelected = value;
    // Entry 0 is the unselected background and entry 1 the selected one; a missing entry leaves
    // the current background.
    const size_t entry = value ? 1 : 0;
    if (bgImage && entry < bgSprites.size()) bgImage->sprite = bgSprites[entry];
}

void TabXyl_Qv::Click() {
    if (isSelected) return;
    if (OnSelect) OnSelect(*this);
}

}  // namespace game
