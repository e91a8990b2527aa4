#pragma once

#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/GUI/ShopItem_Qv.h"

namespace variant {

// The pet cards of the collection page.
class ListPetItem_Qv : public HjExtension::GUI::ListItemView<ShopItem_Qv, std::shared_ptr<PetData_Qv>> {};

}  // namespace variant
