#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Data/Level/LevelDataBrk_Qv.h"

namespace game {

// A ladder of steps climbed with earned money, at most one step per gain; its state is saved per ID.
class ListLevelDataBrk_Qv : public foundation::ListBaseData<LevelDataBrk_Qv> {
public:
    static inline engine::Event<const foundation::BigNumber&> OnChangeMoneyEarn;
    static inline engine::Event<int> OnChangeLevel;
    static inline engine::Event<int> OnUpLevel;

    std::string LevelKey() const { return "world_level_" + ID; }
    std::string EarnedKey() const { return "level_earned_" + ID; }

    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    // Null only for an empty ladder.
    std::shared_ptr<LevelDataBrk_Qv> CurrentLevelData() const;
    std::shared_ptr<LevelDataBrk_Qv> NextLevelData() const;
    foundation::BigNumber Money() const;
    void SetMoney(const foundation::BigNumber& value);

    void UpLevel();
    void AddMoney(const foundation::BigNumber& amount);
};

}  // namespace game
