/*
 * Reads the player's house every frame and writes its waiting money to a label, while a button
 * trades a rewarded video for that money multiplied. The click only starts the video; the payout
 * runs later from the video's callback. The payout looks up the house and the world again, so
 * nothing found before the video is relied on.
 */
#include "variant/Scripts/GUI/MoneyEarnedGroup_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {
namespace {
constexpr int kFlyingIcons = 10;

WorkerHouse_Qv* PlayerHouse() {
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}
}  // namespace

void MoneyEarnedGroup_Qv::Start() {
    engine::BindClick(getMoreButton, this, &MoneyEarnedGroup_Qv::ClickGetMore);
    // A multiplier of 3 gives "GET x3". The label is written once, so the multiplier has to be set
    // before this runs.
    if (moreText) moreText->text = engine::TextFormat::Format("GET x{0}", {static_cast<int64_t>(multiplier)});
}

void MoneyEarnedGroup_Qv::Update() {
    const WorkerHouse_Qv* house = PlayerHouse();
    if (!totalMoneyText) return;
    // Without a house the label falls back to a default amount instead of keeping the last one
    // shown.
    const foundation::BigNumber waiting = house ? house->GetMoneyEarned() : foundation::BigNumber();
    totalMoneyText->text = engine::TextFormat::Format("${0}", {waiting.ToString()});
}

void MoneyEarnedGroup_Qv::ClickGetMore() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[MoneyEarnedGroup] no ad service; nothing is collected");
        return;
    }
    ads->ShowRewardedVideo("collect_more_coin",
                           engine::WeakBind(this, [](MoneyEarnedGroup_Qv& self, bool success) {
                               if (success) self.CollectAll();
                           }));
}

void MoneyEarnedGroup_Qv::CollectAll() {
    WorkerHouse_Qv* house = PlayerHouse();
    const auto world = WorldLoader_Qv::CurrentWorld();
    // Both are checked before anything changes, so the piles are not emptied when there is no
    // world to pay into.
    if (!house || !world) {
        engine::Debug::LogWarning("[MoneyEarnedGroup] no house or world to collect from");
        return;
    }
    // Taken before ClearMoney, as the payout depends on it: 50 waiting at multiplier 3 pays 150.
    const foundation::BigNumber waiting = house->GetMoneyEarned();
    world->Get(waiting * static_cast<double>(multiplier), kFlyingIcons);
    house->ClearMoney();
}

}  // namespace variant
