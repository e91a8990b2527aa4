/*
 * Shows one calendar day in a reusable cell and claims its reward on a tap. SetData fills in the
 * picture and texts and ends with ResetState, which works out canClaim and the claimed look from
 * the saved flag and the login-day count. Click relies on that stored canClaim, then claims and
 * runs ResetState again to show the outcome.
 */
#include "game/DailyReward/DailyItem_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void DailyItem_Qv::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::BindClick(button, this, &DailyItem_Qv::Click);
    }
}

void DailyItem_Qv::SetData(const std::shared_ptr<DailyData_Qv>& data, int index) {
    ItemView::SetData(data, index);
    if (!data) return;
    if (const BaseRewardData_Qv* reward = data->Reward.get()) {
        if (avatarImage) {
            avatarImage->sprite = reward->GetAvatar();
            // Cleared without one: a pooled cell must not keep another day's look.
            avatarImage->material = reward->RainbowAvatar;
        }
        if (descriptionText) descriptionText->text = reward->GetDescription();
    }
    if (dayText) dayText->text = engine::TextFormat::Format("DAY {0}", {data->Day});
    ResetState();
}

void DailyItem_Qv::ResetState() {
    const auto& data = HoldingData();
    if (!data) return;
    const bool claimed = data->IsClaimed();
    // For Day 3, a count of 2 gives false and 3 gives true, unless the day is claimed.
    canClaim = !claimed && foundation::PlayerDatas::DayLogin() >= data->Day;
    if (bgImage) bgImage->sprite = claimed ? claimBg : normalBg;
    if (claimedGroup) claimedGroup->SetActive(claimed);
    if (highlightToggle) highlightToggle->SetState(canClaim);
}

void DailyItem_Qv::Click() {
    // A copy of the pointer keeps the day alive while the claim runs.
    const auto data = HoldingData();
    if (!data) return;
    if (!canClaim) {
        // canClaim is false for a claimed day too; comparing the count again keeps a tap on such a
        // day silent.
        if (foundation::PlayerDatas::DayLogin() < data->Day) GameNotice::Show("Please come back tomorrow.");
        return;
    }
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    // Read before the grant, so the event carries the speed from before the reward.
    const int speed = player ? player->UpdateValueSpeed() : 0;
    GameAnalytics::Log("claim_daily", {{"day", engine::TextFormat::Format("day_{0}", {data->Day})},
                                       {"speed_", std::to_string(speed)}});

    data->Claim();
    // Claim returns nothing, so the saved flag tells whether the grant succeeded.
    if (data->IsClaimed() && data->Reward)
        engine::Debug::LogScreenText(
            engine::TextFormat::Format("[Reward] DAY {0}: {1}", {data->Day, data->Reward->GetDescription()}));
    ResetState();
}

}  // namespace game
