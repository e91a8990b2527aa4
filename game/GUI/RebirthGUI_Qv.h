#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The rebirth popup: the next rebirth with its reward and speed requirement, claimed by meeting the
// requirement or by a rewarded video; once every rebirth is owned it shows only the max group.
class RebirthGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<engine::Text> cashMultText;
    engine::Ref<engine::Text> slotText;
    engine::Ref<PriceTextBrk_Qv> moneyRequireText;
    engine::Ref<engine::Button> rebirthButton;
    engine::Ref<engine::Button> watchRebirthButton;
    engine::Ref<TogglerGroup_Qv> enoughToggler;
    engine::Ref<engine::GameObject> maxGroup;
    engine::Ref<engine::GameObject> rebirthGroup;
    std::shared_ptr<RebirthData_Qv> currentData;
    std::string requirementWarning;

    std::string Location() const override { return "rebirth"; }
    void Open() override;
    void Refresh();
    void SetData(const std::shared_ptr<RebirthData_Qv>& data);
    void ClickRebirth();
    void WatchRebirth();
    void Rebirth();
    void SpendRequirement(const RebirthData_Qv& data);

protected:
    void Start() override;
};

}  // namespace game
