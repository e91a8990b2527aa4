#pragma once

#include <memory>
#include <vector>

#include "variant/Scripts/Datas/ShopData_Qv.h"

namespace variant {

class ShopDataExtension {
public:
    // The items not owned, in the given order.
    static std::vector<std::shared_ptr<ShopData_Qv>> LockedDatas(
        const std::vector<std::shared_ptr<ShopData_Qv>>& items);
};

}  // namespace variant
