#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/GetPointBarBrk_Qv.h"

namespace game {

class WorldDataBrk_Qv;

// The money bar: the current world's money, with coins flying in for every gain that brings some.
// It listens only while it is active, so a hidden bar costs nothing.
class CoinBarBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<GetPointBarBrk_Qv> getPoint;
    engine::Ref<engine::Transform> getCoinPosition;

    void UpdateValue(const foundation::BigNumber& value);
    void OnLoadWorld(const std::shared_ptr<WorldDataBrk_Qv>& world);
    void OnGetCoin(const foundation::BigNumber& value, int quantity);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription onChangeMoney;
    engine::Subscription onGetMoney;
    engine::Subscription onLoadWorld;
};

}  // namespace game
