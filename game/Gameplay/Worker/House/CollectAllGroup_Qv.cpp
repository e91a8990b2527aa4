/*
 * Lets the player collect the house's earnings multiplied, after a rewarded video. Update keeps
 * the shown total in step with the linked house, while the payout reads the player house from the
 * gameplay manager. A click leads to the video, and its success to CollectAll, which pays and then
 * empties the house.
 */
#include "game/Gameplay/Worker/House/CollectAllGroup_Qv.h"

#include <fmt/format.h>

#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/TextButtonPoint_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

namespace {
WorkerHouseBrk_Qv* PlayerHouse() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}
}  // namespace

void CollectAllGroup_Qv::Start() {
    if (!button) return;
    button->SetContent(fmt::format("Collect x{0}", multiplier));
    engine::Ref<CollectAllGroup_Qv> self(this);
    // The handler already on the button is kept and run first, so adding this one does not replace
    // its action.
    auto previous = std::move(button->OnClickEvent);
    button->OnClickEvent = [self, previous] {
        if (previous) previous();
        if (self) self->ClickGetMore();
    };
}

void CollectAllGroup_Qv::Update() {
    if (totalMoneyText && house) totalMoneyText->text = "$" + house->GetMoneyEarned().ToString();
}

void CollectAllGroup_Qv::ClickGetMore() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) return;
    ads->ShowRewardedVideo(kAdLocation, engine::WeakBind(this, [](CollectAllGroup_Qv& self, bool success) {
                               if (success) self.CollectAll();
                           }));
}

void CollectAllGroup_Qv::CollectAll() {
    WorkerHouseBrk_Qv* home = PlayerHouse();
    if (!home) return;
    // The amount is read before ClearMoney, which would otherwise leave nothing to multiply. With
    // 200 earned and a multiplier of 3, the world is given 600.
    foundation::BigNumber sum = home->GetMoneyEarned();
    sum.Normalize();
    if (const auto world = CurrentWorld::Get()) world->Get(sum * static_cast<float>(multiplier), 10);
    home->ClearMoney();
}

}  // namespace game
