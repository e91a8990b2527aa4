#pragma once

#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"
#include "variant/Scripts/GUI/SkinItem_Qv.h"

namespace variant {

// The skin cards of the skin screen.
class SelectSkinList_Qv : public HjExtension::GUI::ListItemView<SkinItem_Qv, std::shared_ptr<ShopData_Qv>> {};

}  // namespace variant
