#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Roller/StatsData.h"

namespace game {

// Follows one roller-world stat (speed or jump) for the player: its current value and its saved level.
class StatsListener : public engine::Component {
public:
    std::shared_ptr<const StatsData> stats;  // set on the template
    engine::Event<float> OnChangeValue;
    float value = 0.f;
    int intValue = 0;

    // The saved level, read from the store on every call; 0 without a stat.
    int GetLevel() const;
    float GetValue(bool getDefault) const;
    void UpdateValue();
    void OnChangeStats(const std::string& id, int level);

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
};

}  // namespace game
