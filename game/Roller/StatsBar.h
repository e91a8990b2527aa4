/*
 * Declares a text display that follows one stat through the shared level event.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Roller/StatsData.h"

namespace game {

// Shows one stat's saved level.
class StatsBar : public engine::Component {
public:
    // Without a stat the text keeps its content and events are ignored.
    std::shared_ptr<const StatsData> stats;
    engine::Ref<engine::Text> valueText;

    // The parameter has no effect; calling this without one redraws just the same.
    void ChangeValue(int unused = 0);
    void ChangeLevel(const std::string& id, int level);

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
};

}  // namespace game
