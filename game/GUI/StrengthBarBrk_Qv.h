#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class WorldDataBrk_Qv;

// The current world's strength, redrawn when the level changes or another world loads.
class StrengthBarBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> strengthText;

    void UpdateStrength();
    void UpdateValue(int level);
    void OnLoadWorld(const std::shared_ptr<WorldDataBrk_Qv>& world);

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
    engine::Subscription onLoadWorld;
};

}  // namespace game
