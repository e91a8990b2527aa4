#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/GUI/ShopPreviewBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"

namespace game {

// Shows a skin on a standing character, animated in real time because the shop pauses the game. Any
// other item, or none, is ignored.
class SkinPreviewBrk_Qv : public ShopPreviewBrk_Qv {
public:
    engine::Ref<CharacterGraphicBrk_Qv> graphic;

    void Preview(const std::shared_ptr<ShopDataBrk_Qv>& skin);
    void Preview(const std::shared_ptr<ShopDataBrk_Qv>& shopData, bool renew) override;
};

}  // namespace game
