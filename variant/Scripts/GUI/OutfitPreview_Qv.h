#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "variant/Scripts/GUI/ShopPreview_Qv.h"

namespace variant {

class CharacterGraphic_Qv;

// An outfit's place on a screen; outfits show nothing yet.
class OutfitPreview_Qv : public ShopPreview_Qv {
public:
    engine::Ref<CharacterGraphic_Qv> graphic;

    void Preview(const std::shared_ptr<ShopData_Qv>& /*shopData*/, bool /*renew*/) override {}
};

}  // namespace variant
