#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

// Shows a shop item somewhere on a screen.
class ShopPreviewBrk_Qv : public engine::Component {
public:
    ~ShopPreviewBrk_Qv() override = 0;

    virtual void Preview(const std::shared_ptr<ShopDataBrk_Qv>& shopData, bool renew) = 0;
};

inline ShopPreviewBrk_Qv::~ShopPreviewBrk_Qv() = default;

}  // namespace game
