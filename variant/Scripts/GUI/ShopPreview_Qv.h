#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"

namespace variant {

// Shows a shop item somewhere on a screen.
class ShopPreview_Qv : public engine::Component {
public:
    ~ShopPreview_Qv() override = 0;

    virtual void Preview(const std::shared_ptr<ShopData_Qv>& shopData, bool renew) = 0;
};

inline ShopPreview_Qv::~ShopPreview_Qv() = default;

}  // namespace variant
