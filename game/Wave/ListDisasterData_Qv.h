#pragma once

#include <memory>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Wave/DisasterData_Qv.h"

namespace game {

// The kinds of one disaster phase, weakest first: a faster player is sent the later entries.
class ListDisasterData_Qv : public foundation::ListBaseData<DisasterData_Qv> {
public:
    using Ptr = std::shared_ptr<ListDisasterData_Qv>;
};

}  // namespace game
