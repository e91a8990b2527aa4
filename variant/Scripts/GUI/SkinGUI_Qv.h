#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"
#include "variant/Scripts/GUI/SelectSkinList_Qv.h"

namespace variant {

class ListShopData_Qv;

// The skin screen: a card for every skin of the data's skin list, drawn again at every opening. It
// pauses the game while open.
class SkinGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<SelectSkinList_Qv> list;

    void Open() override;

    // Unlocked skins first, then by sort priority, then by name; the list's order among equals.
    static std::vector<std::shared_ptr<ShopData_Qv>> SortedSkins(const ListShopData_Qv& skins);
};

}  // namespace variant
