/*
 * Works out rebirth progress by scanning the list for owned entries, with no counter of its own,
 * and links each entry back to the list on load.
 */
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"

namespace game {

std::shared_ptr<RebirthData_Qv> ListRebirthData_Qv::GetFirstRebirth() const {
    for (const auto& rebirth : Datas) {
        if (rebirth && !rebirth->IsOwned()) return rebirth;
    }
    return nullptr;
}

int ListRebirthData_Qv::GetClaimedCount() const {
    int count = 0;
    for (const auto& rebirth : Datas) {
        if (rebirth && rebirth->IsOwned()) ++count;
    }
    return count;
}

std::shared_ptr<RebirthData_Qv> ListRebirthData_Qv::GetLastOwn() const {
    // Scans from the end, so a gap does not stop it: with entries 0 and 2 owned it returns entry
    // 2, while GetFirstRebirth returns entry 1.
    for (auto it = Datas.rbegin(); it != Datas.rend(); ++it) {
        if (*it && (*it)->IsOwned()) return *it;
    }
    return nullptr;
}

void ListRebirthData_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    auto self = std::static_pointer_cast<ListRebirthData_Qv>(weak_from_this().lock());
    // Without an owning shared_ptr there is nothing to link to, and the entries keep the Manager
    // they had.
    if (!self) return;
    for (const auto& rebirth : Datas) {
        if (rebirth) rebirth->Manager = self;
    }
}

}  // namespace game
