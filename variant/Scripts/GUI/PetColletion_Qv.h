#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "variant/Scripts/GUI/ListPetItem_Qv.h"
#include "variant/Scripts/GUI/ShopItem_Qv.h"
#include "variant/Scripts/GUI/TabGroup_Qv.h"

namespace variant {

// The pet collection page. Nothing fills its list yet: opening it shows the page as it is.
class PetColletion_Qv : public TabGroup_Qv {
public:
    engine::Ref<ListPetItem_Qv> pets;
    engine::Ref<ShopItem_Qv> item;
    engine::Ref<engine::Text> equipText;

    void Open() override { TabGroup_Qv::Open(); }
    void UpdateEquipText() {}

protected:
    void Awake() override;

private:
    engine::Subscription onUnlockPet;
};

}  // namespace variant
