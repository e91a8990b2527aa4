/*
 * Filters a shop list down to the items still to be owned, skipping null entries and leaving the
 * input untouched.
 */
#include "variant/Scripts/Datas/ShopDataExtension.h"

namespace variant {

std::vector<std::shared_ptr<ShopData_Qv>> ShopDataExtension::LockedDatas(
    const std::vector<std::shared_ptr<ShopData_Qv>>& items) {
    std::vector<std::shared_ptr<ShopData_Qv>> out;
    for (const auto& item : items) {
        if (item && !item->IsOwned()) out.push_back(item);
    }
    return out;
}

}  // namespace variant
