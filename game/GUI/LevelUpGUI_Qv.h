#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The strength level-up popup: the strength before and after the level just reached.
class LevelUpGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<engine::Text> prevStrength;
    engine::Ref<engine::Text> currentStrength;

    std::string Location() const override { return "LevelUp"; }
    void Open() override;
};

}  // namespace game
