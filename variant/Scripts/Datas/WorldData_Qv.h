#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace variant {

class ListWorkerData_Qv;

// A variant world: its scene (`Name`), its two worker catalogues and its saved money, read from the store
// on every access.
class WorldData_Qv : public foundation::BaseData {
public:
    bool CommingSoon = false;  // designer flag; nothing reads it
    engine::Sprite Tag;
    std::shared_ptr<ListWorkerData_Qv> Workers;     // what the conveyor sells, in order
    std::shared_ptr<ListWorkerData_Qv> AllWorkers;  // everything that can be owned here
    foundation::BigNumber defaultMoney;

    static inline engine::Event<const foundation::BigNumber&> OnChangeMoney;
    // (amount earned, coin icons to fly)
    static inline engine::Event<const foundation::BigNumber&, int> OnGetMoney;

    std::string MoneyKey() const { return "money_" + ID; }
    std::string MoneyEarnKey() const { return "money_earned_" + ID; }
    foundation::BigNumber Money() const;
    void SetMoney(const foundation::BigNumber& value);
    foundation::BigNumber TotalMoneyEarned() const;
    void SetTotalMoneyEarned(const foundation::BigNumber& value);

    void Get(const foundation::BigNumber& value, int quantity);
    // False, with nothing written, when the money does not cover the value; the caller tells the player.
    bool Spend(const foundation::BigNumber& value);

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
