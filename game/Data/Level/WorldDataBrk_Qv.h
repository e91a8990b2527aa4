#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Data/Level/GameMode.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

class ListWorkerDataBrk_Qv;
class StrengthDataBrk_Qv;
class ListRebirthData_Qv;

// A world (one per mode): its scene name (`Name`), ladders and the world's saved money. Nothing is cached:
// every read goes to the store and every write is stored at once.
class WorldDataBrk_Qv : public foundation::BaseData {
public:
    bool CommingSoon = false;
    bool IsNewMode = false;
    bool IsTrending = false;
    bool IsLvMode = false;
    bool IsJvMode = false;
    bool DefaultUnlocked = false;
    engine::Sprite Tag;
    engine::Prefab WorkerTemplate;
    std::shared_ptr<ListWorkerDataBrk_Qv> Workers;
    std::shared_ptr<ListWorkerDataBrk_Qv> AllWorkers;
    std::shared_ptr<ListWorkerDataBrk_Qv> LuckyWorkers;
    std::shared_ptr<StrengthDataBrk_Qv> Strength;
    std::shared_ptr<ListRebirthData_Qv> AllRebirths;
    foundation::BigNumber defaultMoney;
    foundation::BigNumber defaultMoneySpeed;
    int MinBotGap = 0;
    int MaxBotGap = 0;

    static inline engine::Event<const foundation::BigNumber&> OnChangeMoney;
    static inline engine::Event<const foundation::BigNumber&> OnChangeTotalMoney;
    // (amount gained, coin icons the coin bar flies in)
    static inline engine::Event<const foundation::BigNumber&, int> OnGetMoney;

    GameMode CurrentMode() const;
    std::string MoneyKey() const { return "money_" + ID; }
    std::string MoneyEarnKey() const { return "money_earned_" + ID; }
    std::string UNLOCK_KEY() const { return "workld_unlocked_" + ID; }

    foundation::BigNumber Money() const;
    void SetMoney(const foundation::BigNumber& value);
    foundation::BigNumber TotalMoneyEarned() const;
    void SetTotalMoneyEarned(const foundation::BigNumber& value);
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);

    void Get(const foundation::BigNumber& value, int quantity);
    // False, with the "NOT ENOUGH MONEY!" notice and nothing changed, when the money can't pay.
    bool Spend(const foundation::BigNumber& value);

    // Null only for an empty ladder.
    WorkerDataBrk_Qv::Ptr HighestOwnWorker() const;
    WorkerDataBrk_Qv::Ptr GetNearestWorker(const std::vector<WorkerDataBrk_Qv::Ptr>& list) const;
    WorkerDataBrk_Qv::Ptr GetNearestWorker() const;
    std::vector<WorkerDataBrk_Qv::Ptr> CanBotHaveWorkers() const;
    engine::AnalyticsParameter StrengthParam() const;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
