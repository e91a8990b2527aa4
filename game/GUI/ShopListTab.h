#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// What the shops' list tabs of both game families share: the list's picture and a selected or
// unselected background. `Tab` is the tab's own class, `List` its kind of shop list.
template <typename Tab, typename List>
class ShopListTab : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> avatarImage;
    std::vector<engine::Sprite> bgSprites;  // 0 unselected, 1 selected
    std::function<void(Tab&)> OnSelect;
    bool isSelected = false;

    const std::shared_ptr<List>& ShopData_Qv() const { return shopData; }
    void SetShopData(std::shared_ptr<List> data) {
        shopData = std::move(data);
        if (!avatarImage || !shopData) return;
        avatarImage->sprite = shopData->Avatar;
        avatarImage->SetNativeSize();
    }
    void Select() { Select(true); }
    void Deselect() { Select(false); }
    void Select(bool value) {
        isSelected = value;
        const size_t entry = value ? 1 : 0;
        if (bgImage && entry < bgSprites.size()) bgImage->sprite = bgSprites[entry];
    }
    // Nothing when already selected.
    void Click() {
        if (isSelected) return;
        if (OnSelect) OnSelect(static_cast<Tab&>(*this));
    }

private:
    std::shared_ptr<List> shopData;
};

}  // namespace game
