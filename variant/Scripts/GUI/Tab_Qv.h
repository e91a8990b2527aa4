#pragma once

#include "engine/core/Ref.h"
#include "game/GUI/ShopListTab.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/GUI/ShopPreview_Qv.h"

namespace variant {

// A shop-list tab of the variant: the live game's list tab, which a tap on its own button selects, with
// the preview its items show in.
class Tab_Qv : public game::ShopListTab<Tab_Qv, ListShopData_Qv> {
public:
    engine::Ref<ShopPreview_Qv> Preview;

protected:
    void Start() override;
};

}  // namespace variant
