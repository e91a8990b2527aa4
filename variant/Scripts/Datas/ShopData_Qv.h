#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"

namespace variant {

class ListShopData_Qv;

// An item of a variant shop list. Its state is in the store; owning it also puts it in use. Only its
// kinds (SkinData_Qv) are authored.
class ShopData_Qv : public foundation::LockedFeatureData {
public:
    // The list that holds the item; the list sets it when the asset names none.
    std::weak_ptr<ListShopData_Qv> Manager;
    int Price = 0;  // as authored; nothing reads it

    static inline engine::Event<ShopData_Qv&> OnOwnShopItem;
    static inline engine::Event<> OnChangeNewTag;

    std::string newKey() const { return "shop_data_new_" + ID; }
    bool IsNew() const;
    void SetIsNew(bool value);
    bool IsUsing() const;
    void Use();
    // Unlocks and owns (with the chains), logs "own_shop", puts the item in use, then announces it.
    void Own(std::string_view placement) override;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
