#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

// A shop-list tab of the skin shop: the list's picture and a selected or unselected background.
class TabXyl_Qv : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Sprite> bgSprites;  // 0 unselected, 1 selected
    std::function<void(TabXyl_Qv&)> OnSelect;
    bool isSelected = false;

    const std::shared_ptr<ListShopDataBrk_Qv>& ShopData_Qv() const { return shopData; }
    void SetShopData(std::shared_ptr<ListShopDataBrk_Qv> data);
    void Select() { Select(true); }
    void Deselect() { Select(false); }
    void Select(bool value);
    // Nothing when already selected.
    void Click();

private:
    std::shared_ptr<ListShopDataBrk_Qv> shopData;
};

}  // namespace game
