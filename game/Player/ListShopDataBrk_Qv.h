#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

// A shop list of one kind of outfit item, with the saved choice of the item in use.
//
// JSON: "ItemType" names the kind of every item ("Skin", "Weapon", "Wing", "Roller"; absent: plain shop
// items), so items written inline or named by path load as that kind.
class ListShopDataBrk_Qv : public foundation::ListBaseData<ShopDataBrk_Qv> {
public:
    std::string ItemType;

    // (list ID, item) whenever a list's used item is set.
    static inline engine::Event<const std::string&, ShopDataBrk_Qv*> OnChangeUsing;

    virtual void Use(ShopDataBrk_Qv& item);

    std::string usingKey() const { return "using_item_" + ID; }
    std::string UsingID() const;
    void SetUsingID(const std::string& id);
    std::shared_ptr<ShopDataBrk_Qv> Using() const;

    std::shared_ptr<ShopDataBrk_Qv> LockedSkin() const;
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> GetLockedSkins() const;
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> GetCanOwnSkins() const;
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> OwnedSkins() const;
    bool HasNewItem() const { return false; }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
