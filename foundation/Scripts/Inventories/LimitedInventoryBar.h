#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"
#include "foundation/Scripts/GUI/Widgets/Timer.h"
#include "foundation/Scripts/Inventories/LimitedInventory.h"

namespace foundation {

// A HUD bar of a refilling item: "quantity/max", and below the cap a count-down to the next unit, a plus
// icon and an active get button.
class LimitedInventoryBar : public engine::Component {
public:
    std::shared_ptr<LimitedInventory> inventoryData;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<HjExtension::UI::GetPointBar> getPointBar;
    engine::Ref<HjExtension::GUI::Timer> HeartTimer;

    void OnAddHeart() { CalculateHeart(); }
    // Refills what the time has earned and shows the result.
    void CalculateHeart();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Subscription onChangeQuantity;
};

}  // namespace foundation
