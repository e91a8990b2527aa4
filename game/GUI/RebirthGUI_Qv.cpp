/*
 * Shows the first rebirth the data manager still offers and carries it out. Open leads to Refresh,
 * which picks that rebirth and hands it to SetData; a click or a rewarded video then leads to
 * Rebirth, which claims it, spends the requirement, raises the jump and refreshes the popup.
 * currentData ties these steps together: clicks and claims act on it, and nothing is claimed while
 * it is null.
 */
#include "game/GUI/RebirthGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void RebirthGUI_Qv::Start() {
    engine::BindClick(rebirthButton, this, &RebirthGUI_Qv::ClickRebirth);
    engine::BindClick(watchRebirthButton, this, &RebirthGUI_Qv::WatchRebirth);
}

void RebirthGUI_Qv::Open() {
    ShowMrecGUI::Open();
    Refresh();
}

void RebirthGUI_Qv::Refresh() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    const auto next = data && data->Rebirth ? data->Rebirth->GetFirstRebirth() : nullptr;
    if (maxGroup) maxGroup->SetActive(next == nullptr);
    if (rebirthGroup) rebirthGroup->SetActive(next != nullptr);
    if (next) SetData(next);
}

void RebirthGUI_Qv::SetData(const std::shared_ptr<RebirthData_Qv>& data) {
    currentData = data;
    if (!data) return;
    const bool enough = data->MeetRequirement(requirementWarning);
    if (enoughToggler) enoughToggler->SetState(enough);
    // The multiplier is a factor shown as a percentage: a MoneyMult of 1.5 gives the number 150.
    if (cashMultText) cashMultText->text = engine::TextFormat::Format("x{0}%", {data->MoneyMult * 100.f});
    if (slotText) slotText->text = "+3 Jump";
    if (moneyRequireText) moneyRequireText->SetSpeed(data->GetRequireSpeed());
}

void RebirthGUI_Qv::ClickRebirth() {
    if (!currentData) return;
    // The requirement is tested again at the click, so the outcome does not depend on the state
    // drawn when the popup was last refreshed.
    if (currentData->MeetRequirement(requirementWarning)) {
        Rebirth();
    } else {
        GameNotice::Show(requirementWarning);
    }
}

void RebirthGUI_Qv::WatchRebirth() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!currentData || !ads) {
        engine::Debug::LogWarning("[RebirthGUI] no rebirth on show or no ad service; nothing claimed");
        return;
    }
    ads->ShowRewardedVideo("rebirth_" + currentData->ID,
                           engine::WeakBind(this, [](RebirthGUI_Qv& self, bool success) {
                               // A watched video replaces only the requirement test: Rebirth still
                               // gives up the workers and resets the speed. A failed one changes
                               // nothing.
                               if (success) self.Rebirth();
                           }));
}

void RebirthGUI_Qv::Rebirth() {
    if (!currentData) return;
    GameAnalytics::LogWithMode("rebirth", {{"id", currentData->ID}});

    currentData->Claim();
    SpendRequirement(*currentData);
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins())
        data->SetJump(data->Jump() + currentData->JumpHeight);
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    // Must follow SetJump, so that the player syncs with the raised jump value.
    if (gameplay && gameplay->player) gameplay->player->SyncJumpForce();
    Refresh();
}

void RebirthGUI_Qv::SpendRequirement(const RebirthData_Qv& data) {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (house) {
        // Each non-null entry asks for one removal, so a requirement that lists the same kind of
        // worker twice makes two calls.
        for (const auto& required : data.RequireWorkers) {
            if (!required) continue;
            house->RemoveWorker([&required](const WorkerDataBrk_Qv& x) { return required->SameRebirth(x); });
        }
    } else {
        engine::Debug::LogWarning("[RebirthGUI] no player house; no worker given up");
    }
    // Outside the house branch on purpose of the rule: the speed goes back to zero even when no
    // worker could be given up.
    if (DataManagerBrk_Qv* manager = DataManagerBrk_Qv::Ins()) manager->SetSpeed(0);
}

}  // namespace game
