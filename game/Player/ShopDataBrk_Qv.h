#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Data/Level/RarityLava.h"

namespace game {

class ListShopDataBrk_Qv;

// One outfit item (skin, weapon, wing, roller) of a shop list; owning it also puts it on.
class ShopDataBrk_Qv : public foundation::LockedFeatureData {
public:
    // The list that holds the item; the list sets it when the asset names none. Not owning: the list
    // owns its items.
    std::weak_ptr<ListShopDataBrk_Qv> Manager;
    int Price = 0;
    int AdPrice = 0;
    foundation::BigNumber RollerPrice;
    RarityLava Rarity = RarityLava::Common;
    bool ShowDescription = false;
    engine::Sprite DescriptionIcon;

    static inline engine::Event<ShopDataBrk_Qv&> OnOwnShopItem;
    static inline engine::Event<> OnChangeNewTag;

    void Use();
    bool IsUsing() const;
    void Own(std::string_view placement) override;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
