/*
 * Binds the generic list view to pet rows and shared pet data, adding nothing.
 */
#pragma once

#include <memory>

#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/GUI/PetItem_Qv.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

namespace game {

class PetItemList_Qv : public HjExtension::GUI::ListItemView<PetItem_Qv, std::shared_ptr<PetDataVzd_Qv>> {};

}  // namespace game
