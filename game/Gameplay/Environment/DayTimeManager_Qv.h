#pragma once

#include <memory>

#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Event/EventData_Qv.h"

namespace game {

// Day and night of a world scene. The saved flag is the one truth of which phase runs, so the answer
// holds across launches and does not depend on this manager's own state.
class DayTimeManager_Qv : public foundation::Singleton<DayTimeManager_Qv> {
public:
    static constexpr const char* IS_DAY_TIME = "forest_is_day_time";

    // The event of the coming or running night.
    std::shared_ptr<EventData_Qv> CurrentEvent;

    bool IsDay() const;
};

}  // namespace game
