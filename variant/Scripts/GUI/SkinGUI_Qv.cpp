/*
 * Sorts a copy of the skin list at each opening and hands it to the card list, leaving the data's
 * own order alone. The sort reads the unlock state each time, so a newly unlocked skin moves up at
 * the next opening.
 */
#include "variant/Scripts/GUI/SkinGUI_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/GUI/NameOrder.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"

namespace variant {

std::vector<std::shared_ptr<ShopData_Qv>> SkinGUI_Qv::SortedSkins(const ListShopData_Qv& skins) {
    std::vector<std::shared_ptr<ShopData_Qv>> sorted;
    for (const auto& skin : skins.Datas) {
        // Empty entries are dropped here because the comparison below reads through both pointers.
        if (skin) sorted.push_back(skin);
    }
    // A fixed name order, not the machine's language: the same save shows the same cards everywhere.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const bool aUnlocked = a->IsUnlocked();
        // Unlock state outranks priority: an unlocked skin of priority 5 comes before a locked one
        // of priority 1.
        if (aUnlocked != b->IsUnlocked()) return aUnlocked;
        if (a->SortPriority != b->SortPriority) return a->SortPriority < b->SortPriority;
        return NameOrder()(a->Name, b->Name);
    });
    return sorted;
}

void SkinGUI_Qv::Open() {
    BasePauseGUI::Open();
    // Logged before the data check, so an opening counts even when there are no cards.
    VariantAnalytics::Log("show_select_skin");
    const DataManager_Qv* data = DataManager_Qv::Ins();
    if (!data || !data->ShopSkins) {
        engine::Debug::LogError("[SkinGUI] the skin list is not loaded; no cards to show");
        return;
    }
    if (list) list->Display(SortedSkins(*data->ShopSkins));
}

}  // namespace variant
