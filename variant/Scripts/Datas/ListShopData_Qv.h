#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/ListBaseData.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"

namespace variant {

// A shop list with the saved choice of the item in use: the first item until one is chosen. A list holds
// at least one item.
//
// JSON: the items of "Datas" load as skins, the one kind of shop item the variant sells.
class ListShopData_Qv : public foundation::ListBaseData<ShopData_Qv> {
public:
    using Items = std::vector<std::shared_ptr<ShopData_Qv>>;

    std::string dataText;  // the authoring source; nothing reads it

    // (list ID, item now in use) on every Use.
    static inline engine::Event<const std::string&, ShopData_Qv&> OnChangeUsing;

    std::string usingKey() const { return "using_item_" + ID; }
    std::string UsingID() const;
    void SetUsingID(const std::string& id);
    // The item whose ID is in use; the first item when none has it. The stored ID is left as it is.
    std::shared_ptr<ShopData_Qv> Using() const;
    // Neither belonging to the list nor being owned is checked: that is the caller's.
    virtual void Use(ShopData_Qv& data);

    std::shared_ptr<ShopData_Qv> LockedSkin() const;
    Items GetLockedSkins() const;
    Items GetCanOwnSkins() const;
    Items OwnedSkins() const;
    bool HasNewItem() const;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
