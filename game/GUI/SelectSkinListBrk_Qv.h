#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/GUI/SkinItemBrk_Qv.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

// The skin rows of the shop. The row tapped last is the chosen one that Watch, OwnSkin and OnClickUse
// act on; without one they do nothing (logged).
class SelectSkinListBrk_Qv
    : public HjExtension::GUI::ListItemView<SkinItemBrk_Qv, std::shared_ptr<ShopDataBrk_Qv>> {
public:
    engine::Ref<SkinItemBrk_Qv> selectingSkin;

    void OnSeleted(SkinItemBrk_Qv& newSkin);
    void Watch();
    void OwnSkin();
    void OnClickUse();

protected:
    void OnItemSpawned(SkinItemBrk_Qv& item) override;
    void OnItemDisplayed(SkinItemBrk_Qv& item, int index) override;

private:
    ShopDataBrk_Qv* SelectedSkin() const;
};

}  // namespace game
