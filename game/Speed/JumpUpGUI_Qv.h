#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Speed/JumpItem_Qv.h"
#include "game/Speed/SpeedItem_Wq.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The jump world's upgrade window: jump rows and one speed row, redrawn at every opening.
class JumpUpGUI_Qv : public publisher::ShowMrecGUI {
public:
    std::vector<engine::Ref<JumpItem_Qv>> JumpItems;
    engine::Ref<SpeedItem_Wq> SpeedItem;

    void Open() override;
    std::string Location() const override { return "JumpUpGUI"; }
};

}  // namespace game
