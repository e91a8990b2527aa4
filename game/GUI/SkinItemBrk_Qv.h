#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

class AdsTxt_Qv;

// A skin row of the shop: a tap puts an owned skin on, or pays a locked one in watched ads and owns it.
// Every row of a list redraws when the list's used item changes; pooled rows stay subscribed.
class SkinItemBrk_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<ShopDataBrk_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    engine::Sprite lockBGSprite;
    engine::Sprite ownBGSprite;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<AdsTxt_Qv> adsText;
    engine::Ref<engine::Text> descriptionText;
    // The list's choice of this row; a tap raises it, so the screen's buttons act on the tapped skin.
    std::function<void(SkinItemBrk_Qv&)> OnSelected;
    bool isSelecting = false;  // while true, taps are ignored

    void SetData(const std::shared_ptr<ShopDataBrk_Qv>& data, int index) override;
    void ResetStates();
    engine::Sprite GetBGSprite() const;
    void Select();
    void OnChangeUsing(const std::string& id, ShopDataBrk_Qv* data);

protected:
    void Start() override;

private:
    engine::Subscription onChangeUsing;
};

}  // namespace game
