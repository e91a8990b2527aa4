#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

class ListRebirthData_Qv;

// One rebirth step: claimed once (its owned flag), it grants its income multiplier.
class RebirthData_Qv : public foundation::LockedFeatureData {
public:
    std::weak_ptr<ListRebirthData_Qv> Manager;  // set by the list that holds it
    float MoneyMult = 1.f;
    int JumpHeight = 0;
    std::vector<WorkerDataBrk_Qv::Ptr> RequireWorkers;
    int RequireSpeed = 0;

    static inline engine::Event<> OnClaimed;

    // Owns the rebirth, then raises OnClaimed.
    void Claim();
    // The speed value a claim by requirement needs: this rebirth's own, or a ladder by list position
    // when the remote switch asks for it.
    int GetRequireSpeed() const;
    // The player's speed value reaches GetRequireSpeed; otherwise `requirementWarning` says why not.
    bool MeetRequirement(std::string& requirementWarning) const;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
