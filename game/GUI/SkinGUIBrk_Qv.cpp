/*
 * Builds the skin shop's tabs once and fills the row list from the selected tab. Open runs Init
 * and then selects the first tab; later tab clicks arrive at OnSelectTab through each tab's
 * OnSelect.
 */
#include "game/GUI/SkinGUIBrk_Qv.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void SkinGUIBrk_Qv::Open() {
    ShowMrecGUI::Open();
    Init();
    // Calls OnSelectTab directly because a tab's Click does nothing when it is already selected,
    // and the rows must be redrawn at each opening.
    if (!spawnedTabs.empty() && spawnedTabs.front()) OnSelectTab(*spawnedTabs.front());
}

void SkinGUIBrk_Qv::Init() {
    if (isInitialized) return;
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->ShopSkins) {
        // Tried again at the next opening: the lists may not have loaded yet.
        engine::Debug::LogError("[SkinShop] the skins list is not loaded");
        return;
    }
    isInitialized = true;
    for (const auto& shopList : {data->ShopSkins}) {
        auto* go = engine::Instantiate(tabTemplate, tabParent.get());
        TabXyl_Qv* tab = go ? go->GetComponent<TabXyl_Qv>() : nullptr;
        if (!tab) {
            engine::Debug::LogError("[SkinShop] the tab template gives no tab");
            continue;
        }
        tab->SetShopData(shopList);
        tab->OnSelect = engine::WeakBind(this, &SkinGUIBrk_Qv::OnSelectTab);
        tab->Select(false);
        spawnedTabs.emplace_back(tab);
    }
}

void SkinGUIBrk_Qv::OnSelectTab(TabXyl_Qv& tab) {
    // Deselecting comes first, so choosing the same tab again still ends with it selected.
    if (selectingTab) selectingTab->Select(false);
    tab.Select(true);
    selectingTab = tab;
    std::vector<std::shared_ptr<ShopDataBrk_Qv>> rows;
    if (tab.ShopData_Qv()) rows = tab.ShopData_Qv()->Datas;
    // Owned items move to the front and both halves keep their order: A, B, C, D with B and D
    // owned becomes B, D, A, C. Null entries go with the unowned ones.
    std::stable_partition(rows.begin(), rows.end(), [](const std::shared_ptr<ShopDataBrk_Qv>& item) {
        return item && item->IsOwned();
    });
    if (list) list->Display(rows);
}

}  // namespace game
