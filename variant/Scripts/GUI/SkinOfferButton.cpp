/*
 * Each frame the button is shown or hidden by whether an unowned skin is left. A click looks the
 * skin up afresh and hands it to the offer screen it opens.
 */
#include "variant/Scripts/GUI/SkinOfferButton.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/GUI/GetSkinGUI_Qv.h"
#include "variant/Scripts/GUI/SkinGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

void SkinOfferButton::Start() { engine::BindClick(button, this, &SkinOfferButton::Click); }

void SkinOfferButton::Update() {
    if (button) button->gameObject().SetActive(NextSkin() != nullptr);
}

std::shared_ptr<SkinData_Qv> SkinOfferButton::NextSkin() {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    if (!data || !data->ShopSkins) return nullptr;
    for (const auto& item : SkinGUI_Qv::SortedSkins(*data->ShopSkins)) {
        // Shop entries that are not skins cast to null and are passed over, so they never count as
        // an offer.
        auto skin = std::dynamic_pointer_cast<SkinData_Qv>(item);
        if (skin && !skin->IsOwned()) return skin;
    }
    return nullptr;
}

void SkinOfferButton::Click() {
    auto next = NextSkin();
    // The last skin may have become owned since the latest Update, so a click can still find none.
    if (!next) return;
    if (auto* offer = HjExtension::GUI::GUIController::Ins().Open<GetSkinGUI_Qv>())
        offer->SetSkin(std::move(next));
}

}  // namespace variant
