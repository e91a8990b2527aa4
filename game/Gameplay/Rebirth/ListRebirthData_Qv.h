#pragma once

#include <memory>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"

namespace game {

// The rebirths in the order they are claimed.
class ListRebirthData_Qv : public foundation::ListBaseData<RebirthData_Qv> {
public:
    // The next rebirth to claim: the first not owned, or null once all are.
    std::shared_ptr<RebirthData_Qv> GetFirstRebirth() const;
    // The last owned rebirth of the list, or null; read from the store on each call.
    std::shared_ptr<RebirthData_Qv> GetLastOwn() const;
    int GetClaimedCount() const;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
