#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Roller/UpgradeItem.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The roller world's upgrade window. Its tutorial hand follows every level and money change from the
// first start on, also while the window is closed.
class SpeedUpGUI_Jv : public publisher::ShowMrecGUI {
public:
    // The window's own rows, in child order (gathered when it first starts unless the template set them).
    std::vector<engine::Ref<UpgradeItem>> items;

    std::string Location() const override { return "upgrade"; }
    void CheckNoti();
    void ChangeLevel(const std::string& id, int level);
    void MoneyChange(const foundation::BigNumber& money);

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
    engine::Subscription onChangeMoney;
};

}  // namespace game
