#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Speed/SpeedItem_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The lava world's speed window: a pausing popup of speed rows.
class SpeedUpGUI_Qv : public publisher::ShowMrecGUI {
public:
    std::vector<engine::Ref<SpeedItem_Qv>> SpeedItems;

    void Open() override;
    std::string Location() const override { return "SpeedUpGUI"; }
};

}  // namespace game
