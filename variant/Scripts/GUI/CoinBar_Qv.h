#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"

namespace variant {

class WorldData_Qv;

// The money bar: the current world's money, with coins flying in for every gain that brings some.
class CoinBar_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<HjExtension::UI::GetPointBar> getPoint;
    engine::Ref<engine::Transform> getCoinPosition;  // where the coins fly from

    void UpdateValue(const foundation::BigNumber& value);
    void OnLoadWorld(const std::shared_ptr<WorldData_Qv>& world);
    // The amount itself came with the money's change just before.
    void OnGetCoin(const foundation::BigNumber& value, int quantity);

protected:
    void Start() override;

private:
    engine::Subscription onChangeMoney;
    engine::Subscription onGetMoney;
    engine::Subscription onLoadWorld;
};

}  // namespace variant
