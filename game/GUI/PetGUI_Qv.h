#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/GUI/PetItemList_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The pet window: every pet of the catalogue as a row, and a button that equips the best ones.
class PetGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<PetItemList_Qv> pets;
    engine::Ref<engine::Button> equipBestButton;

    std::string Location() const override { return "PetGUI"; }
    void Open() override;
    void EquipBest();

protected:
    void Start() override;
};

}  // namespace game
