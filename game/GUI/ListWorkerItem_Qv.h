#pragma once

#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/GUI/DelayListItemView_Qv.h"
#include "game/GUI/WorkerItem_Qv.h"

namespace game {

// The collection's worker list, revealed one by one.
class ListWorkerItem_Qv : public DelayListItemView_Qv<WorkerItem_Qv, WorkerDataBrk_Qv::Ptr> {};

}  // namespace game
