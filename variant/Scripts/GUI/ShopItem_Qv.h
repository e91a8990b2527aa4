#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/GUI/ObjectSetup_Qv.h"

namespace variant {

// A pet card: locked until a worker of the pet's rarity has been bought, then owned for watched videos
// from the shared counter; an owned pet shows its in-use mark or an equip button.
class ShopItem_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<PetData_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> usingGroup;
    engine::Ref<engine::Button> UnlockGroup;
    engine::Ref<ObjectSetup_Qv> coin;
    engine::Ref<ObjectSetup_Qv> speed;
    engine::Ref<engine::Text> watchText;
    engine::Ref<engine::Text> RarityText;
    bool isSelected = false;                     // nothing reads it
    std::function<void(ShopItem_Qv&)> OnSelect;  // nothing raises it

    void SetData(const std::shared_ptr<PetData_Qv>& pet, int index) override;
    void SetupRarityText();
    void ResetStates();
    void UpdateTextAds(int count);
    void OnClickWatch();
    void OnClickEquip() {}
    void OnClickUsing();
    void OnClickHasWorker();

protected:
    void Start() override;

private:
    void ShowWatchCount(int count);

    engine::Subscription onUpdateWatchCount;
};

}  // namespace variant
