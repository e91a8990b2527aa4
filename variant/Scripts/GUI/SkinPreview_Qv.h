#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "variant/Scripts/GUI/ShopPreview_Qv.h"

namespace variant {

class CharacterGraphic_Qv;
class SkinData_Qv;

// Shows a skin on a character that dances in real time, as the screens that show it pause the game.
// Any other item, or none, is ignored.
class SkinPreview_Qv : public ShopPreview_Qv {
public:
    engine::Ref<CharacterGraphic_Qv> graphic;

    void Preview(const std::shared_ptr<ShopData_Qv>& skin);
    void Preview(const std::shared_ptr<ShopData_Qv>& shopData, bool renew) override;

    // The body wears the skin and dances on real time; a body already dancing carries on.
    static void Dance(CharacterGraphic_Qv& body, const SkinData_Qv& skin);
};

}  // namespace variant
