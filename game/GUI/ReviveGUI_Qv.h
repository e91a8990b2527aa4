#pragma once

#include <string>

#include "game/GUI/SaveGameGUIYrm_Qv.h"

namespace game {

// A second chance after a death: a video revives the player where he fell; refusing sends him home
// without what he carried.
class ReviveGUI_Qv : public SaveGameGUIYrm_Qv {
public:
    std::string id;

    std::string Location() const override { return "revive"; }
    std::string AdsPlacement() const override { return "popup_revive_" + id; }
    void Accept() override;
    void Deny() override;
};

}  // namespace game
