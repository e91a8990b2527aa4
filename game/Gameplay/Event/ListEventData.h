#pragma once

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Gameplay/Event/EventData_Qv.h"

namespace game {

// The night events in the order of the nights.
class ListEventData : public foundation::ListBaseData<EventData_Qv> {};

}  // namespace game
